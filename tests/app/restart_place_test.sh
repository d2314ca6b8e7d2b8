#!/usr/bin/env bash
# Starts the built program again and again on the current display (run it under a
# window manager too) and checks that its window comes up with its outer top-left
# corner, frame included, exactly where the settings file says, and that closing
# it writes back the same place, so that the window never creeps.
#   restart_place_test.sh XWIN BIN_DIR [remembered|moved|scales]
# Without a third argument both parts run, one after the other; ctest runs each
# part on a display of its own, side by side.
set -euo pipefail

xwin=$1
bin=$2
part=${3:-all}
case $part in all | remembered | moved | scales) ;; *) echo "unknown part: $part" >&2; exit 2 ;; esac
runs() { [ "$part" = all ] || [ "$part" = "$1" ]; }
: "${DISPLAY:?needs an X display (run under with-xvfb.sh)}"

work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$bin/corvelle" "$bin/libvbcards.so" "$bin/libvbcards_deck.so" "$work/"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# outer ID: the outer geometry (WxH+X+Y) of window ID: its client area on the root
# grown by the frame the window manager says it drew (_NET_FRAME_EXTENTS). The
# manager's frame window can be larger (mutter's holds invisible resize borders).
outer() {
  local info x y w h l=0 r=0 t=0 b=0
  info=$(xwininfo -id "$1") || return 1
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  w=$(awk '/Width:/ {print $2}' <<<"$info")
  h=$(awk '/Height:/ {print $2}' <<<"$info")
  [ -n "$x" ] && [ -n "$y" ] && [ -n "$w" ] && [ -n "$h" ] || { echo "xwininfo said: $info" >&2; return 1; }
  read -r l r t b < <(xprop -id "$1" -notype _NET_FRAME_EXTENTS | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*' | tr -d ,) || true
  echo "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))"
}

# describe ID GEOMETRY: what the display says of the window, read again once all
# has settled, for a failure to show whether a wrong place was passing or held.
describe() {
  local again
  again=$("$xwin" settle "$1" 60000 && outer "$1")
  printf '(read again: %s; client %s; %s; %s)' "$again" \
    "$(xwininfo -id "$1" | awk '/upper-left/ {printf "%s %s %s ", $1, $3, $NF}')" \
    "$(xprop -id "$1" _NET_FRAME_EXTENTS WM_NORMAL_HINTS | tr '\n' ' ')" \
    "$(xwininfo -id "$1" -tree | awk '/Parent window id/ {print "parent " $4}')"
}

# settled ID: the outer geometry of window ID, once the program and then the
# window manager have done every move either asked for.
settled() {
  "$xwin" settle "$1" 60000 || fail "window $1 did not settle"
  outer "$1"
}

# run_once [X Y]: starts the program, prints its main window's outer geometry
# (WxH+X+Y) as it came up, moves it as a player would (to X, Y, if given; the
# window manager moves the frame) and closes it.
run_once() {
  "$work/corvelle" >>"$work/program.log" 2>&1 &
  pid=$!
  local id geometry
  id=$("$xwin" wait "$pid" Corvelle 20000) || fail "no window titled Corvelle"
  geometry=$(settled "$id")
  describe "$id" "$geometry" >"$work/last-window"
  if [ $# -eq 2 ]; then
    timeout 20 xdotool windowmove --sync "$id" "$1" "$2" || fail "the window manager did not move window $id within 20 s"
    settled "$id" >"$work/left-at"
  fi
  "$xwin" close "$id" 20000 || fail "window $id did not close"
  wait "$pid" || fail "the program ended with status $?"
  pid=
  echo "$geometry"
}

ini=$work/corvelle.ini
settings() { printf '[Corvelle]\r\nWindowLeft=%s\r\nWindowTop=%s\r\n' "$1" "$2" >"$ini"; }

# A remembered place, ten starts in a row: always there, and the file unchanged.
if runs remembered; then
settings 3000 1500
cp "$ini" "$work/expected.ini"
for round in $(seq 10); do
  geometry=$(run_once)
  [[ $geometry == *+200+100 ]] || fail "start $round: the window's outer corner is at ${geometry#*+}, not 200+100 $(cat "$work/last-window")"
  cmp -s "$ini" "$work/expected.ini" \
    || fail "start $round: the settings file changed: $(tr '\r\n' ' |' <"$ini")"
done

fi

# A place beyond the bottom-right corner: the outer edges, frame included, touch the
# screen's (1280 x 1024), and that place then holds from start to start.
if runs moved; then
settings 30000 30000
read -r size x y < <(run_once | tr '+' ' ')
w=${size%x*}
h=${size#*x}
[ $((x + w)) -eq 1280 ] && [ $((y + h)) -eq 1024 ] \
  || fail "pulled back to $x,$y with outer size ${w}x$h: edges at $((x + w)),$((y + h)), not 1280,1024"
printf '[Corvelle]\r\nWindowLeft=%s\r\nWindowTop=%s\r\n' $((x * 15)) $((y * 15)) >"$work/expected.ini"
cmp -s "$ini" "$work/expected.ini" || fail "the pulled-back place was stored as $(tr '\r\n' ' |' <"$ini")"
geometry=$(run_once)
[ "$geometry" = "${w}x$h+$x+$y" ] || fail "the next start moved the window from $x,$y to ${geometry#*+}"

# Moved by the player (the window manager moves the frame): the next start comes up
# where it was left.
run_once 400 300 >/dev/null
left=$(cat "$work/left-at")
geometry=$(run_once)
[ "$geometry" = "$left" ] || fail "left at ${left#*+}, the next start came up at ${geometry#*+}"
fi

# Starts at 1x, 1.5x, 2x and back: a twip is a fifteenth of a logical pixel at
# every factor, so each start comes up on the remembered logical pixel (its screen
# pixel that times the factor, a half rounded up as the toolkit does) and leaves
# the file as it was, whatever pixels the frame and the client fall on. Top 71 at
# 1.5x is 106.5 screen pixels, where a frame of 20 and the client each fall
# between two logical pixels. Both places keep the table inside the 2x screen
# (640 x 512 logical pixels) under every manager's frame.
if runs scales; then
while read -r left top; do
  settings "$left" "$top"
  cp "$ini" "$work/expected.ini"
  for factor in 1 1.5 2 1 2 1.5 1.5 1; do
    want=$(awk -v l="$left" -v t="$top" -v f="$factor" 'BEGIN { printf "+%d+%d", int(l / 15 * f + 0.5), int(t / 15 * f + 0.5) }')
    geometry=$(QT_SCALE_FACTOR=$factor run_once)
    [[ $geometry == *$want ]] || fail "at ${factor}x $left,$top came up at ${geometry#*+}, not ${want#+}"
    cmp -s "$ini" "$work/expected.ini" \
      || fail "a start at ${factor}x left the settings file at $(tr '\r\n' ' |' <"$ini")"
  done
done <<'EOF'
3015 1065
1470 1200
EOF
fi

echo "PASS"
