#!/usr/bin/env bash
# Regenerates the engine's benchmark corpus: generated problems at every size preset
# and level (three seeds each; a level the generator cannot reach in its time is left
# out), and the same rooms with only Ｓ and Ｇ kept.
set -euo pipefail
cd "$(dirname "$0")/.."
generate=${1:-build-rel/src/cli/perolanth-generate}
corpus=bench/engine/corpus
mkdir -p "$corpus"
for size in 10x10 17x17 31x45 50x64; do
  for level in 1 2 3 4 5; do
    "$generate" --size "$size" --level "$level" --seed 1 --count 3 --out "$corpus" --force --time-limit 300 || true
  done
done
# Only Ｓ and Ｇ: every ○ (3) and △ (4) of the drawing becomes a blank; the size line stays.
for file in "$corpus"/perolanth-*-L3-s1.txt; do
  name=$(basename "$file" .txt)
  out="$corpus/${name%-L3-s1}-only-SG.txt"
  { head -n 1 "$file"; tail -n +2 "$file" | tr '34' '  '; } > "$out"
done
