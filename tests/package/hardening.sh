#!/usr/bin/env bash
# Runs hardening-check on every ELF file the package ships (the program, the
# card library and any helper program beside them): PIE, the stack protector,
# full RELRO with BIND_NOW, and fortified calls.
#   hardening.sh [DEB]      (default: the one .deb in build/package/); the build
#                           log scripts/package.sh leaves beside it is read too
#
# Two results of hardening-check are taken with care:
#  - Control flow protection is not asked for: Debian 12's C library ships its
#    start files (crt1.o, crti.o, crtn.o) without the IBT/SHSTK note, so the
#    linker drops it from every program built there (/usr/bin/ls has none either).
#  - "Fortify: only unprotected functions found" means the program calls libc
#    functions that have checked forms, but in no call could the compiler know
#    the size of the target (memcpy and memmove in the containers' code), so none
#    is fortified. That alone passes only when the build log shows that every
#    compilation had -D_FORTIFY_SOURCE=2 or higher with optimisation on, which
#    is what fortifying needs from the build.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$here/lib.sh"

package_deb "${1:-}"
log=$(dirname "$deb")/build.log
install_missing devscripts
command -v hardening-check >/dev/null || fail "hardening-check is not installed (package devscripts)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"

# fortify_in_every_compilation: true when every compiler run in the build log
# that makes an object file ends up with fortify at level 2 or more and -O1 or
# more (the last -D/-U _FORTIFY_SOURCE and the last -O on the line count).
fortify_in_every_compilation() {
  [ -f "$log" ] || { echo "no build log $log beside the package" >&2; return 1; }
  awk '
    / -c / && / -o [^ ]*\.o( |$)/ && /(^|[ \/])(c\+\+|g\+\+|cc|gcc|clang\+\+|clang)( |$)/ {
      n++; fortify = 0; optimised = 0
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^-D_FORTIFY_SOURCE=[0-9]+$/) { split($i, v, "="); fortify = v[2] + 0 }
        else if ($i == "-U_FORTIFY_SOURCE") fortify = 0
        else if ($i ~ /^-O/) optimised = ($i != "-O0")
      }
      if (fortify < 2 || !optimised) { bad++; if (bad <= 5) print "  without fortify: " substr($0, 1, 300) > "/dev/stderr" }
    }
    END {
      if (n == 0) { print "  the build log shows no compilation" > "/dev/stderr"; exit 1 }
      printf "  the build log shows %d compilations, %d of them without fortify\n", n, bad
      exit bad > 0
    }' "$log"
}

mapfile -t elves < <(find "$work/root" -type f -exec sh -c 'head -c 4 "$1" | grep -q "^.ELF"' _ {} \; -print | LC_ALL=C sort)
[ ${#elves[@]} -gt 0 ] || fail "the package holds no ELF file"
failed=0
for elf in "${elves[@]}"; do
  name=${elf#"$work/root"}
  if report=$(hardening-check --nocfprotection "$elf" 2>&1); then
    echo "ok: $name"
    continue
  fi
  # Only the fortify line may have failed, and only in the way explained above.
  if hardening-check --nocfprotection --nofortify "$elf" >/dev/null 2>&1 \
    && grep -q 'Fortify Source functions: no, only unprotected functions found' <<<"$report"; then
    unprotected=$({ hardening-check -v --nocfprotection "$elf" 2>&1 || true; } | sed -n 's/^\s*unprotected: //p' | paste -sd' ')
    echo "ok: $name (no call the compiler could fortify; unprotected: $unprotected)"
    if ! fortify_in_every_compilation; then
      echo "FAIL: $name: fortify did not reach every compilation" >&2
      failed=1
    fi
    continue
  fi
  echo "FAIL: $name:" >&2
  echo "$report" >&2
  failed=1
done
[ "$failed" = 0 ] || fail "hardening-check found missing hardening"
echo "PASS: ${#elves[@]} ELF files hardened"
