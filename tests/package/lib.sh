# shellcheck shell=bash
# Sourced by the package checks and scripts/package.sh: fail MESSAGE, the tools
# a step needs, and the package to check.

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

# install_missing PACKAGE...: installs those of the packages not yet installed,
# without their recommendations, and nothing else: a package already here is
# never upgraded, neither one named nor one they depend on. When installing
# them would upgrade anything, nothing is installed and the step fails.
install_missing() {
  local p wanted=() sudo=() upgrades
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || wanted+=("$p")
  done
  [ ${#wanted[@]} -eq 0 ] && return 0
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${wanted[*]}" >&2
  "${sudo[@]}" apt-get update -qq >&2
  # An upgrade shows in the simulation as "Inst NAME [OLD VERSION] (NEW ...)".
  upgrades=$(apt-get install -s --no-install-recommends "${wanted[@]}" | awk '$1 == "Inst" && $3 ~ /^\[/ {print $2}')
  [ -z "$upgrades" ] || fail "installing ${wanted[*]} would upgrade ${upgrades//$'\n'/ }; install them by hand"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends --no-upgrade \
    "${wanted[@]}" >&2
}
