#!/usr/bin/env bash
# Builds an optimised build and runs every benchmark, printing the figures:
# the rules, the card library's hand-over (offscreen and on X11), a Deal through
# the window on X11 (beside a hung clipboard owner too), the first Deal of a process against a cached one, and the
# program's start-up time and peak memory against a bare Qt window and one with a
# menu bar (the deck's faces cached, not cached, and the deck hidden), its start-up
# beside a hung clipboard owner against an answering one, and the wake-ups of the
# program left alone, open and minimised.
#   scripts/bench.sh [BUILD_DIR] [RUNS]   default build/release (cmake --preset release), 30 runs
# With CORVELLE_BENCH_BEFORE set to the bin folder of another build (say, main's),
# its program is started beside this one in the start-up and idle runs. With
# CORVELLE_BENCH_ONLY set to an extended regular expression, only the sections
# whose titles match it run.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
bash scripts/deps.sh

if [ $# -ge 1 ] && [ -n "$1" ]; then
  build=$1
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVELLE_SANITIZE=OFF -DCORVELLE_BENCH=ON >/dev/null
else
  build=build/release
  cmake --preset release -DCORVELLE_BENCH=ON >/dev/null
fi
runs=${2:-30}
targets=(corvelle vbcards clipowner bench_withowner bench_game bench_cardlib bench_deal
  bench_firstdeal bench_minimal_window bench_minimal_menu_window bench_minimal_status_window bench_startup bench_idle
  bench_startup_wayland)
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"
bin=$(cd "$build/bin" && pwd)
xvfb=$repo/tests/support/with-xvfb.sh

# The programs started from outside get a folder and a runtime directory of their
# own, so their settings and instance lock touch nothing of the player's.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$work/corvelle" "$work/corvelle/translations" "$work/cache-cold"
cp "$bin/corvelle" "$bin/libvbcards.so" "$bin/libvbcards_deck.so" "$work/corvelle/"
cp "$bin"/translations/*.qm "$work/corvelle/translations/"
# Written back before any start: pages of a file just written count as the private
# dirty memory of whoever maps them until the kernel has written them out.
sync "$work"/corvelle/* "$work"/corvelle/translations/*
clipowner=$(cd "$build/tests/app" && pwd)/clipowner
printf 'what the player copied\n' >"$work/copied"
# Nothing of the player's cache either: the deck's faces go to folders of our own.
export XDG_CACHE_HOME=$work/cache
mkdir "$work/nodeck"

# The program in the environment of one way of starting, set by the benchmark
# itself as it starts it, so that no shell runs inside the timed span; a program
# that needs a script (bench_idle) gets one that execs it under the same process id.
warm="XDG_CACHE_HOME=$work/cache-warm $work/corvelle/corvelle"
# An empty cache folder of its own for every cold start.
cold="XDG_CACHE_HOME=$work/cache-cold/{fresh} $work/corvelle/corvelle"
hidden="XDG_DATA_DIRS=$work/nodeck XDG_DATA_HOME=$work/nodeck $work/corvelle/corvelle"
# The same cached start in English and in each shipped translation, the
# translator loaded before the first window is built.
english="LANG=en_US.UTF-8 LANGUAGE=en_US $warm"
languages=(English:Corvelle "$english")
for qm in "$work"/corvelle/translations/corvelle_*.qm; do
  language=${qm##*/corvelle_}
  language=${language%.qm}
  languages+=("$language:Corvelle" "LANG=$language.UTF-8 LANGUAGE=$language $warm")
