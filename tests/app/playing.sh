# Sourced after scratch.sh by the tests that play the built program by keyboard on
# an X display: the program's table window is $window, its process $game; every
# key goes to the focused window, and a command is done once the table answers
# pings ($xwin ping).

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

# box_titled TITLE: the id of the program's box of that title, if one is up. A box
# a command shows comes within the command, so once the program has answered a
# ping after it, it is up or never comes.
box_titled() {
  "$xwin" list "$game" | awk -v title="$1" '{ t = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ /, "", t) }
    $2 == "dialog" && t == title { print $1; exit }'
}

# answer_box TITLE: the program's box of that title comes up and its default
# button (Yes, or OK) is pressed.
answer_box() {
  local box
  box=$("$xwin" wait "$game" "$1" 60000) || fail "no \"$1\" box"
  type_into "$box" Return
}

# start_game DIR: the program copied into DIR, started in a session of its own
# (so that anything it started would show as a member), its window shown.
start_game() {
  mkdir "$1"
  cp "$bin/corvelle" "$bin/libvbcards.so" "$bin/libvbcards_deck.so" "$1/"
  setsid "$1/corvelle" >"$work/program.log" 2>&1 &
  game=$!
  pids+=("$game")
  window=$("$xwin" wait "$game" Corvelle 60000) || fail "the program showed no window"
  settled "starting"
}

# first_deal: the Deal button has the focus after start-up and New Game. Ten cards
# of ten ranks lose at once, about one deal in fifty: a new game then.
first_deal() {
  local deals box
  key "$window" space
  for ((deals = 1; ; deals++)); do
    box=$(lost_box)
    [ -z "$box" ] && return 0
    ((deals < 20)) || fail "$deals deals in a row lost at once"
    key "$box" Return
    key "$window" alt+f n # New Game: nothing to ask once the game is lost
    key "$window" alt+f d # Deal
  done
}

# press_place N: the focus moved from place $at to place N, and space pressed
# there. The focus goes Deal, places 0 to 9, the deck; the Deal button is disabled
# after a deal, so the focus is then on place 0; after a box it comes back to the
# place pressed.
press_place() {
  local keys=() i
  for ((i = at; i < $1; i++)); do keys+=(Tab); done
  for ((i = at; i > $1; i--)); do keys+=(shift+Tab); done
  type_into "$window" "${keys[@]}" space
  settled "pressing place $1"
  at=$1
}

# pair_after_first_deal: one pair taken off the table (its places in $paired),
# found by trying the places in turn as a player without sight of the cards
# would: a card turned over, then later places pressed until one does not say
# "These cards don't match!". Places 0 to 8 hold cards; place 9 (pressed, it says
# nothing while empty) does only when they hold no pair, and then it pairs with
# one of them.
pair_after_first_deal() {
  local last first second box
  at=0
  for last in 8 9; do
    for ((first = 0; first < last; first++)); do
      press_place "$first"
      for ((second = last == 9 ? 9 : first + 1; second <= last; second++)); do
        press_place "$second"
        box=$(box_titled Corvelle)
        if [ -z "$box" ]; then
          paired=("$first" "$second")
          return 0
        fi
        key "$box" Return
      done
      # No card matches this one: it is turned back, and the next is tried.
      press_place "$first"
    done
  done
  fail "no pair found on the table after the first deal"
}
