#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the application need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libqt6svg6
  fonts-ipafont-gothic qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libcadical-dev
  clang clang-format libclang-rt-14-dev
  xvfb xauth openbox
  scdoc lintian desktop-file-utils appstream dpkg-dev file bash-completion
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
