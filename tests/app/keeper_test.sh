#!/usr/bin/env bash
# The player's copy outlives the game however it ends: killed by SIGTERM, SIGHUP or
# SIGKILL right after a Deal, its X connection killed, or closed with a 30 MiB text
# on the clipboard. The keeper that offers it then is small, named for what it
# is and holds no descriptor of the game's; it never replaces a copy made just
# before it could claim the clipboard, and twenty games leave one keeper.
#   keeper_test.sh XWIN CLIPOWNER BIN_DIR [ends|newer|games|long]
# Without a fourth argument every part runs, one after the other; ctest runs each
# part on a display of its own, side by side.
set -euo pipefail

xwin=$1
clipowner=$2
bin=$3
part=${4:-all}
case $part in all | ends | newer | games | long) ;; *) echo "unknown part: $part" >&2; exit 2 ;; esac
runs() { [ "$part" = all ] || [ "$part" = "$1" ]; }
: "${DISPLAY:?needs an X display (run under with-xvfb.sh)}"

source "$(dirname "$0")/scratch.sh"

mkdir "$work/game"
cp "$bin/corvelle" "$bin/libvbcards.so" "$bin/corvelle-clipkeeper" "$work/game/"

pasted_is() { xclip -selection clipboard -o -t UTF8_STRING >"$work/pasted" 2>/dev/null && cmp -s "$1" "$work/pasted"; }

# copy FILE: another program owns the clipboard with FILE's text; its pid is in $owner.
# It says "ready" once it owns it.
owner_says=
copy() {
  local said
  [ -z "$owner_says" ] || exec {owner_says}<&-
  exec {owner_says}< <(exec "$clipowner" UTF8_STRING="$1")
  owner=$!
  pids+=("$owner")
  read -r -t 60 -u "$owner_says" said && [ "$said" = ready ] ||
    fail "the other program did not take the clipboard within 60 s"
}

