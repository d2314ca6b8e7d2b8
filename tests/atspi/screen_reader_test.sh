#!/usr/bin/env bash
# Plays the start of a game the way a screen reader user does: over a private
# session bus and accessibility bus, with the built program copied to a folder
# of its own, and every step read and pressed over AT-SPI only.
#   screen_reader_test.sh CORVELLE LIBVBCARDS
# Runs under with-xvfb.sh. A machine where the buses cannot be started fails
# the test: the project's dependencies install them.
set -euo pipefail

program=$1
library=$2
: "${DISPLAY:?needs an X display (run under with-xvfb.sh)}"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

work=$(mktemp -d)
pids=()

# shellcheck source=buses.sh
. "$here/buses.sh"

cleanup() {
  set +e
  stop_started
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] || continue
    echo "--- $(basename "$log"):" >&2
    tail -n 40 "$log" >&2
  done
  exit 1
}

# Nothing from the caller's desktop may leak in: this run has its own buses,
# runtime folder (the instance lock lives there) and settings.
start_accessibility_buses

# A first deal that loses the game (about one shuffle in fifty) leaves no card
# to turn over, so the checks then ask for a fresh copy and a new shuffle.
for attempt in 1 2 3; do
  dir=$work/game$attempt
  mkdir "$dir"
  cp "$program" "$library" "$dir/"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$dir/corvelle" >"$work/corvelle.log" 2>&1 &
  game=$!
  pids+=("$game")

  status=0
  timeout 90 "$python" "$here/screen_reader_check.py" "$game" || status=$?
  case $status in
  0) break ;;
  3) ;;
  124) fail "the checks over the accessibility bus hung" ;;
  *) fail "the checks over the accessibility bus failed (status $status)" ;;
  esac
  kill -0 "$game" 2>/dev/null || fail "the program ended after losing its first deal"
  kill -KILL "$game"
  wait "$game" 2>/dev/null || true
  unset 'pids[-1]' # reaped: its id may be reused
done
((status == 0)) || fail "every first deal lost the game; no card could be turned over"

kill -0 "$game" 2>/dev/null || fail "the program ended during the checks"
echo "PASS"
