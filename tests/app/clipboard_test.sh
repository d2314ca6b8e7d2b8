#!/usr/bin/env bash
# The built program, played from outside while another client owns the clipboard
# with a text, rich text, a link and an image: after start-up, a Deal, a click on
# a card, a change of back, New Game and the program's end, every one of those
# formats can still be pasted with the same bytes.
#   clipboard_test.sh XWIN CLIPOWNER BIN_DIR
set -euo pipefail

xwin=$1
clipowner=$2
bin=$3
: "${DISPLAY:?needs an X display (run under with-xvfb.sh)}"

source "$(dirname "$0")/scratch.sh"

# What the player copied, one file per format.
mkdir "$work/copied"
printf 'the player\xe2\x80\x99s line\n' >"$work/copied/UTF8_STRING"
printf '<p>the <b>player</b></p>' >"$work/copied/text_html"
printf 'file:///home/player/notes.txt\r\n' >"$work/copied/text_uri-list"
convert -size 9x7 xc:'#c81e5a' "png:$work/copied/image_png"
targets=(UTF8_STRING text/html text/uri-list image/png)

# The other client says "ready" once it owns the clipboard.
exec {owner}< <(exec "$clipowner" UTF8_STRING="$work/copied/UTF8_STRING" text/html="$work/copied/text_html" \
  text/uri-list="$work/copied/text_uri-list" image/png="$work/copied/image_png")
pids+=("$!")
read -r -t 60 -u "$owner" said && [ "$said" = ready ] ||
  fail "the other client did not take the clipboard within 60 s"

# expect_clipboard WHEN: every format the player copied is offered, byte for byte.
expect_clipboard() {
  local target file
  local offered
  offered=$(xclip -selection clipboard -o -t TARGETS) || fail "nothing on the clipboard $1"
  for target in "${targets[@]}"; do
    file=$work/copied/${target//\//_}
    grep -qx "$target" <<<"$offered" || fail "$target is no longer offered $1 (offered: $offered)"
    xclip -selection clipboard -o -t "$target" >"$work/pasted" || fail "$target cannot be pasted $1"
    cmp -s "$file" "$work/pasted" || fail "$target is not what the player copied $1"
  done
}

# type_into WINDOW KEYS...: keys typed into the window.
type_into() {
  xdotool windowfocus --sync "$1" key --clearmodifiers "${@:2}"
}

# settled WHAT: once the table answers a ping the program has handled every key
# typed before, and the command they gave is done; once it answers the next, it
# has also painted what the command changed.
settled() {
  "$xwin" ping "$window" 60000 && "$xwin" ping "$window" 60000 || fail "the program did not come back from $1"
}

# key WINDOW KEYS...: keys typed into the window, and the command done.
key() {
  type_into "$@"
  settled "the keys ${*:2}"
}

# answer_box PID: the program's Yes/No box is up; Yes (the default button) is pressed.
answer_box() {
  local box
  box=$("$xwin" wait "$1" "Exit Game?" 60000) || fail "no \"Exit Game?\" box"
  type_into "$box" Return
}

shot() { import -window "$1" "$2"; }

mkdir "$work/game"
cp "$bin/corvelle" "$bin/libvbcards.so" "$bin/corvelle-clipkeeper" "$work/game/"
"$work/game/corvelle" >"$work/program.log" 2>&1 &
game=$!
pids+=("$game")
window=$("$xwin" wait "$game" Corvelle 60000) || fail "the program showed no window"
settled "starting"
expect_clipboard "after start-up"

key "$window" space # the Deal button has the focus
# Ten cards of ten ranks lose at once, about one deal in fifty: a new game then.
for ((deals = 1; ; deals++)); do
  box=$(lost_box)
  [ -z "$box" ] && break
  ((deals < 20)) || fail "$deals deals in a row lost at once"
  key "$box" Return
  key "$window" alt+f n # New Game: nothing to ask once the game is lost
  key "$window" alt+f d # Deal
done
expect_clipboard "after a Deal"

key "$window" Tab space # the first place: its card turned over
expect_clipboard "after a click on a card"

shot "$window" "$work/before.png"
key "$window" alt+o b h # Options, Card Back, Happy Face
shot "$window" "$work/after.png"
[ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)" != 0 ] ||
  fail "the change of back changed nothing on the table"
expect_clipboard "after a change of back"

# A game is in progress: New Game asks first, which shows the Deal happened.
key "$window" alt+f n
answer_box "$game"
settled "New Game"
expect_clipboard "after New Game"

# The game counts as in progress until the next one is dealt: closing asks too.
"$xwin" close "$window" 20000 &
closing=$!
answer_box "$game"
wait "$closing" || fail "the window did not close"
"$xwin" gone "$game" 60000 || fail "the program did not end within 60 s"
wait "$game" || fail "the program ended with status $?"
expect_clipboard "after the program ended"

echo "PASS"
