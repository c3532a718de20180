#!/usr/bin/env bash
# Start-up to the first drawn board, against the floor: a minimal Qt Widgets
# program opening one maximised window. Both are launched alternately, each prints
# the milliseconds from its launch to its first paint; the medians and their ratio
# are reported.
# Usage: scripts/startup-bench.sh [runs] [xvfb|offscreen]   (default: 21 xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
platform=${2:-xvfb}
out=build/startup

if [ "$platform" != inside ]; then
  cmake --build build --target startup_floor startup_perolanth >/dev/null
  mkdir -p "$out"
  case "$platform" in
    xvfb) exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$runs" inside ;;
    offscreen) QT_QPA_PLATFORM=offscreen exec "$0" "$runs" inside ;;
    *) echo "platform: xvfb or offscreen" >&2; exit 2 ;;
  esac
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
: >"$out/floor.txt"
: >"$out/perolanth.txt"
for ((k = 0; k < runs; k++)); do
  build/startup_floor "$(date +%s%N)" >>"$out/floor.txt"
  build/startup_perolanth "$(date +%s%N)" >>"$out/perolanth.txt"
done
floor=$(median <"$out/floor.txt")
app=$(median <"$out/perolanth.txt")
echo "platform ${QT_QPA_PLATFORM:-xcb}, $runs runs each, median ms from launch to first paint"
echo "floor (one maximised window): $floor"
echo "perolanth (sample board drawn): $app"
awk -v a="$app" -v f="$floor" 'BEGIN { printf "ratio: %.2f\n", a / f }'
