#!/usr/bin/env bash
# Builds an optimised build and runs every benchmark, printing the figures:
# the rules, the card library's hand-over (offscreen and on X11), a Deal through
# the window on X11, the first Deal of a process against a cached one, and the
# program's start-up time and peak memory against a bare Qt window and one with a
# menu bar.
#   scripts/bench.sh [BUILD_DIR] [RUNS]   default build/release (cmake --preset release), 30 runs
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
bash scripts/deps.sh

if [ $# -ge 1 ] && [ -n "$1" ]; then
  build=$1
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVELLE_SANITIZE=OFF -DCORVELLE_BENCH=ON >/dev/null
else
  build=build/release
  cmake --preset release -DCORVELLE_BENCH=ON >/dev/null
fi
runs=${2:-30}
targets=(corvelle vbcards bench_game bench_cardlib bench_deal bench_firstdeal bench_minimal_window
  bench_minimal_menu_window bench_startup bench_startup_wayland)
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"
bin=$(cd "$build/bin" && pwd)
xvfb=$repo/tests/support/with-xvfb.sh

# The programs started from outside get a folder and a runtime directory of their
# own, so their settings and instance lock touch nothing of the player's.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$work/corvelle"
cp "$bin/corvelle" "$bin/libvbcards.so" "$work/corvelle/"

# A benchmark that fails is reported and the others still run.
failed=()
section() {
  local title=$1
  shift
  echo
  echo "== $title"
  "$@" || { echo "!! failed with status $?: $*"; failed+=("$title"); }
}

section "Rules (bench_game)" "$bin/bench_game"
section "Card library hand-over, offscreen clipboard (bench_cardlib)" \
  env QT_QPA_PLATFORM=offscreen "$bin/bench_cardlib"
section "Card library hand-over, X11 clipboard on Xvfb (bench_cardlib)" "$xvfb" "$bin/bench_cardlib"
section "A Deal of nine cards through the window, repaint included, on Xvfb (bench_deal; target under 8 ms)" \
  "$xvfb" "$bin/bench_deal"
section "The first Deal, faces from the card deck, against a cached Deal, and a whole game's peak memory, on Xvfb (bench_firstdeal; targets within 2x and one frame at 60 Hz)" \
  "$xvfb" "$bin/bench_firstdeal" "$((runs / 2 > 0 ? runs / 2 : 1))"
section "Start-up and peak memory on Xvfb (bench_startup; targets within 1.3x of the minimal Qt window)" \
  "$xvfb" "$bin/bench_startup" "$runs" Minimal "$bin/bench_minimal_window" \
  MinimalMenu "$bin/bench_minimal_menu_window" Corvelle "$work/corvelle/corvelle"
# The floors without the GL integration the game never loads, so that all three
# start alike.
for compositor in weston kwin sway; do
  section "Start-up to the first frame and peak memory on Wayland under $compositor (bench_startup_wayland)" \
    env QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none "$xvfb" --wayland "$compositor" "$bin/bench_startup_wayland" \
    "$runs" "$bin/bench_minimal_window" "$bin/bench_minimal_menu_window" "$work/corvelle/corvelle"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo
  printf 'Failed: %s\n' "${failed[@]}"
  exit 1
fi
