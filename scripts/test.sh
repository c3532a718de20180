#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the Debian
# package, the test suite under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

# The presets make a warning fail the build (CMakePresets.json names the folders).
cmake --preset build
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
# The catalogues of translations up to date with the code, none with a text left untranslated.
bash scripts/translations.sh

# The Debian package from a Release build of the programs alone: built, linted,
# installed, run and removed.
bash scripts/package.sh
bash scripts/package-install-test.sh build-deb/perolanth_*.deb

cmake --preset build-asan
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

bash scripts/fuzz.sh 30

# Last, so that a line out of layout hides no test's answer: only the lines the last
# commit (or merge) touched are held to .clang-format.
bash scripts/format-check.sh
