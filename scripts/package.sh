#!/usr/bin/env bash
# Installs what is missing, builds the Debian package in build-deb (Release, without
# tests and benchmarks) and lints what it ships: lintian, the desktop entry and the
# AppStream metadata, all without the network. Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPEROLANTH_BENCH=OFF >/dev/null
cmake --build build-deb -j "$jobs"
rm -f build-deb/perolanth_*.deb
(cd build-deb && cpack -G DEB >/dev/null)
package=$(echo build-deb/perolanth_*.deb)

lintian --fail-on error,warning "$package"
shipped=$(mktemp -d)
trap 'rm -rf "$shipped"' EXIT
dpkg-deb -x "$package" "$shipped"
desktop-file-validate "$shipped"/usr/share/applications/*.desktop
appstreamcli validate-tree --no-net --strict "$shipped"
echo "$package"
