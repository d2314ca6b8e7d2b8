#!/usr/bin/env bash
# Installs the build for one player into a scratch DESTDIR and checks the tree:
# program and card library side by side, the launcher on PATH, the desktop entry,
# the icons and the metainfo; then starts the program through the launcher and
# checks that it keeps its settings in its own folder.
#   install_test.sh CMAKE BUILD_DIR BINDIR LIBDIR DATADIR XWIN
set -euo pipefail

cmake=$1
build=$2
bindir=$3
libdir=$4
datadir=$5
xwin=$6
: "${DISPLAY:?needs an X display (run under with-xvfb.sh)}"

work=$(mktemp -d)
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill -9 "$program_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

export XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"

prefix=/home/player/.local
DESTDIR=$work/root "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" \
  || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
root=$work/root$prefix

app=$root/$libdir/corvelle
[ -x "$app/corvelle" ] && [ -f "$app/corvelle" ] || fail "no program in $libdir/corvelle"
[ -f "$app/libvbcards.so" ] || fail "no libvbcards.so beside the program"
[ -f "$app/libvbcards_deck.so" ] || fail "no deck reader libvbcards_deck.so beside the card library"
# The program, its library and the library's deck reader, nothing else that runs.
others=$(find "$app" -type f ! -name corvelle ! -name libvbcards.so ! -name libvbcards_deck.so)
[ -z "$others" ] || fail "more than the program, its library and the deck reader in the program's folder: $others"
# The build tree is gone on a player's machine: nothing may point back into it.
if readelf -d "$app/corvelle" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
  fail "the installed program's RPATH points into the build tree"
fi
if ldd "$app/corvelle" | grep -q 'not found'; then
  fail "the installed program misses shared libraries: $(ldd "$app/corvelle" | grep 'not found')"
fi

launcher=$root/$bindir/corvelle
[ -L "$launcher" ] || fail "no launcher symlink $bindir/corvelle"
[ "$(readlink -f "$launcher")" = "$(readlink -f "$app/corvelle")" ] \
  || fail "the launcher does not lead to the program: $(readlink "$launcher")"
case $(readlink "$launcher") in
  /*) fail "the launcher is an absolute link, wrong once DESTDIR is stripped" ;;
esac

desktop=$root/$datadir/applications/org.example.corvelle.desktop
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "the installed desktop entry does not validate"
grep -qx 'Exec=corvelle' "$desktop" || fail "the desktop entry does not start the launcher"
grep -qx 'Icon=corvelle' "$desktop" || fail "the desktop entry does not name the icon"

metainfo=$root/$datadir/metainfo/org.example.corvelle.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
grep -q '<launchable type="desktop-id">org.example.corvelle.desktop</launchable>' "$metainfo" \
  || fail "the metainfo does not name the installed desktop entry"
appstreamcli validate-tree --no-net "$root" >"$work/tree.log" 2>&1 \
  || { cat "$work/tree.log" >&2; fail "appstreamcli validate-tree failed"; }
grep -q 'dir-no-metadata-found' "$work/tree.log" && fail "appstreamcli found no metadata in the tree"

[ -s "$root/$datadir/man/man6/corvelle.6" ] || fail "no manual page"

icons=$root/$datadir/icons/hicolor
[ -s "$icons/scalable/apps/corvelle.svg" ] || fail "no scalable icon"
for size in 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/corvelle.png
  [ -f "$png" ] || fail "no ${size}px icon"
  [ "$(identify -format '%wx%h %[channels]' "$png")" = "${size}x${size} srgba" ] \
    || fail "the ${size}px icon is $(identify -format '%wx%h %[channels]' "$png"), not ${size}x${size} with alpha"
done

# Started through the launcher the program still finds its real folder: the
# settings file appears beside the program, not beside the link.
PATH=$root/$bindir:$PATH corvelle >"$work/program.log" 2>&1 &
program_pid=$!
window=$("$xwin" wait "$program_pid" Corvelle 20000) \
  || { cat "$work/program.log" >&2; fail "the installed program showed no window"; }
"$xwin" close "$window" 20000 || fail "window $window did not close"
"$xwin" gone "$program_pid" 20000 \
  || fail "the installed program did not close; its windows: $("$xwin" list "$program_pid")"
program_pid=
[ -f "$app/corvelle.ini" ] || fail "no corvelle.ini in the program's folder"
[ ! -e "$root/$bindir/corvelle.ini" ] || fail "corvelle.ini was written beside the launcher"

echo "PASS"
