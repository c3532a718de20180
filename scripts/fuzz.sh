#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds
# (default 60) on its seed corpus. Any crash, sanitizer report, leak or hang fails
# the run; the input that caused it is kept in build-fuzz/artifacts/<target>/.
#
#   scripts/fuzz.sh [--long] [SECONDS] [TARGET...]
#
# The short run (CI's) starts from the small seeds of fuzz/seeds, which keep every
# input small and the runs fast. --long adds the large ones of fuzz/seeds-large (the
# largest board, long move lists, a long record book) and keeps its corpus apart, so
# that a later short run does not inherit its large inputs. TARGET names such as
# saved_game run those fuzzers only.
set -euo pipefail
cd "$(dirname "$0")/.."
long=false
if [ "${1:-}" = --long ]; then
  long=true
  shift
fi
seconds=${1:-60}
shift || true
cmake --preset build-fuzz
cmake --build build-fuzz -j "$(nproc)"
# The build aborts on every sanitizer report; these make sure a report is printed in
# full and nothing is let through at run time either.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
shopt -s nullglob
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for target in build-fuzz/*_fuzzer; do targets+=("$(basename "${target%_fuzzer}")"); done
fi
for short in "${targets[@]}"; do
  name=${short}_fuzzer
  target=build-fuzz/$name
  if $long; then corpus=build-fuzz/corpus-long/$name; else corpus=build-fuzz/corpus/$name; fi
  artifacts=build-fuzz/artifacts/$name/
  mkdir -p "$corpus" "$artifacts"
  inputs=("$corpus")
  if [ -d "fuzz/seeds/$short" ]; then inputs+=("fuzz/seeds/$short"); fi
  if $long && [ -d "fuzz/seeds-large/$short" ]; then inputs+=("fuzz/seeds-large/$short"); fi
  echo "== $name for ${seconds}s"
  # A single input running longer than 10 s counts as a hang.
  if ! "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$artifacts" "${inputs[@]}"; then
    echo "$name failed; the input is kept in $artifacts" >&2
    exit 1
  fi
done
