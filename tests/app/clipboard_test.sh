#!/usr/bin/env bash
# The built program, played from outside while another client owns the clipboard
# and the primary selection with a text, rich text, a link, an image and targets
# in 16- and 32-bit items: through start-up, a Deal, a pair, a card turned over
# and back, a change of back, New Game and the program's end, no one else ever
# becomes the owner of either (an XFixes watcher sees every change), every format
# can still be pasted with the same bytes, and the program starts no process.
#   clipboard_test.sh XWIN CLIPOWNER BIN_DIR END
# END: how the program ends: exit (File > Exit by keyboard), term (SIGTERM), kill
# (SIGKILL); or stuck: the owner is a program that never answers, which the game
# must never ask, and File > Exit ends it.
set -euo pipefail

xwin=$1
clipowner=$2
bin=$3
end=$4
: "${DISPLAY:?needs an X display (run under with-xvfb.sh)}"
case $end in exit | term | kill | stuck) ;; *) echo "unknown end: $end" >&2; exit 2 ;; esac

here=$(dirname "$0")
source "$here/scratch.sh"
source "$here/playing.sh"

# What the player copied, one file per format; the 16- and 32-bit ones are
# offered in items of that size.
mkdir "$work/copied"
printf 'the player\xe2\x80\x99s line\n' >"$work/copied/UTF8_STRING"
printf '<p>the <b>player</b></p>' >"$work/copied/text_html"
printf 'file:///home/player/notes.txt\r\n' >"$work/copied/text_uri-list"
convert -size 9x7 xc:'#c81e5a' "png:$work/copied/image_png"
head -c 38 /dev/urandom >"$work/copied/x-player-words"
# Large enough that a reader counting its length in items rather than bytes
# reads far past it.
head -c 65536 /dev/urandom >"$work/copied/x-player-longs"
targets=(UTF8_STRING text/html text/uri-list image/png)
wide=(x-player-words:16 x-player-longs:32)
offers=()
for target in "${targets[@]}"; do offers+=("$target=$work/copied/${target//\//_}"); done
for target in "${wide[@]}"; do offers+=("$target=$work/copied/${target%:*}"); done

# Every change of owner of the two selections from here on is a line.
exec {watch}< <(exec "$xwin" selections)
pids+=("$!")
read -r -t 60 -u "$watch" said && [ "$said" = watching ] || fail "the selection watcher did not start"

# The other client says "ready" once it owns both selections.
stuck=()
[ "$end" = stuck ] && stuck=(-s)
exec {owner}< <(exec "$clipowner" "${stuck[@]}" -p "${offers[@]}")
owner_pid=$!
pids+=("$owner_pid")
read -r -t 60 -u "$owner" said && [ "$said" = ready ] ||
  fail "the other client did not take the clipboard within 60 s"
read -r -t 60 -u "$watch" taken1 && read -r -t 60 -u "$watch" taken2 ||
  fail "the watcher did not see the other client take the selections"
[[ $taken1 == "CLIPBOARD owner "* && $taken2 == "PRIMARY owner "* && ${taken1##* } == "${taken2##* }" ]] ||
  fail "the watcher saw something else than the other client take the selections: $taken1; $taken2"

# expect_copied WHEN: every format the player copied is offered, byte for byte,
# on both selections. A program that never answers is not asked.
expect_copied() {
  local selection target file offered
  [ "$end" = stuck ] && return 0
  for selection in clipboard primary; do
    offered=$(xclip -selection $selection -o -t TARGETS) || fail "nothing on the $selection $1"
    for target in "${targets[@]}" "${wide[@]%:*}"; do
      grep -qx "$target" <<<"$offered" || fail "$target is no longer offered on the $selection $1 (offered: $offered)"
    done
    for target in "${targets[@]}"; do
      file=$work/copied/${target//\//_}
      xclip -selection $selection -o -t "$target" >"$work/pasted" || fail "$target cannot be pasted from the $selection $1"
      cmp -s "$file" "$work/pasted" || fail "$target on the $selection is not what the player copied $1"
    done
    # xclip widens 32-bit items to the reader's longs; xwin passes them as they came.
    for target in "${wide[@]}"; do
      "$xwin" paste "${selection^^}" "${target%:*}" "${target#*:}" 60000 >"$work/pasted" ||
        fail "${target%:*} cannot be pasted from the $selection $1"
      cmp -s "$work/copied/${target%:*}" "$work/pasted" ||
        fail "${target%:*} on the $selection is not what the player copied $1"
    done
  done
}

start_game "$work/game"
# Nothing of the game's own beside it: a helper it started would be in its session.
others=$(pgrep -s "$game" | grep -vx "$game" || true)
[ -z "$others" ] || fail "the program started other processes: $(ps -o pid=,args= -p "${others//$'\n'/,}")"
expect_copied "after start-up"

first_deal
expect_copied "after a Deal"

pair_after_first_deal
expect_copied "after a pair"

# A card still on the table turned over and back.
for ((place = 0; place == paired[0] || place == paired[1]; place++)); do :; done
press_place "$place"
press_place "$place"
expect_copied "after a card was turned over and back"

shot() { import -window "$1" "$2"; }
shot "$window" "$work/before.png"
key "$window" alt+o b h # Options, Card Back, Happy Face
shot "$window" "$work/after.png"
[ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)" != 0 ] ||
  fail "the change of back changed nothing on the table"
expect_copied "after a change of back"

# A game is in progress: New Game asks first, which shows the Deal happened.
key "$window" alt+f n
answer_box "Exit Game?"
settled "New Game"
expect_copied "after New Game"

case $end in
  exit | stuck)
    # The game counts as in progress until the next one is dealt: Exit asks too.
    type_into "$window" alt+f x
    answer_box "Exit Game?"
    "$xwin" gone "$game" 60000 || fail "the program did not end within 60 s of File > Exit"
    wait "$game" || fail "the program ended with status $? after File > Exit"
    ;;
  term | kill)
    kill -"${end^^}" "$game"
    "$xwin" gone "$game" 60000 || fail "the program did not end within 60 s of SIG${end^^}"
    wait "$game" 2>/dev/null || true
    ;;
esac
expect_copied "after the program ended"

# The other client's end is the last change the watcher can see; whatever came
# before it is a change during the run.
kill "$owner_pid" 2>/dev/null || true # a hung owner ends itself once it has lost the clipboard
changes=()
closed=0
while ((closed < 2)) && read -r -t 60 -u "$watch" line; do
  changes+=("$line")
  [[ $line == *" client-closed "* ]] && ((closed += 1))
done
((closed == 2)) || fail "the watcher did not see the other client go: $(printf '%s; ' "${changes[@]}")"
((${#changes[@]} == 2)) || fail "the owners changed during the run: $(printf '%s; ' "${changes[@]}")"

if [ "$end" = stuck ]; then
  asked=$(cat <&"$owner")
  [ -z "$asked" ] || fail "the program asked the clipboard's owner, which never answers: $asked"
fi

echo "PASS"
