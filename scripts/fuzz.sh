#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds
# (default 60) on its seed corpus. Any crash, sanitizer report, leak or hang fails
# the run; the input that caused it is kept in build-fuzz/artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset build-fuzz -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-fuzz -j "$(nproc)"
# The build aborts on every sanitizer report; these make sure a report is printed in
# full and nothing is let through at run time either.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
shopt -s nullglob
for target in build-fuzz/*_fuzzer; do
  name=$(basename "$target")
  corpus=build-fuzz/corpus/$name
  artifacts=build-fuzz/artifacts/$name/
  mkdir -p "$corpus" "$artifacts"
  seeds=fuzz/seeds/${name%_fuzzer}
  inputs=("$corpus")
  if [ -d "$seeds" ]; then inputs+=("$seeds"); fi
  echo "== $name for ${seconds}s"
  # A single input running longer than 10 s counts as a hang.
  if ! "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$artifacts" "${inputs[@]}"; then
    echo "$name failed; the input is kept in $artifacts" >&2
    exit 1
  fi
done
