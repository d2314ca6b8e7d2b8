# shellcheck shell=bash
# Sourced by the package checks: fail MESSAGE, and the package to check.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# package_deb [DEB]: sets deb to DEB as an absolute path, or by default to the
# one .deb that scripts/package.sh left in build/package/.
package_deb() {
  local top debs
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  deb=${1:-}
  if [ -z "$deb" ]; then
    debs=("$top"/build/package/corvelle_*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
      fail "no single .deb in build/package (run scripts/package.sh)"
    fi
    deb=${debs[0]}
  fi
  [ -f "$deb" ] || fail "no package $deb"
  deb=$(realpath "$deb")
}
