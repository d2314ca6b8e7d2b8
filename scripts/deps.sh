#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, when missing;
# any packages named as arguments too.
set -euo pipefail

packages=(
  build-essential cmake git pkg-config
  qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-svg-dev zlib1g-dev libgl-dev libxcb1-dev libxcb-ewmh-dev libxcb-xfixes0-dev libwayland-dev
  libwayland-bin wayland-protocols
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-utils xclip xdotool imagemagick strace jq
  openbox xfwm4 kwin-x11 kwin-style-breeze kwin-wayland mutter weston sway wayland-utils qt6-wayland
  fonts-liberation2 fonts-dejavu-core fonts-ipaexfont-gothic fonts-wqy-microhei kdegames-card-data-kf5
  qt6-l10n-tools qt6-translations-l10n
  at-spi2-core python3-pyatspi dbus dbus-x11 libglib2.0-bin orca
  desktop-file-utils appstream
  gettext
  xfce4-clipman copyq copyq-plugins wl-clipboard
)

missing=()
for p in "${packages[@]}" "$@"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