done
wrapper() {
  local name=$1
  shift
  printf '#!/bin/sh\nexec env %s\n' "$*" >"$work/$name"
  chmod +x "$work/$name"
}
wrapper warm-script "$warm"
startups=(Warm:Corvelle "$warm" Cold:Corvelle "$cold" DeckHidden:Corvelle "$hidden")
idlers=(Corvelle "$work/warm-script")
if [ -n "${CORVELLE_BENCH_BEFORE:-}" ]; then
  mkdir "$work/before-build"
  cp "$CORVELLE_BENCH_BEFORE/corvelle" "$CORVELLE_BENCH_BEFORE/libvbcards.so" "$work/before-build/"
  [ ! -e "$CORVELLE_BENCH_BEFORE/libvbcards_deck.so" ] || cp "$CORVELLE_BENCH_BEFORE/libvbcards_deck.so" "$work/before-build/"
  # An older build may have the deck reader inside its library, or a program
  # beside it that it starts.
  [ ! -e "$CORVELLE_BENCH_BEFORE/libvbcards_deck.so" ] || cp "$CORVELLE_BENCH_BEFORE/libvbcards_deck.so" "$work/before-build/"
  [ ! -e "$CORVELLE_BENCH_BEFORE/corvelle-clipkeeper" ] || cp "$CORVELLE_BENCH_BEFORE/corvelle-clipkeeper" "$work/before-build/"
  sync "$work"/before-build/*
  before="XDG_CACHE_HOME=$work/cache-before $work/before-build/corvelle"
  wrapper before-script "$before"
  startups+=(Before:Corvelle "$before" BeforeHidden:Corvelle "XDG_DATA_DIRS=$work/nodeck XDG_DATA_HOME=$work/nodeck $work/before-build/corvelle")
  idlers+=(Corvelle "$work/before-script")
fi

# A benchmark that fails is reported and the others still run.
failed=()
section() {
  local title=$1
  shift
  if [ -n "${CORVELLE_BENCH_ONLY:-}" ] && ! [[ $title =~ $CORVELLE_BENCH_ONLY ]]; then
    return 0
  fi
  echo
  echo "== $title"
  "$@" || { echo "!! failed with status $?: $*"; failed+=("$title"); }
}

section "Rules (bench_game)" "$bin/bench_game"
section "Card library hand-over to the game's clipboard, offscreen (bench_cardlib)" \
  env QT_QPA_PLATFORM=offscreen "$bin/bench_cardlib"
section "Card library hand-over to the game's clipboard, on Xvfb (bench_cardlib)" "$xvfb" "$bin/bench_cardlib"
section "A Deal of nine cards through the window, repaint included, on Xvfb, beside a hung clipboard owner too (bench_deal; target under 8 ms)" \
  env CLIPOWNER="$clipowner" "$xvfb" "$bin/bench_deal"
section "The first Deal, faces from the card deck cached or not, against a cached Deal, and a whole game's peak memory, on Xvfb (bench_firstdeal; targets with the faces cached within 1.2x and one frame at 60 Hz)" \
  "$xvfb" "$bin/bench_firstdeal" "$((runs / 2 > 0 ? runs / 2 : 1))"
section "Start-up and peak memory on Xvfb (bench_startup; targets: start-up unchanged, the warm cache's memory within 1.02x of the deck hidden)" \
  "$xvfb" "$bin/bench_startup" "$runs" MinimalMenu "$bin/bench_minimal_menu_window" \
  Minimal "$bin/bench_minimal_window" "${startups[@]}"
# The table against the floor with its three menus and a status bar, to the map
# and the first paint, with and without a window manager, and with a session bus
# as a desktop has (both then start the screen reader's bridge, which connects to it).
for way in "" openbox bus; do
  case $way in
    openbox) where=" under openbox" run=("$xvfb" --wm openbox) ;;
    bus) where=" with a session bus" run=(dbus-run-session -- "$xvfb") ;;
    *) where="" run=("$xvfb") ;;
  esac
  section "Start-up to the map and the first paint, peak and private dirty memory, against three menus and a status bar, on Xvfb$where (bench_startup; targets within 1.05x the floor with the faces cached, 1.15x with an empty cache; peak memory within 1.02x and private dirty within 1.3x with the faces cached)" \
    "${run[@]}" "$bin/bench_startup" --target 1.05 "$runs" \
    MinimalStatus "$bin/bench_minimal_status_window" Cached:Corvelle "$warm" Empty:Corvelle "$cold"
done
section "Start-up in each shipped translation against English, the faces cached, on Xvfb (bench_startup; target within 1.02x of English)" \
  "$xvfb" "$bin/bench_startup" --target 1.02 "$runs" "${languages[@]}"
section "Idle, open and minimised, under openbox on Xvfb (bench_idle; targets at most 2 wake-ups a minute open, none minimised)" \
  "$xvfb" --wm openbox "$bin/bench_idle" "${CORVELLE_BENCH_IDLE_SECONDS:-60}" \
  MinimalMenu "$bin/bench_minimal_menu_window" "${idlers[@]}"
section "Start-up beside a clipboard owner that never answers, against one that does, on Xvfb (bench_startup, the answering owner first; target within 1.2x)" \
  "$xvfb" "$bin/bench_startup" --target 1.2 "$runs" \
  Answering:Corvelle "$bin/bench_withowner $work/corvelle/corvelle $clipowner UTF8_STRING=$work/copied" \
  Hung:Corvelle "$bin/bench_withowner $work/corvelle/corvelle $clipowner -s UTF8_STRING=$work/copied"
# The floors without the GL integration the game never loads, so that all three
# start alike.
for compositor in weston kwin sway; do
  section "Start-up to the first frame and peak memory on Wayland under $compositor (bench_startup_wayland)" \
    env QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none "$xvfb" --wayland "$compositor" "$bin/bench_startup_wayland" \
    "$runs" "$bin/bench_minimal_window" "$bin/bench_minimal_menu_window" "$bin/bench_minimal_status_window" \
    "$warm" "$cold"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo
  printf 'Failed: %s\n' "${failed[@]}"
  exit 1
fi
