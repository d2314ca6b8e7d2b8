#!/usr/bin/env bash
# Builds the Debian package in a scratch copy of the tree (what git tracks, as it
# stands in the working tree, plus new files not ignored), so the checkout stays
# clean, and prints the path of the .deb it leaves in build/package/ (or in DIR).
#   package.sh [--out DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
out=$top/build/package
if [ "${1:-}" = --out ]; then
  out=$(realpath -m "$2")
fi
# shellcheck source-path=SCRIPTDIR source=../tests/package/lib.sh
. "$top/tests/package/lib.sh"
# What building needs and nothing more: the packaging tools, then what
# debian/control's Build-Depends names that is not here yet (the first of each
# set of alternatives, without its version). The package's checks install their
# own tools. Only the path goes to standard output, for deb=$(bash scripts/package.sh).
install_missing dpkg-dev fakeroot
unmet=$(dpkg-checkbuilddeps 2>&1 | sed -n 's/.*Unmet build dependencies: //p' \
  | sed -E 's/\([^)]*\)//g; s/\[[^]]*\]//g; s/ *\|[^,]*//g; s/:any//g' | tr ',' ' ') || true
# shellcheck disable=SC2086 # one word per package
[ -z "${unmet// /}" ] || install_missing $unmet

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
src=$tmp/corvelle
mkdir "$src"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
  [ -e "$f" ] || [ -L "$f" ] || continue # deleted in the working tree
  printf '%s\0' "$f"
done | tar --null --no-recursion -T - -cf - | tar -C "$src" -xf -

export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}
(cd "$src" && dpkg-buildpackage -us -uc -b) >"$tmp/build.log" 2>&1 \
  || { tail -n 60 "$tmp/build.log" >&2; echo "dpkg-buildpackage failed" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
debs=("$tmp"/corvelle_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no single corvelle .deb was built" >&2; exit 1; }
cp "${debs[0]}" "$tmp/build.log" "$out/"
echo "$out/$(basename "${debs[0]}")"
