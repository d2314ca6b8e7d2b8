#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh built, without building it
# again: lintian, the desktop entry and metainfo as shipped (valid, and in every
# language of po/LINGUAS), the layout, and the unpacked program played by a player
# whose settings must land in their own data folder and nowhere under /usr.
#   package_test.sh [DEB]      (default: the one .deb in build/package/)
# The program is watched with the tests' own X helper, xwin, from the test build
# (scripts/test.sh builds it first; XWIN names another).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)

# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$here/lib.sh"

# The program's half, run under a private Xvfb: play ROOT HOME XWIN
if [ "${1:-}" = "--play" ]; then
  root=$2
  home=$3
  xwin=$4
  : "${DISPLAY:?needs an X display}"
  pid=
  trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true' EXIT
  ini=$home/.local/share/corvelle/corvelle.ini

  # Starts the launcher as a player would, with every XDG folder at its default.
  start() {
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
      HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
      "$root/usr/games/corvelle" >>"$home/program.log" 2>&1 &
    pid=$!
    window=$("$xwin" wait "$pid" Corvelle 60000) \
      || { cat "$home/program.log" >&2; fail "the packaged program showed no window"; }
    # Once it answers a ping its start-up is over, and whatever else it opened is
    # up. A refusal would show a message box titled Corvelle: only the table may be.
    "$xwin" ping "$window" 60000 || fail "the packaged program did not finish starting"
    windows=$("$xwin" list "$pid")
    [ "$(wc -l <<<"$windows")" -eq 1 ] || fail "more than the table is showing: $windows"
    [[ $windows == "$window normal "* ]] || fail "the window shown is not the table: $windows"
  }

  # File > Exit from the keyboard; no game is in progress, so nothing is asked.
  quit() {
    xdotool windowfocus --sync "$window" key --clearmodifiers alt+f x
    "$xwin" gone "$pid" 60000 || fail "the packaged program did not exit; its windows: $("$xwin" list "$pid")"
    wait "$pid" || fail "the packaged program exited with status $?"
    pid=
  }

  start
  [ ! -e "$home/.local/share/corvelle" ] || fail "the settings folder was made at start-up, before any save"
  xdotool windowmove --sync "$window" 100 80
  quit
  [ -f "$ini" ] || fail "no $ini after the window closed"
  grep -q $'^WindowLeft=1500\r$' "$ini" && grep -q $'^WindowTop=1200\r$' "$ini" \
    || fail "the window's place (100, 80) was not saved: $(cat -A "$ini")"

  # The next run reads the same file: the table opens where it was left, and the
  # player's top ten beside the places survives the next save.
  printf '[High Scores]\r\nName1=Ada\r\nScore1=300\r\n' >>"$ini"
  start
  geometry=$(xdotool getwindowgeometry "$window")
  [[ $geometry == *"Position: 100,80 "* ]] || fail "the table did not open at its saved place: $geometry"
  quit
  grep -q $'^Name1=Ada\r$' "$ini" && grep -q $'^Score1=300\r$' "$ini" \
    || fail "the top ten did not survive a save: $(cat -A "$ini")"
  exit 0
fi

package_deb "${1:-}"
xwin=${XWIN:-$top/build/asan/tests/app/xwin}
[ -x "$xwin" ] || fail "no $xwin: build the tests first (cmake --build --preset asan --target xwin)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

install_missing lintian appstream desktop-file-utils
echo "== lintian $(basename "$deb")"
lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"

root=$work/root
dpkg-deb -x "$deb" "$root"
app=$root/usr/lib/corvelle
[ -f "$app/corvelle" ] && [ -x "$app/corvelle" ] || fail "no program in /usr/lib/corvelle"
[ -f "$app/libvbcards.so" ] || fail "no libvbcards.so beside the program"
[ -f "$app/libvbcards_deck.so" ] || fail "no deck reader libvbcards_deck.so beside the card library"
# The program, its library and the library's deck reader, nothing else that runs.
others=$(find "$app" -type f ! -name corvelle ! -name libvbcards.so ! -name libvbcards_deck.so)
[ -z "$others" ] || fail "more than the program, its library and the deck reader in the program's folder: $others"
case $(readlink "$root/usr/games/corvelle") in
  /*|'') fail "/usr/games/corvelle is not a relative link" ;;
esac
[ "$(readlink -f "$root/usr/games/corvelle")" = "$app/corvelle" ] || fail "/usr/games/corvelle does not lead to the program"
[ -f "$root/usr/share/man/man6/corvelle.6.gz" ] || fail "no manual page corvelle.6"

desktop=$root/usr/share/applications/org.example.corvelle.desktop
metainfo=$root/usr/share/metainfo/org.example.corvelle.metainfo.xml
desktop-file-validate "$desktop" || fail "the packaged desktop entry does not validate"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "the packaged metainfo does not validate"
python3 "$here/translated.py" "$top/po" "$desktop" "$metainfo" \
  || fail "the packaged desktop entry or metainfo lacks a language of po/LINGUAS or one of its texts"
appstreamcli validate-tree --no-net "$root" >"$work/tree.log" 2>&1 \
  || { cat "$work/tree.log" >&2; fail "appstreamcli validate-tree failed on the unpacked package"; }
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"${version%%-*}\"" "$metainfo" \
  || fail "the package's version $version is not the metainfo's release"

echo "== playing the unpacked package"
listing() { (cd "$root" && find . -printf '%p %y %m %s %T@\n' | LC_ALL=C sort); }
listing >"$work/before"
home=$work/home
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
bash "$top/tests/support/with-xvfb.sh" bash "$0" --play "$root" "$home" "$xwin"
listing >"$work/after"
diff "$work/before" "$work/after" || fail "the program changed the unpacked /usr"
echo "PASS"
