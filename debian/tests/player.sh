#!/bin/bash
# The player's half of play-as-player, run as that player under with-xvfb.sh:
# over a private session and accessibility bus, deals and plays a pair
# (play_a_pair.py), leaves by File > Exit from the keyboard, and checks that
# the settings file is in the player's data folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
: "${DISPLAY:?needs an X display (run under with-xvfb.sh)}"

work=$HOME/scratch
mkdir -p "$work"
pids=() # what buses.sh starts
game=

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] || continue
    echo "--- $(basename "$log"):" >&2
    tail -n 40 "$log" >&2
  done
  exit 1
}

# shellcheck source-path=SCRIPTDIR source=../../tests/atspi/buses.sh
. "$here/buses.sh"
cleanup() {
  set +e
  [ -z "$game" ] || kill -KILL "$game" 2>/dev/null
  stop_started
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start_accessibility_buses
# Not the default folder, so that the file found there can only have come from
# following XDG_DATA_HOME.
export XDG_DATA_HOME=$HOME/data-home
ini=$XDG_DATA_HOME/corvelle/corvelle.ini

# A first deal with no pair at all loses the game (about one shuffle in fifty):
# then a fresh start and a new shuffle.
for _ in 1 2 3; do
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    /usr/games/corvelle >"$work/corvelle.log" 2>&1 &
  game=$!
  status=0
  timeout 120 "$python" "$here/play_a_pair.py" "$game" || status=$?
  case $status in
  0) break ;;
  3) ;;
  124) fail "playing over the accessibility bus hung" ;;
  *) fail "playing over the accessibility bus failed (status $status)" ;;
  esac
  kill -KILL "$game"
  wait "$game" 2>/dev/null || true
  game=
done
[ "$status" = 0 ] || fail "every first deal lost the game; no pair could be played"

# File > Exit, as a player at the keyboard; a game is under way, so the program
# asks first, and Yes is the default button.
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" --name '^Corvelle$') \
  || fail "the table's window was not found"
[ "$(wc -l <<<"$window")" -eq 1 ] || fail "more than one window is named Corvelle: $window"
menu_open() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$game"); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DROPDOWN_MENU && return 0
  done
  return 1
}
xdotool windowfocus --sync "$window" key alt+f
wait_until 30 menu_open || fail "Alt+F did not open the File menu"
xdotool key x
boxes=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" --name '^Exit Game\?$') \
  || fail "File > Exit did not ask whether to abandon the game"
# The question may show as more than one window of that name; the keys go to
# whichever has the focus, once one of them has it.
box_focused() { grep -qxF -- "$(xdotool getwindowfocus)" <<<"$boxes"; }
wait_until 30 box_focused || fail "the question Exit Game? never took the keyboard focus (focus: $(xdotool getwindowfocus))"
xdotool key Return
ended 30 "$game" || fail "the game did not exit after Yes"
exit_status=0
wait "$game" || exit_status=$?
game=
[ "$exit_status" = 0 ] || fail "the game exited with status $exit_status"

[ -f "$ini" ] || fail "no settings file $ini after the game closed; data folder: $(find "$XDG_DATA_HOME" 2>&1)"
[ "$(stat -c %U "$ini")" = "$(id -un)" ] || fail "$ini is not the player's own"
grep -q $'^WindowLeft=' "$ini" || fail "the window's place was not saved in $ini: $(cat -A "$ini")"
[ ! -e "$HOME/.local/share/corvelle" ] || fail "the game wrote into ~/.local/share though XDG_DATA_HOME was set"
echo "the settings file is $ini"
