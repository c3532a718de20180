#!/usr/bin/env bash
# Start-up to the first drawn board, and the memory held then, against two
# references: a minimal Qt Widgets program opening one maximised window, and the
# same window showing one Japanese label. The three are launched in turn, each
# prints the milliseconds from its launch to its first paint and its resident
# memory; the medians are reported, and the median of the ratios taken pair by pair
# (each run of the application against the label run next to it).
# Then the exit: the milliseconds from a click on 終了 to the end of the process,
# with the board just drawn and again after 検査 and ヒント have run, under a window
# manager when one is installed (openbox, as on a desktop).
# Usage: scripts/startup-bench.sh [runs] [xvfb|offscreen] [build folder]   (default: 21 xvfb build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
platform=${2:-xvfb}
build=${3:-build}
out=$build/startup

if [ "$platform" != inside ]; then
  cmake --build "$build" --target startup_floor startup_label startup_perolanth exit_perolanth >/dev/null
  mkdir -p "$out"
  case "$platform" in
    xvfb) exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$runs" inside "$build" ;;
    offscreen) QT_QPA_PLATFORM=offscreen exec "$0" "$runs" inside "$build" ;;
    *) echo "platform: xvfb or offscreen" >&2; exit 2 ;;
  esac
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for name in floor label perolanth; do : >"$out/$name.txt"; done
for ((k = 0; k < runs; k++)); do
  for name in floor label perolanth; do "$build/startup_$name" "$(date +%s%N)" >>"$out/$name.txt"; done
done
column() { awk -v c="$1" '{ print $c }' "$out/$2.txt" | median; }
ratios() { paste "$out/perolanth.txt" "$out/label.txt" | awk -v c="$1" -v d="$(($1 + 2))" '{ printf "%.3f\n", $c / $d }' | median; }
echo "platform ${QT_QPA_PLATFORM:-xcb}, $runs runs each, medians"
printf '%-36s %8s %10s\n' "" "ms" "memory kB"
printf '%-36s %8s %10s\n' "floor (one maximised window)" "$(column 1 floor)" "$(column 2 floor)"
printf '%-36s %8s %10s\n' "reference (one Japanese label)" "$(column 1 label)" "$(column 2 label)"
printf '%-36s %8s %10s\n' "perolanth (sample board drawn)" "$(column 1 perolanth)" "$(column 2 perolanth)"
echo "perolanth / reference, pair by pair: time $(ratios 1), memory $(ratios 2)"

# The program prints the real-time clock at its click; the process has ended when
# its output closes.
exit_ms() {
  local click
  click=$("$build/exit_perolanth" "$@" 2>/dev/null | tail -1)
  echo $((($(date +%s%N) - click) / 1000000))
}
manager=
manager_name=none
if [ "${QT_QPA_PLATFORM:-xcb}" = xcb ] && command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  manager=$!
  manager_name=openbox
  sleep 1
fi
: >"$out/exit.txt"
: >"$out/exit-tools.txt"
for ((k = 0; k < runs; k++)); do
  exit_ms >>"$out/exit.txt"
  exit_ms tools >>"$out/exit-tools.txt"
done
[ -n "$manager" ] && kill "$manager"
echo "exit, 終了 to the end of the process, medians (window manager: $manager_name)"
printf '%-36s %8s\n' "board drawn" "$(median <"$out/exit.txt")"
printf '%-36s %8s\n' "after 検査 and ヒント" "$(median <"$out/exit-tools.txt")"
