#!/usr/bin/env bash
# Runs copies of the built program from folders of their own on the current
# display: one running copy per folder, a second one is told so and leaves, a copy
# elsewhere runs beside it, a clean close stores the window's place beside the
# program, and a killed copy does not lock the next one out.
#   instance_test.sh XWIN BIN_DIR [forward|hung]
#     forward  under a window manager: the second start's box stands centred on
#              the running table, minimised, and once answered the table is back,
#              the active window
#     hung     the running copy stopped: the second start still shows its box
#              and ends once it is answered
#     wayland  on a compositor (with-xvfb.sh --wayland): with another window in
#              front of the table, the second start's box answered by a key through
#              the compositor brings the table forward with a token the second
#              start asked for; read from the keyboard focus the compositor gives
#              the table's surface (and under sway from its own tree); under kwin
#              KWin itself says the table and the box can be neither maximised
#              nor resized
#     wayland-minimised  the same under kwin_wayland with the table minimised by
#              KWin instead: once the box is answered KWin shows it again
#              (sway has no minimise; weston and mutter offer none to our windows)
# CORVELLE_SHOT, if set, names a PNG of the screen taken with the box up.
set -euo pipefail

xwin=$1
bin=$2
mode=${3:-alone}
: "${DISPLAY:?needs an X display (run under with-xvfb.sh)}"

source "$(dirname "$0")/scratch.sh"