# start: the game runs, its pid in $game, its window in $window, its keeper in $keeper.
start() {
  "$work/game/corvelle" >>"$work/program.log" 2>&1 &
  game=$!
  pids+=("$game")
  window=$("$xwin" wait "$game" Corvelle 20000) || fail "the program showed no window"
  # The keeper is started, and has become itself, before the window is made.
  find_keeper || fail "the game started no keeper before its window showed"
}
find_keeper() {
  local child
  for child in $(cat /proc/"$game"/task/*/children 2>/dev/null); do
    if [ "$(cat /proc/"$child"/comm 2>/dev/null)" = corvelle-clipke ]; then
      keeper=$child
      return 0
    fi
  done
  return 1
}

deal() { xdotool windowfocus --sync "$window" key --clearmodifiers space; }

# close_game: the window is closed as a window manager would, and its "Exit Game?"
# box answered while a game is in progress. A Deal that lost at once shows its box
# within the command, so once the program has answered twice it is up or never
# comes; while it is up the window takes no close request (a close button does
# nothing then), so it is answered first.
close_game() {
  local box answered= closing
  "$xwin" ping "$window" 60000 && "$xwin" ping "$window" 60000 || fail "the game did not come back from the Deal"
  box=$(lost_box)
  if [ -n "$box" ]; then
    xdotool windowfocus --sync "$box" key --clearmodifiers Return
    "$xwin" hidden "$box" 60000 || fail "the lost game's box did not close"
  fi
  "$xwin" close "$window" 60000 &
  closing=$!
  # Each box as it comes (a box answered may still show a moment): until the game ends.
  while box=$("$xwin" dialog "$game" 60000 "$answered"); do
    xdotool windowfocus --sync "$box" key --clearmodifiers Return 2>/dev/null || true
    answered=$box
  done
  wait "$closing" || fail "the window did not close"
  "$xwin" gone "$game" 60000 || fail "the game did not end"
}

# The pictures take the clipboard from the other program, which then ends: the copy
# lives on only in the game and its keeper. A command right after start-up may
# find the keeper still reading the copy, and leave the clipboard alone: New Game
# (which asks nothing before the first Deal) draws again until one takes it.
take_clipboard() {
  local i
  for ((i = 0; i < 40; i++)); do
    xdotool windowfocus --sync "$window" key --clearmodifiers alt+f n
    "$xwin" gone "$owner" 500 2>/dev/null && return 0
  done
  fail "the game never took the clipboard"
}

# keepers: how many keepers run on this display (ended ones may linger unreaped).
keepers() {
  local pid n=0
  for pid in $(pgrep -x -r R,S,D corvelle-clipke || true); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && n=$((n + 1))
  done
  echo "$n"
}

printf 'the player\xe2\x80\x99s line\n' >"$work/copied"

# Ended by a signal or by a killed X connection right after a Deal.
if runs ends; then
for how in TERM HUP KILL xkill; do
  copy "$work/copied"
  start
  take_clipboard
  deal
  if [ "$how" = xkill ]; then
    xkill -id "$window" >/dev/null
  else
    kill -"$how" "$game"
  fi
  "$xwin" gone "$game" 60000 || fail "the game outlived $how"
  "$xwin" owner 60000 "$window" >/dev/null || fail "nobody took the clipboard over from the game ($how)"
  pasted_is "$work/copied" || fail "the player's copy was lost with the game ($how)"
done

# The keeper that offers it now.
[ "$(tr '\0' '\n' <"/proc/$keeper/cmdline" | head -1)" = corvelle-clipkeeper ] ||
  fail "the keeper is called $(tr '\0' ' ' <"/proc/$keeper/cmdline")"
private=$(awk '/^Private_(Clean|Dirty|Hugetlb):/ { kib += $2 } END { print kib }' "/proc/$keeper/smaps_rollup")
[ "$private" -le 4096 ] || fail "the keeper holds $private KiB of private memory for a line of text"
descriptors=()
for fd in /proc/"$keeper"/fd/*; do
  descriptors+=("${fd##*/}=$(readlink "$fd")")
done
# /dev/null twice for its output, and its X connection.
[ ${#descriptors[@]} -eq 3 ] && [ "${descriptors[0]}" = 1=/dev/null ] && [ "${descriptors[1]}" = 2=/dev/null ] &&
  [[ ${descriptors[2]} == *socket:* ]] || fail "the keeper holds ${descriptors[*]}"
fi

# A copy made while the game lies dead and before its keeper can claim stays.
if runs newer; then
copy "$work/copied"
start
take_clipboard
kill -STOP "$keeper"
deal # the keeper still holds the copy, so the picture takes the clipboard without asking
kill -KILL "$game"
"$xwin" gone "$game" 60000 || fail "the game outlived SIGKILL"
printf 'copied after the game\n' >"$work/newer"
copy "$work/newer"
kill -CONT "$keeper"
"$xwin" gone "$keeper" 60000 || fail "the keeper did not end once someone else copied"
pasted_is "$work/newer" || fail "the keeper replaced a newer copy"
kill "$owner"
fi

# Twenty games in a row, each dealt and closed: one keeper is left, with the copy.
if runs games; then
copy "$work/copied"
earlier=()
for _ in $(seq 20); do
  start
  earlier+=("$keeper")
  deal
  close_game
done
# Each keeper but the last ends once the next game's keeper holds the copy.
for k in "${earlier[@]:0:19}"; do
  "$xwin" gone "$k" 60000 || fail "an earlier game's keeper still runs after twenty games ($(keepers) run)"
done
[ "$(keepers)" -eq 1 ] || fail "$(keepers) keepers are left after twenty games"
pasted_is "$work/copied" || fail "the copy did not survive twenty games"
fi

# 30 MiB of text, which travels in pieces, survives the game's end whole.
if runs long; then
head -c $((30 * 1024 * 1024)) < <(yes 'the player copied a long text, line after line') >"$work/long"
before=$("$xwin" owner 0 2>/dev/null) || before=0
xclip -selection clipboard -i "$work/long"
"$xwin" owner 60000 "$before" >/dev/null || fail "xclip did not take the clipboard"
pasted_is "$work/long" || fail "xclip does not offer the 30 MiB text"
start
deal
close_game
"$xwin" owner 60000 "$window" >/dev/null || fail "nobody took the clipboard over from the game"
pasted_is "$work/long" || fail "the 30 MiB text did not survive the game whole"
fi

echo "PASS"
