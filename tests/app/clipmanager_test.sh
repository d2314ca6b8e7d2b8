#!/usr/bin/env bash
# A game played beside a desktop's clipboard history: a Deal, a pair, a change of
# back, New Game, a Deal and File > Exit. The history then holds what the player
# copied before and after the game and nothing else, no picture above all, and the
# program ends at once on Exit: a program that owned the clipboard would hand it to
# the manager first, and wait for it.
#   clipmanager_test.sh XWIN CLIPOWNER BIN_DIR MANAGER
# MANAGER: xfce4-clipman or copyq, with its settings, history and session bus
# under the test's scratch folder.
set -euo pipefail

xwin=$1
clipowner=$2
bin=$3
manager=$4
: "${DISPLAY:?needs an X display (run under with-xvfb.sh)}"
case $manager in xfce4-clipman | copyq) ;; *) echo "unknown clipboard manager: $manager" >&2; exit 2 ;; esac

here=$(dirname "$0")
source "$here/scratch.sh"
source "$here/playing.sh"

export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share
mkdir "$HOME"
# The bus's services (the manager's settings daemon) take the folders above.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
  3>"$work/bus.address" 4>"$work/bus.pid" >"$work/bus.log" 2>&1 || fail "the session bus did not start"
pids+=("$(<"$work/bus.pid")")
DBUS_SESSION_BUS_ADDRESS=$(<"$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory

printf 'copied before the game' >"$work/before"
printf 'copied after the game' >"$work/after"

# copy FILE: another client copies FILE's text and serves it; "asked for" lines
# come on $copy as it is read.
copy() {
  exec {copy}< <(exec "$clipowner" -v UTF8_STRING="$1")
  pids+=("$!")
  read -r -t 60 -u "$copy" said && [ "$said" = ready ] || fail "the other client did not take the clipboard"
}

# read_by_manager WHAT: the manager has asked the copy on $copy for its text.
read_by_manager() {
  local line
  while read -r -t 60 -u "$copy" line; do
    [ "$line" = "asked for UTF8_STRING" ] && return 0
  done
  fail "$manager did not read $1"
}

# An answer from xfce4-clipman's main loop, which also reads the clipboard.
clipman_answers() {
  gdbus call --session --dest org.xfce.clipman --object-path /org/xfce/clipman \
    --method org.freedesktop.DBus.Properties.GetAll org.gtk.Application >/dev/null
}

case $manager in
  xfce4-clipman)
    xfce4-clipman >"$work/manager.log" 2>&1 &
    manager_pid=$!
    pids+=("$manager_pid")
    # It reads only copies made once it is up: its name on the bus, then an answer
    # from its main loop, come after it has begun to watch.
    gdbus wait --session --timeout 60 org.xfce.clipman || fail "xfce4-clipman took no name on the bus"
    clipman_answers || fail "xfce4-clipman does not answer on the bus"
    copy "$work/before"
    ;;
  copyq)
    # It reads what is on the clipboard as it starts.
    copy "$work/before"
    copyq >"$work/manager.log" 2>&1 &
    manager_pid=$!
    pids+=("$manager_pid")
    ;;
esac
read_by_manager "the copy made before the game"

start_game "$work/game"
first_deal
pair_after_first_deal
key "$window" alt+o b s # Options, Card Back, Starlet
key "$window" alt+f n
answer_box "Exit Game?"
settled "New Game"
first_deal
type_into "$window" alt+f x
answer_box "Exit Game?"
# Far above an Exit's usual tenth of a second, and below the five seconds Qt
# waits for a manager to take over a clipboard the program would own.
"$xwin" gone "$game" 3000 || fail "the program did not end within 3 s of File > Exit beside $manager"
wait "$game" || fail "the program ended with status $? after File > Exit"

copy "$work/after"
read_by_manager "the copy made after the game"

case $manager in
  xfce4-clipman)
    # The answer went before its main loop's next turn; it writes its history
    # down as it ends.
    clipman_answers || fail "xfce4-clipman does not answer on the bus"
    kill -TERM "$manager_pid"
    "$xwin" gone "$manager_pid" 60000 || fail "xfce4-clipman did not end"
    history=$XDG_CACHE_HOME/xfce4/clipman
    pictures=$(cd "$history" && ls image* 2>/dev/null || true)
    [ -z "$pictures" ] || fail "xfce4-clipman kept pictures: $pictures"
    texts=$(sed -n 's/^texts=//p' "$history/textsrc")
    [ "$texts" = "$(<"$work/before");$(<"$work/after");" ] || fail "xfce4-clipman's history holds: $texts"
    ;;
  copyq)
    # It adds an item in a script of its own once it has read the copy, which
    # nothing outside can see: its history is asked again until it holds the
    # copy, under a deadline only a fault reaches.
    copyq eval "for (var i = 0; i < 600 && str(read(0)) != '$(<"$work/after")'; ++i) sleep(100)" >/dev/null
    # What was on the clipboard as it started it reads, but does not keep.
    count=$(copyq count)
    [ "$count" = 1 ] || fail "copyq's history holds $count items: $(copyq eval 'for (var i = 0; i < size(); ++i) print(str(read(i)) + "; ")')"
    [ "$(copyq read 0)" = "$(<"$work/after")" ] || fail "copyq's history holds another text than the player's: $(copyq read 0)"
    formats=$(copyq read '?' 0)
    ! grep -q '^image/' <<<"$formats" || fail "copyq's item holds a picture: $formats"
    ;;
esac

echo "PASS"