install_copy() {
  mkdir -p "$1"
  cp "$bin/corvelle" "$bin/libvbcards.so" "$bin/libvbcards_deck.so" "$1/"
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

# box_of PID: the id of the box PID shows, once it has come to it.
box_of() {
  local box
  box=$("$xwin" wait "$1" Corvelle 60000) || fail "the second copy showed no message box"
  "$xwin" ping "$box" 60000 || fail "the second copy did not come to its box"
  echo "$box"
}

# answer BOX PID: dismisses the box and waits for its copy to end.
answer() {
  if [ -n "${CORVELLE_SHOT:-}" ]; then import -window root "$CORVELLE_SHOT"; fi
  xdotool windowfocus --sync "$1" key --clearmodifiers Return
  wait_exit "$2" 60 || fail "the second copy still runs after its box was dismissed"
}

# geometry ID PID: the window's outer "W H X Y".
geometry() {
  local g
  g=$("$xwin" list "$2" | awk -v id="$1" '$1 == id { print $3 }')
  [ -n "$g" ] || fail "window $1 of process $2 is not up"
  tr 'x+' '  ' <<<"$g"
}

# await_property ID PROPERTY WHAT: true once xprop shows PROPERTY of window ID
# (or the root) matching the extended pattern WHAT; read as it changes.
await_property() {
  local where=(-id "$1") line
  [ "$1" = root ] && where=(-root)
  coproc spy { exec xprop "${where[@]}" -spy "$2"; }
  while IFS= read -r -t 60 -u "${spy[0]}" line; do
    if grep -Eq "$3" <<<"$line"; then
      kill "$spy_PID"
      return 0
    fi
  done
  kill "$spy_PID" 2>/dev/null
  echo "last seen: $line" >&2
  return 1
}

dirA=$work/a
dirB=$work/b
install_copy "$dirA"
install_copy "$dirB"

# await_log FILE FROM ERE: true once a line of FILE after its first FROM lines,
# written already or yet to come, matches ERE; its number is then in $at, its
# match groups in BASH_REMATCH. Read as FILE grows, for at most a minute.
await_log() {
  local line n=$2 end=$((SECONDS + 60))
  coproc reader { exec tail -n +"$(($2 + 1))" -F "$1" 2>/dev/null; }
  while ((SECONDS < end)) && IFS= read -r -t $((end - SECONDS)) -u "${reader[0]}" line; do
    n=$((n + 1))
    if [[ $line =~ $3 ]]; then
      at=$n
      kill "$reader_PID"
      wait "$reader_PID" 2>/dev/null
      return 0
    fi
  done
  kill "$reader_PID" 2>/dev/null
  return 1
}

if [ "$mode" = wayland ] || [ "$mode" = wayland-minimised ]; then
  : "${CORVELLE_COMPOSITOR:?needs a Wayland compositor (run under with-xvfb.sh --wayland)}"
  if [ "$mode" = wayland-minimised ]; then
    [ "$CORVELLE_COMPOSITOR" = kwin ] || fail "only kwin_wayland minimises a window when asked from outside"
  fi
  # kwin_run JS: runs JS in KWin, with pid naming the process asked about, and
  # reads back the line it prints; that line is in $said.
  scripts=0
  kwin_run() {
    scripts=$((scripts + 1))
    local name=corvelle-$scripts
    printf 'var tag = "%s";\nvar pid = %s;\n%s\n' "$name" "$2" "$1" >"$work/$name.js"
    DBUS_SESSION_BUS_ADDRESS=$CORVELLE_COMPOSITOR_BUS gdbus call --session --dest org.kde.KWin \
      --object-path /Scripting --method org.kde.kwin.Scripting.loadScript "$work/$name.js" "$name" >/dev/null ||
      fail "KWin did not load a script"
    DBUS_SESSION_BUS_ADDRESS=$CORVELLE_COMPOSITOR_BUS gdbus call --session --dest org.kde.KWin \
      --object-path /Scripting --method org.kde.kwin.Scripting.start >/dev/null || fail "KWin ran no script"
    await_log "$CORVELLE_COMPOSITOR_LOG" 0 "^js: $name (.*)\$" || fail "KWin's script $name printed nothing"
    said=${BASH_REMATCH[1]}
    DBUS_SESSION_BUS_ADDRESS=$CORVELLE_COMPOSITOR_BUS gdbus call --session --dest org.kde.KWin \
      --object-path /Scripting --method org.kde.kwin.Scripting.unloadScript "$name" >/dev/null
  }
  # kwin_windows PID: what KWin holds of the windows of process PID, as their
  # number, then "maximizable resizeable minimized" for each.
  kwin_windows() {
    kwin_run 'var shown = workspace.clientList().filter(function (w) { return w.pid == pid; });
print(tag + " " + shown.length + " " + shown.map(function (w) {
  return w.maximizable + " " + w.resizeable + " " + w.minimized; }).join(" "));' "$1"
  }
  # kwin_state PID: the same of the one window of process PID.
  kwin_state() {
    kwin_windows "$1"
    [[ $said =~ ^1\ (.*)$ ]] || fail "KWin holds not one window of process $1: $said"
    said=${BASH_REMATCH[1]}
  }
  # A key reaches the compositor's window on the Xvfb while the pointer is in it;
  # under sway the pointer then moves focus nowhere, and an activation focuses the
  # window as the player's setting may have it (sway only marks it urgent unless
  # told).
  if [ "$CORVELLE_COMPOSITOR" = sway ]; then
    swaymsg -q focus_follows_mouse no
    swaymsg -q focus_on_window_activation focus
  fi
  xdotool mousemove 1000 10
  # start_traced LOG: starts a copy from the first folder with what it says to the
  # compositor and hears in LOG; its pid in $started, once it has a window with
  # the keyboard that window's surface in $surface.
  start_traced() {
    WAYLAND_DEBUG=client "$dirA/corvelle" 2>"$1" &
    started=$!
    pids+=("$started")
    await_log "$1" 0 'get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@([0-9]+)\)' ||
      fail "process $started made no window"
    surface=${BASH_REMATCH[1]}
    await_log "$1" "$at" "wl_keyboard@[0-9]+\.enter\([0-9]+, wl_surface@$surface," ||
      fail "the window of process $started never had the keyboard"
  }
  first_log=$work/first.log
  start_traced "$first_log"
  first=$started
  table=$surface
  if [ "$CORVELLE_COMPOSITOR" = kwin ]; then
    kwin_state "$first"
    [ "$said" = "false false false" ] || fail "KWin holds the table as maximizable, resizeable, minimised: $said"
  fi

  if [ "$mode" = wayland-minimised ]; then
    # Minimised as its title bar's button would: it loses the keyboard.
    kwin_run 'workspace.clientList().forEach(function (w) { if (w.pid == pid) w.minimized = true; });
print(tag + " asked");' "$first"
    await_log "$first_log" "$at" "wl_keyboard@[0-9]+\.leave\([0-9]+, wl_surface@$table\)" ||
      fail "the table kept the keyboard once minimised"
    before=$at
    kwin_state "$first"
    [ "$said" = "false false true" ] || fail "KWin did not minimise the table: $said"
  else
    # Another window in front: the table loses the keyboard to it.
    weston-terminal >"$work/terminal.log" 2>&1 &
    pids+=("$!")
    await_log "$first_log" "$at" "wl_keyboard@[0-9]+\.leave\([0-9]+, wl_surface@$table\)" ||
      fail "the table kept the keyboard with another window in front"
    before=$at
  fi

  second_log=$work/second.log
  start_traced "$second_log"
  second=$started
  if [ "$CORVELLE_COMPOSITOR" = kwin ]; then
    kwin_state "$second"
    [ "$said" = "false false false" ] || fail "KWin holds the box as maximizable, resizeable, minimised: $said"
  fi
  xdotool key Return
  wait_exit "$second" 60 || fail "the second copy still runs after its box was answered"

  # The token the second start was given is the one the table is activated with.
  await_log "$second_log" 0 'xdg_activation_token_v1@[0-9]+\.done\("([^"]+)"\)' ||
    fail "the second copy was given no activation token"
  token=${BASH_REMATCH[1]}
  # (A dialog closed earlier may have had the table activated with a token of its own.)
  await_log "$first_log" "$before" "xdg_activation_v1@[0-9]+\\.activate\\(\"$token\", wl_surface@$table\\)" ||
    fail "the table was not activated with the second start's token $token"
  await_log "$first_log" "$at" "wl_keyboard@[0-9]+\.enter\([0-9]+, wl_surface@$table," ||
    fail "the table did not get the keyboard back"
  if [ "$CORVELLE_COMPOSITOR" = kwin ]; then
    kwin_state "$first"
    [ "$said" = "false false false" ] || fail "KWin holds the table brought forward as maximizable, resizeable, minimised: $said"
  fi
  if [ "$CORVELLE_COMPOSITOR" = sway ]; then
    focused=$(swaymsg -t get_tree | jq '[.. | objects | select(.focused? == true) | .pid] | first')
    [ "$focused" = "$first" ] || fail "sway focuses process $focused, not the table's $first"
  fi
  # Each dialog the table opens by a key, once the table is back in front, as KWin
  # holds it beside the table, then closed by its own key: How to Play (F1, Esc),
  # About (Alt+H A, Enter) and the High Scores (Alt+F H, Enter).
  if [ "$CORVELLE_COMPOSITOR" = kwin ] && [ "$mode" = wayland ]; then
    for dialog in "F1 Escape" "alt+h a Return" "alt+f h Return"; do
      read -r -a keys <<<"$dialog"
      opening=${keys[*]:0:${#keys[@]}-1}
      xdotool key "${keys[@]:0:${#keys[@]}-1}"
      await_log "$first_log" "$at" 'get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@([0-9]+)\)' ||
        fail "no dialog came up for $opening"
      shown=${BASH_REMATCH[1]}
      await_log "$first_log" "$at" "wl_keyboard@[0-9]+\.enter\([0-9]+, wl_surface@$shown," ||
        fail "the dialog for $opening never had the keyboard"
      kwin_windows "$first"
      [ "$said" = "2 false false false false false false" ] ||
        fail "KWin holds the table and its dialog for $opening as (count, then maximizable, resizeable, minimised each): $said"
      xdotool key "${keys[-1]}"
      await_log "$first_log" "$at" "wl_keyboard@[0-9]+\.enter\([0-9]+, wl_surface@$table," ||
        fail "the table did not get the keyboard back from its dialog for $opening"
    done
  fi
  kill -TERM "$first"
  wait_exit "$first" 60 || fail "the first copy did not end on SIGTERM"
  echo "PASS"
  exit 0
fi

if [ "$mode" = forward ]; then
  # The table off the screen's middle, so that a box centred on the screen
  # cannot pass for one centred on it.
  printf '[Corvelle]\r\nWindowLeft=900\r\nWindowTop=1200\r\n' >"$dirA/corvelle.ini"
  start "$dirA"
  first=$started
  firstWindow=$(main_window "$first")
  read -r gw gh gx gy < <(geometry "$firstWindow" "$first")
  xdotool windowminimize --sync "$firstWindow"
  await_property "$firstWindow" _NET_WM_STATE '_NET_WM_STATE_HIDDEN' || fail "the table was not minimised"

  start "$dirA"
  second=$started
  box=$(box_of "$second")
  read -r bw bh bx by < <(geometry "$box" "$second")
  # Centred frame to frame; halves round to a whole pixel either way.
  dx=$(((2 * bx + bw) - (2 * gx + gw)))
  dy=$(((2 * by + bh) - (2 * gy + gh)))
  ((dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1)) ||
    fail "the box ${bw}x${bh}+${bx}+${by} is not centred on the table ${gw}x${gh}+${gx}+${gy}"
  answer "$box" "$second"

  # The table is back, not minimised, and the active window.
  "$xwin" wait "$first" Corvelle 60000 >/dev/null || fail "the table did not come back"
  frame=$(xwininfo -children -id "$firstWindow" | awk '/Parent window id:/ { print $4 }')
  await_property root _NET_ACTIVE_WINDOW "# ($(printf '0x%x' "$firstWindow")|$frame)\$" ||
    fail "the table is not the active window"
  xprop -id "$firstWindow" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN && fail "the table is still minimised"
  "$xwin" close "$firstWindow" 20000 || fail "window $firstWindow did not close"
  wait_exit "$first" 60 || fail "the first copy did not end when its window was closed"
  echo "PASS"
  exit 0
fi

if [ "$mode" = hung ]; then
  start "$dirA"
  first=$started
  firstWindow=$(main_window "$first")
  kill -STOP "$first"
  start "$dirA"
  second=$started
  answer "$(box_of "$second")" "$second"
  kill -CONT "$first"
  "$xwin" ping "$firstWindow" 60000 || fail "the first copy does not answer once it runs again"
  "$xwin" close "$firstWindow" 20000 || fail "window $firstWindow did not close"
  wait_exit "$first" 60 || fail "the first copy did not end when its window was closed"
  echo "PASS"
  exit 0
fi

# A first copy shows its main window.
start "$dirA"
first=$started
firstWindow=$(main_window "$first")

# A second copy from the same folder says it is already running, shows nothing
# else, waits for the box to be dismissed and then leaves.
start "$dirA"
second=$started
box=$(box_of "$second")
boxes=$("$xwin" list "$second")
[ "$(wc -l <<<"$boxes")" -eq 1 ] || fail "the second copy shows more than its box: $boxes"
grep -q "^$box dialog " <<<"$boxes" || fail "the second copy's window is not a dialog: $boxes"
alive "$second" || fail "the second copy left before its box was dismissed"
answer "$box" "$second"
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
