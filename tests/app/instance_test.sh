#!/usr/bin/env bash
# Runs copies of the built program from folders of their own on the current
# display: one running copy per folder, a second one is told so and leaves, a copy
# elsewhere runs beside it, a clean close stores the window's place beside the
# program, and a killed copy does not lock the next one out.
#   instance_test.sh XWIN BIN_DIR
set -euo pipefail

xwin=$1
bin=$2
: "${DISPLAY:?needs an X display (run under with-xvfb.sh)}"

source "$(dirname "$0")/scratch.sh"

install_copy() {
  mkdir -p "$1"
  cp "$bin/corvelle" "$bin/libvbcards.so" "$1/"
}

# start DIR: starts DIR/corvelle in the background; its pid is in $started.
start() {
  "$1/corvelle" >>"$work/program.log" 2>&1 &
  started=$!
  pids+=("$started")
}

# wait_exit PID SECONDS: true once PID has ended, false if it still runs.
wait_exit() { "$xwin" gone "$1" $(($2 * 1000)); }

alive() { kill -0 "$1" 2>/dev/null; }

# main_window PID: the id of PID's main window, which must be its only window.
main_window() {
  local id
  id=$("$xwin" wait "$1" Corvelle 60000) || fail "process $1 showed no window titled Corvelle"
  # Once it answers a ping its start-up is over, and whatever else it opened is up.
  "$xwin" ping "$id" 60000 || fail "process $1 did not finish starting"
  local windows
  windows=$("$xwin" list "$1")
  [ "$(wc -l <<<"$windows")" -eq 1 ] || fail "process $1 shows more than its main window: $windows"
  grep -q "^$id normal " <<<"$windows" || fail "window $id of process $1 is not a normal window: $windows"
  echo "$id"
}

dirA=$work/a
dirB=$work/b
install_copy "$dirA"
install_copy "$dirB"

# A first copy shows its main window.
start "$dirA"
first=$started
firstWindow=$(main_window "$first")

# A second copy from the same folder says it is already running, shows nothing
# else, waits for the box to be dismissed and then leaves.
start "$dirA"
second=$started
box=$("$xwin" wait "$second" Corvelle 60000) || fail "the second copy showed no message box"
"$xwin" ping "$box" 60000 || fail "the second copy did not come to its box"
boxes=$("$xwin" list "$second")
[ "$(wc -l <<<"$boxes")" -eq 1 ] || fail "the second copy shows more than its box: $boxes"
grep -q "^$box dialog " <<<"$boxes" || fail "the second copy's window is not a dialog: $boxes"
alive "$second" || fail "the second copy left before its box was dismissed"
xdotool windowfocus --sync "$box" key --clearmodifiers Return
wait_exit "$second" 60 || fail "the second copy still runs after its box was dismissed"
alive "$first" || fail "the first copy ended when the second was refused"
"$xwin" list "$first" | grep -q "^$firstWindow normal " || fail "the first copy's window is gone"

# A copy in another folder is another program with its own settings: it runs.
start "$dirB"
other=$started
otherWindow=$(main_window "$other")
"$xwin" close "$otherWindow" 20000 || fail "window $otherWindow did not close"
wait_exit "$other" 60 || fail "the copy in the other folder did not close"

# Closing the first copy before any deal asks nothing, ends it and stores the
# window's place beside the program.
rm -f "$dirA/corvelle.ini"
read -r _ _ geometry _ < <("$xwin" list "$first" | grep "^$firstWindow ")
IFS=+ read -r _ left top <<<"$geometry"
"$xwin" close "$firstWindow" 20000 || fail "window $firstWindow did not close"
wait_exit "$first" 60 || fail "the first copy did not end when its window was closed"
wait "$first" || fail "the first copy ended with status $?"
[ -f "$dirA/corvelle.ini" ] || fail "no corvelle.ini beside the program after closing"
# Profile files may end their lines either way.
ini=$(tr -d '\r' <"$dirA/corvelle.ini")
grep -qx '\[Corvelle\]' <<<"$ini" || fail "corvelle.ini lacks the [Corvelle] section: $ini"
grep -Eqx 'WindowLeft=-?[0-9]+' <<<"$ini" || fail "corvelle.ini lacks WindowLeft: $ini"
grep -Eqx 'WindowTop=-?[0-9]+' <<<"$ini" || fail "corvelle.ini lacks WindowTop: $ini"
# With no window manager the outer corner is the window's own; 15 twips a pixel.
grep -qx "WindowLeft=$((left * 15))" <<<"$ini" || fail "WindowLeft is not the window's x $left in twips: $ini"
grep -qx "WindowTop=$((top * 15))" <<<"$ini" || fail "WindowTop is not the window's y $top in twips: $ini"

# A copy killed outright leaves its lock behind; the next copy starts anyway.
start "$dirA"
crashed=$started
main_window "$crashed" >/dev/null
kill -9 "$crashed"
wait "$crashed" 2>/dev/null || true
start "$dirA"
again=$started
againWindow=$(main_window "$again")
"$xwin" close "$againWindow" 20000 || fail "window $againWindow did not close"
wait_exit "$again" 60 || fail "the copy started after the crash did not close"

echo "PASS"
