#!/usr/bin/env bash
# Fuzzes the INI profile reader and writer with libFuzzer.
#   scripts/fuzz.sh [SECONDS] [--merge]
# SECONDS defaults to 20. The fuzzer works on a copy of tests/settings/fuzz_corpus;
# with --merge, the inputs that reached new code are merged back into it.
# Crashing inputs are left in build/fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=20
merge=0
for arg in "$@"; do
  case "$arg" in
    --merge) merge=1 ;;
    ''|*[!0-9]*) echo "usage: $0 [SECONDS] [--merge]" >&2; exit 2 ;;
    *) seconds=$arg ;;
  esac
done

build=build/fuzz
corpus=tests/settings/fuzz_corpus
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVELLE_FUZZ=ON -DCORVELLE_BENCH=OFF -DCORVELLE_SANITIZE=OFF >/dev/null
cmake --build "$build" --target fuzz_profile --parallel "$(nproc)"

# Settings files land in TMPDIR; on tmpfs the saves skip the disk.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$corpus"/* "$work"/
mkdir -p "$build/crashes"
"$build/bin/fuzz_profile" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -artifact_prefix="$build/crashes/" "$work"

if [ "$merge" -eq 1 ]; then
  "$build/bin/fuzz_profile" -merge=1 "$corpus" "$work"
fi
