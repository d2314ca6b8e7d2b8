#!/usr/bin/env bash
# Builds the package a second time, from another folder, under another umask, at
# another time of day and in another time zone and locale, and checks that the
# .deb is the same, byte for byte, as the one scripts/package.sh built first;
# diffoscope shows what differs if not.
#   reproducible.sh [DEB]      (default: the one .deb in build/package/)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)

# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$here/lib.sh"

package_deb "${1:-}"
install_missing faketime
command -v faketime >/dev/null || fail "faketime is not installed (package faketime)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Another folder, deeper than the first build's, so that a path that leaks into
# the package changes its length too.
tmp=$work/another/build/folder
mkdir -p "$tmp"
# Whichever umask the first build had, the second has another.
if [ "$(umask)" = 0077 ]; then again_umask=0022; else again_umask=0077; fi
# Eleven hours on: another time of day, and most likely another date, in a
# time zone fourteen hours east and another locale. The monotonic clock stays
# real, so that timeouts in the build tools still work.
echo "== building again under umask $again_umask, eleven hours from now, in $tmp"
again=$( (umask "$again_umask" && TMPDIR=$tmp TZ=Etc/GMT-14 LC_ALL=C FAKETIME_DONT_FAKE_MONOTONIC=1 \
  faketime -f '+11h' bash "$top/scripts/package.sh" --out "$work/again") ) \
  || fail "the second build failed"
[ -f "$again" ] || fail "the second build left no .deb"

if cmp -s "$deb" "$again"; then
  echo "PASS: $(basename "$deb") is the same in both builds ($(stat -c %s "$deb") bytes, sha256 $(sha256sum <"$deb" | cut -c1-16)...)"
  exit 0
fi
install_missing diffoscope || true # only to show what differs
if command -v diffoscope >/dev/null; then
  diffoscope --text - --no-progress "$deb" "$again" >&2 || true
else
  echo "(diffoscope is not installed: package diffoscope)" >&2
fi
fail "the two builds of $(basename "$deb") differ"
