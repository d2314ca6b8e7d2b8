#!/usr/bin/env bash
# Installs the package on this machine with apt, runs its autopkgtest (the
# installed game played by a throw-away player), then removes and purges it:
# every path that appeared is one dpkg -L lists, the game writes nothing outside
# the player's home, and after the purge nothing of the package is left.
# The machine is left as it was, also when a step fails: the package is purged
# again, and no other package is installed or removed.
#   install_cycle.sh [DEB]      (default: the one .deb in build/package/); as root
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)

# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$here/lib.sh"

package_deb "${1:-}"
[ "$(id -u)" -eq 0 ] || fail "installs onto this machine: run as root"
install_missing autopkgtest
command -v autopkgtest >/dev/null || fail "autopkgtest is not installed (package autopkgtest)"
package=$(dpkg-deb -f "$deb" Package)

# One cycle at a time on this machine: two would remove each other's package.
exec 9>/run/lock/corvelle-install-cycle.lock
flock -w 900 9 || fail "another install cycle held the lock for 15 minutes"

installed() {
  dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null | grep -q '^[ic]'
}
installed "$package" && fail "$package is already on this machine; the cycle would remove it (apt-get purge $package first)"

# Other jobs install packages on this machine too, so the cycle touches no
# package but this one: what it depends on, and what its autopkgtest needs, must
# be there already (scripts/deps.sh installs them).
apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q)
would=$("${apt_get[@]}" install -s --no-install-recommends "$deb" 2>&1 | awk '$1 == "Inst" || $1 == "Remv" {print $1 " " $2}' | grep -vx "Inst $package" || true)
[ -z "$would" ] || fail "installing $package would also change other packages: $would (install them first)"
needs=$(sed -n 's/^Depends: *//p' "$top/debian/tests/control" | tr ',' '\n' | tr -d ' ' | grep -vx '@' || true)
absent=$(for p in $needs; do installed "$p" || echo "$p"; done)
[ -z "$absent" ] || fail "the autopkgtest needs packages not installed: $absent (install them first)"

work=$(mktemp -d)
cleanup() {
  local status=$?
  set +e
  if installed "$package"; then
    echo "== purging $package after a failed step" >&2
    "${apt_get[@]}" purge "$package" >&2
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Every path under the folders a package can write to, with its type. Left out:
# the package manager's own records and caches, logs, and scratch folders.
snapshot() {
  find /usr /etc /opt /srv /var \
    \( -path /var/lib/dpkg -o -path /var/lib/apt -o -path /var/cache -o -path /var/log \
       -o -path /var/tmp -o -path /var/backups -o -path /var/lib/systemd \
       -o -path /var/lib/ucf -o -path /var/spool -o -path /var/mail \) -prune \
    -o -printf '%p %y\n' 2>/dev/null | LC_ALL=C sort
}

# The paths that came or went between two snapshots, less those another package
# owns (another job on this machine may install packages meanwhile) and the
# caches the desktop's dpkg triggers rebuild.
changed() {
  local path type
  LC_ALL=C comm -3 "$1" "$2" | sed 's/^\t//' | while read -r path type; do
    case $path in
      /usr/share/icons/hicolor/icon-theme.cache | /usr/share/applications/mimeinfo.cache) continue ;;
    esac
    ! dpkg-query -S "$path" 2>/dev/null | grep -qv "^$package:" || continue
    echo "$path $type"
  done
}

snapshot >"$work/before"

echo "== apt-get install $(basename "$deb")"
"${apt_get[@]}" install --no-install-recommends "$deb" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log" >&2; fail "apt-get install failed"; }
installed "$package" || fail "apt-get install left $package not installed"
snapshot >"$work/installed"

# dpkg -L is right: what it lists is there, and everything that appeared is listed.
dpkg -L "$package" | LC_ALL=C sort -u >"$work/listed"
missing=$(while read -r path; do [ -e "$path" ] || [ -L "$path" ] || echo "$path"; done <"$work/listed")
[ -z "$missing" ] || fail "dpkg -L lists files that are not there: $missing"
changed "$work/before" "$work/installed" | cut -d' ' -f1 >"$work/appeared"
unlisted=$(LC_ALL=C comm -23 "$work/appeared" "$work/listed")
[ -z "$unlisted" ] || fail "installing made paths dpkg -L does not list: $unlisted"
appeared=$(wc -l <"$work/appeared")
[ "$appeared" -gt 0 ] || fail "installing $package made no path at all"
echo "   $appeared new paths, each listed by dpkg -L"

# The autopkgtest runs from a tree of its own: debian/ and the test helpers it uses.
src=$work/src
mkdir "$src"
(cd "$top" && git ls-files -z debian tests/atspi tests/support | tar --null -T - -cf -) | tar -C "$src" -xf -
echo "== autopkgtest (the installed game played by a throw-away player)"
autopkgtest --output-dir "$work/autopkgtest" "$deb" "$src/" -- null >"$work/autopkgtest.log" 2>&1 \
  || { cat "$work/autopkgtest.log" >&2; fail "autopkgtest failed"; }
grep -E '^play-as-player +PASS' "$work/autopkgtest/summary" \
  || { cat "$work/autopkgtest.log" >&2; fail "the autopkgtest did not pass: $(cat "$work/autopkgtest/summary")"; }
installed "$package" || fail "autopkgtest removed $package"
snapshot >"$work/played"
written=$(changed "$work/installed" "$work/played")
[ -z "$written" ] || fail "playing changed paths outside the player's home: $written"

echo "== apt-get remove $package"
"${apt_get[@]}" remove "$package" >"$work/remove.log" 2>&1 \
  || { cat "$work/remove.log" >&2; fail "apt-get remove failed"; }
snapshot >"$work/removed"
# The package has no configuration files, so remove already takes everything.
left=$(changed "$work/before" "$work/removed")
[ -z "$left" ] || fail "apt-get remove left: $left"

# With no configuration files and no maintainer script to run at purge, dpkg
# forgets the package already at remove, and apt-get purge has nothing to find.
if installed "$package"; then
  echo "== apt-get purge $package"
  "${apt_get[@]}" purge "$package" >"$work/purge.log" 2>&1 \
    || { cat "$work/purge.log" >&2; fail "apt-get purge failed"; }
else
  dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -qx './conffiles\|./postrm' \
    && fail "dpkg forgot $package at remove, though it has configuration files or a postrm"
  echo "== apt-get purge: nothing to do, dpkg forgot $package at remove (no configuration files)"
fi
installed "$package" && fail "$package is still known to dpkg after the purge"
snapshot >"$work/purged"
left=$(changed "$work/before" "$work/purged")
[ -z "$left" ] || fail "apt-get purge left: $left"
echo "PASS: installed, played, removed and purged; nothing of $package is left"
