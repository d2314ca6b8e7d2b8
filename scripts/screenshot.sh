#!/usr/bin/env bash
# Takes a picture of the table: builds (or takes a given build directory), runs
# the program under a private Xvfb, deals once unless told not to, and writes the
# window's picture (the README's picture by default).
#   scripts/screenshot.sh [--no-deal] [--wm] [--lost] [--build DIR] [OUTPUT]
#     --wm    under the openbox window manager, started on the same Xvfb: the
#             screen, title bars and all
#     --lost  plays (over the accessibility bus) until a game is lost, and takes
#             the screen with the loss box over the table
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

deal=1
wm=0
lost=0
build=
output=$repo/docs/screenshot.png
while [ $# -gt 0 ] && [ "$1" != --take ]; do
  case $1 in
    --no-deal) deal=0 ;;
    --wm) wm=1 ;;
    --lost) lost=1 ;;
    --build) build=$2; shift ;;
    -*) echo "usage: $0 [--no-deal] [--wm] [--lost] [--build DIR] [OUTPUT]" >&2; exit 2 ;;
    *) output=$(realpath -m "$1") ;;
  esac
  shift
done

# Second half, on the private display: program folder, flags and output.
if [ "${1:-}" = --take ]; then
  work=$2 deal=$3 wm=$4 lost=$5 output=$6
  pids=()
  fail() { echo "$*" >&2; exit 1; }
  # shellcheck source=../tests/atspi/buses.sh
  . "$repo/tests/atspi/buses.sh"
  trap 'set +e; stop_started' EXIT

  if [ "$wm" = 1 ]; then
    command -v openbox >/dev/null || fail "openbox is not installed (package openbox)"
    openbox >"$work/openbox.log" 2>&1 &
    pids+=("$!")
    wait_until 20 xprop -root -notype _NET_SUPPORTING_WM_CHECK ||
      { cat "$work/openbox.log" >&2; fail "openbox did not start"; }
  fi
  if [ "$lost" = 1 ]; then
    start_accessibility_buses
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
  fi

  start_program() {
    "$work/corvelle" >"$work/program.log" 2>&1 &
    program=$!
    pids+=("$program")
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Corvelle$' | head -n1) ||
      { cat "$work/program.log" >&2; fail "no Corvelle window"; }
    sleep 0.5 # the first paint
  }
  start_program

  if [ "$lost" = 1 ]; then
    # One game in a few is won by taking any pair; then a fresh copy plays again.
    for attempt in 1 2 3 4 5; do
      status=0
      timeout 120 "$python" "$repo/scripts/play_to_a_loss.py" "$program" || status=$?
      [ "$status" = 3 ] || break
      kill -KILL "$program"
      wait "$program" 2>/dev/null || true
      unset 'pids[-1]'
      start_program
    done
    [ "$status" = 0 ] || fail "no lost game to show (status $status)"
    xdotool mousemove 0 0
    sleep 0.5 # the box's first paint
  elif [ "$deal" = 1 ]; then
    # cmdDeal's middle: 3780+1065/2, 4860+495/2 twips in the client area, 15 twips a
    # pixel; the client area is the 382 pixels below the menu bar.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" 287 $((HEIGHT - 382 + 340)) click 1
    xdotool mousemove 0 0 # keep the pointer off the table
    sleep 0.5
  fi
  mkdir -p "$(dirname "$output")"
  if [ "$wm" = 1 ] || [ "$lost" = 1 ]; then
    # The screen cut to the windows on it: the empty desktop is all black.
    import -window root miff:- | convert - -trim +repage "$output"
  else
    import -window "$window" "$output"
  fi
  echo "wrote $output"
  exit 0
fi

if [ -z "$build" ]; then
  bash scripts/deps.sh
  build=build/release
  cmake --preset release >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target corvelle vbcards vbcards_deck

# A folder of its own, so no settings file or lock of the player's comes into it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/bin/corvelle" "$build/bin/libvbcards.so" "$build/bin/libvbcards_deck.so" "$work/"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$repo/tests/support/with-xvfb.sh" bash "$repo/scripts/screenshot.sh" --take "$work" "$deal" "$wm" "$lost" "$output"
