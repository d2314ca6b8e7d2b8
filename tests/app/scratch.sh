# Sourced by the tests that run the built program from outside: a scratch folder
# $work with runtime, cache and config folders of its own (the instance lock lives
# in the runtime one), every process whose pid goes into pids killed at exit,
# fail, and lost_box.
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill -9 "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# lost_box: the id of the "Game Over" box of the game $game (seen with $xwin), if
# it is up. A Deal that loses shows it within the command, so once the program has
# answered a ping after the Deal it is up or never comes.
lost_box() { "$xwin" list "$game" | awk '$2 == "dialog" && / Game Over$/ { print $1; exit }'; }
