#!/usr/bin/env bash
# Regenerates the collection of problems offered under 問題集: ten per size preset,
# two at each level 1 to 5.
# A seed the generator cannot make a problem from in its time gives way to the next
# one of that level (seeds L, L + 5, L + 10, ... for level L), so the same generator
# always makes the same collection. Run it again whenever the generator or the
# levels change; the test of the collection reads each file's level from its name
# and grades the problem again.
set -euo pipefail
cd "$(dirname "$0")/.."
generate=${1:-build-rel/src/cli/perolanth-generate}
collection=data/collection
tries=4
mkdir -p "$collection"
rm -f "$collection"/perolanth-*.txt
# size:level:count
for entry in 10x10:1:2 10x10:2:2 10x10:3:2 10x10:4:2 10x10:5:2 \
             17x17:1:2 17x17:2:2 17x17:3:2 17x17:4:2 17x17:5:2 \
             31x45:1:2 31x45:2:2 31x45:3:2 31x45:4:2 31x45:5:2 \
             50x64:1:2 50x64:2:2 50x64:3:2 50x64:4:2 50x64:5:2; do
  IFS=: read -r size level count <<< "$entry"
  made=0
  for (( k = 0; k < count + tries && made < count; ++k )); do
    seed=$(( level + 5 * k ))
    if "$generate" --size "$size" --level "$level" --seed "$seed" --out "$collection" --time-limit 300; then
      made=$(( made + 1 ))
    fi
  done
  (( made == count )) || echo "make-collection: $size レベル $level は $made 問しか作れませんでした" >&2
done
