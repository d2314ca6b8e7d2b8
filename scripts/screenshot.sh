#!/usr/bin/env bash
# Takes a picture of the table for the README: builds (or takes a given build
# directory), runs the program under a private Xvfb, deals once unless told not
# to, and writes the window's picture.
#   scripts/screenshot.sh [--no-deal] [--build DIR] [OUTPUT]   default docs/screenshot.png
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

deal=1
build=
output=$repo/docs/screenshot.png
while [ $# -gt 0 ] && [ "$1" != --take ]; do
  case $1 in
    --no-deal) deal=0 ;;
    --build) build=$2; shift ;;
    -*) echo "usage: $0 [--no-deal] [--build DIR] [OUTPUT]" >&2; exit 2 ;;
    *) output=$(realpath -m "$1") ;;
  esac
  shift
done

# Second half, on the private display: program folder, deal flag and output.
if [ "${1:-}" = --take ]; then
  folder=$2 deal=$3 output=$4
  "$folder/corvelle" >"$folder/program.log" 2>&1 &
  program=$!
  trap 'kill "$program" 2>/dev/null || true; wait "$program" 2>/dev/null || true' EXIT
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Corvelle$' | head -n1) \
    || { cat "$folder/program.log" >&2; echo "no Corvelle window" >&2; exit 1; }
  sleep 0.5 # the first paint
  if [ "$deal" = 1 ]; then
    # cmdDeal's middle: 3780+1065/2, 4860+495/2 twips in the client area, 15 twips a
    # pixel; the client area is the 382 pixels below the menu bar.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" 287 $((HEIGHT - 382 + 340)) click 1
    xdotool mousemove 0 0 # keep the pointer off the table
    sleep 0.5
  fi
  mkdir -p "$(dirname "$output")"
  import -window "$window" "$output"
  echo "wrote $output"
  exit 0
fi

if [ -z "$build" ]; then
  bash scripts/deps.sh
  build=build/release
  cmake --preset release >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target corvelle vbcards

# A folder of its own, so no settings file or lock of the player's comes into it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/bin/corvelle" "$build/bin/libvbcards.so" "$work/"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$repo/tests/support/with-xvfb.sh" bash "$repo/scripts/screenshot.sh" --take "$work" "$deal" "$output"
