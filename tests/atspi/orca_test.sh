#!/usr/bin/env bash
# A short game heard through the screen reader itself: Orca, with its speech
# written to its debug file and no sound device, reads the table as the keys go
# down, over a private session bus and accessibility bus.
#   orca_test.sh CORVELLE LIBVBCARDS
# Runs under with-xvfb.sh with a window manager, which gives the table the focus.
set -euo pipefail

program=$1
library=$2
: "${DISPLAY:?needs an X display (run under with-xvfb.sh)}"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

work=$(mktemp -d)
pids=()

# shellcheck source=buses.sh
. "$here/buses.sh"

reader=
cleanup() {
  set +e
  # Orca first, while script is there to reap it: Orca will not start while any
  # other of this user's runs, even one that has ended and not been reaped.
  if [ -n "$reader" ]; then
    kill -TERM $(pgrep -P "$reader") 2>/dev/null
    ended 5 "$reader"
  fi
  stop_started
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/orca.debug" ]; then
    echo "--- what Orca said:" >&2
    spoken | tail -n 30 >&2
    [ -n "$(spoken)" ] || tail -n 5 "$work/orca.debug" >&2
  fi
  for log in "$work"/*.log; do
    [ -s "$log" ] || continue
    echo "--- $(basename "$log"):" >&2
    tail -n 20 "$log" >&2
  done
  exit 1
}

command -v orca >/dev/null || fail "orca is not installed (package orca)"
command -v xdotool >/dev/null || fail "xdotool is not installed (package xdotool)"
command -v script >/dev/null || fail "script is not installed (package bsdutils)"
! pgrep -u "$(id -u)" -x orca >/dev/null ||
  fail "another Orca of this user is running, and Orca runs once per user"
start_accessibility_buses

mkdir "$work/orca"
# start_game N: a fresh copy of the program, a fresh shuffle.
start_game() {
  mkdir "$work/game$1"
  cp "$program" "$library" "$work/game$1/"
  # A real window, for the keys to reach.
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$work/game$1/corvelle" >"$work/corvelle.log" 2>&1 &
  game=$!
  pids+=("$game")
}
start_game 1
# Orca writes its debug file in blocks, except to a terminal: it is given one, so
# each line can be read as it is said.
script -qfec "orca --user-prefs '$work/orca' --disable braille --debug-file=/dev/tty" /dev/null \
  >"$work/orca.debug" 2>"$work/orca.log" </dev/null &
reader=$!
pids+=("$reader")

# spoken: every text Orca has said so far, one a line.
spoken() {
  sed -n -E "s/.*SPEECH OUTPUT: '(.*)' ?\{.*\}\r?$/\1/p" "$work/orca.debug" 2>/dev/null
}
# What Orca says, a line each, as it says it; the reader ends with this script.
exec {speech}< <(tail -n +1 -F --pid=$$ "$work/orca.debug" 2>/dev/null |
  sed -u -n -E "s/.*SPEECH OUTPUT: '(.*)' ?\{.*\}\r?$/\1/p" 2>/dev/null)
pids+=("$!")
# hear SECONDS PATTERN: waits until Orca says a text that is all of PATTERN (an
# extended regular expression) after what was heard before; sets heard to it.
hear() {
  local deadline=$((SECONDS + $1)) line
  while ((SECONDS < deadline)); do
    IFS= read -r -t "$((deadline - SECONDS))" -u "$speech" line || break
    if grep -q -x -E -- "$2" <<<"$line"; then
      heard=$line
      return 0
    fi
  done
  fail "Orca never said '$2'"
}

ranks='(Ace|[2-9]|10|Jack|Queen|King)'

# About one shuffle in fifty loses at the first deal, with no card to turn over:
# a fresh copy then deals again.
for attempt in 1 2 3; do
  hear 60 "Deal push button\."
  xdotool key space
  # Deal is disabled by its own press, so the focus moves on to the first place.
  hear 20 "$ranks push button\."
  rank=${heard% push button.}
  hear 20 "notification Turn over matching cards by clicking them\."
  # Back from the first place: the message, or the box of a game lost.
  xdotool key shift+Tab
  hear 20 "notification Turn over matching cards by clicking them\.|alert Game Over\."
  [ "$heard" = "alert Game Over." ] || break
  ((attempt < 3)) || fail "every first deal lost the game; no card could be turned over"
  kill -KILL "$game"
  wait "$game" 2>/dev/null || true
  unset 'pids[-1]' # reaped: its id may be reused
  start_game $((attempt + 1))
done
# Then the counts and the score, and round again to the first place.
xdotool key shift+Tab
hear 20 "Cards Paired - 0 label\."
xdotool key shift+Tab
hear 20 "Cards Left - 4[23] label\."
xdotool key shift+Tab
hear 20 "Score 0 label\."
xdotool key Tab Tab Tab Tab
hear 20 "$rank push button\."
# Turned over and back, each heard at once.
xdotool key space
hear 20 "$rank, turned over"
xdotool key space
hear 20 "$rank"
echo "PASS"
