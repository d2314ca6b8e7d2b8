#!/usr/bin/env bash
# Runs the whole test suite N times in a row, in parallel as CI does, while every
# core is kept busy: a test that only passes on an idle machine fails here.
#   tests/support/under-load.sh [N]     (N = 5 by default; needs the asan build)
# Prints each run's result and a summary; fails if any run failed. The logs are
# left in build/under-load/.
set -u
cd "$(dirname "$0")/../.."
runs=${1:-5}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [RUNS]" >&2; exit 2; }
[ -d build/asan ] || { echo "no build/asan: build first (cmake --preset asan && cmake --build --preset asan)" >&2; exit 2; }
logs=build/under-load
mkdir -p "$logs"

busy=()
stop_busy() {
  local pid
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null; done
  busy=()
}
trap stop_busy EXIT
trap 'exit 130' INT TERM

cores=$(nproc)
if command -v stress-ng >/dev/null; then
  # One worker a core; stopping the parent stops its workers.
  stress-ng --cpu 0 --quiet &
  busy+=($!)
else
  for ((i = 0; i < cores; i++)); do
    bash -c 'while :; do :; done' &
    busy+=($!)
  done
fi
echo "== $cores cores kept busy; the suite $runs times with --parallel $cores"

failed=0
for ((run = 1; run <= runs; run++)); do
  log=$logs/run-$run.log
  start=$EPOCHREALTIME
  ctest --preset asan --parallel "$cores" --timeout 300 >"$log" 2>&1
  status=$?
  took=$(awk "BEGIN { print $EPOCHREALTIME - $start }")
  summary=$(grep -E '^[0-9]+% tests passed' "$log" || echo "ctest exited with status $status")
  printf 'run %d: %s, %.1f s\n' "$run" "$summary" "$took"
  if [ "$status" -ne 0 ]; then
    failed=$((failed + 1))
    sed -n '/^The following tests FAILED:/,$p' "$log" | sed 's/^/    /'
    echo "    (log: $log)"
  fi
done
echo "== $((runs - failed)) of $runs runs passed under load"
[ "$failed" -eq 0 ]
