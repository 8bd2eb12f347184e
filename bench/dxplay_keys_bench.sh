#!/usr/bin/env bash
# KEY lines per second of one or more dxplay builds on a private Xvfb, their
# runs taken in turns so that each sees the same load: a loop of KEY $41
# PRESS, each line a press and a release, by keyboard layout. Medians over
# RUNS, by the wall clock and (in parentheses) by the CPU time of the
# process, which a loaded machine does not inflate.
# Usage: bench/dxplay_keys_bench.sh BUILD_DIR [RUNS] [DXPLAY...]
#   (a build without sanitizers; further dxplay binaries to compare with it)
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
runs=${2:-5}
shift $(( $# > 1 ? 2 : 1 ))
here=$(cd "$(dirname "$0")" && pwd)
players=("$build/tools/dxplay/dxplay" "$@")
. "$here/../tests/x11/x11_lib.sh"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
times_of() {  # cmd...: its wall seconds and its CPU seconds (user + system)
  local TIMEFORMAT='%R %U %S'
  { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%s %.3f\n", $1, $2 + $3 }'
}

echo "machine: $(nproc) cores, load average $(cut -d" " -f1-3 /proc/loadavg)"
start_xvfb
start "$work/xev.log" xev -geometry 1024x768+0+0 -name DxBench  # something to receive the input
count=5000
lines_run=$(( count + 2 ))
make_dxs "$work/keys.dxs" "" "LOOP $count" 'KEY $41 PRESS' ENDLOOP ENDSCRIPT

echo "KEY \$41 PRESS lines per second, median of $runs (by wall clock (by CPU time)):"
for layout in us de us,de; do
  setxkbmap -layout "$layout"
  for p in "${players[@]}"; do "$p" run "$work/keys.dxs" --quiet >/dev/null 2>&1 || fail "$p ended with status $?"; done
  for (( i = 0; i < runs; i++ )); do
    for j in "${!players[@]}"; do times_of "${players[$j]}" run "$work/keys.dxs" --quiet >>"$work/times.$j"; done
  done
  for j in "${!players[@]}"; do
    printf '  %-10s %-48s %8.0f (%.0f)\n' "$layout" "${players[$j]}" \
      "$(awk '{ print $1 }' "$work/times.$j" | median | awk -v n="$lines_run" '{ print n / $1 }')" \
      "$(awk '{ print $2 }' "$work/times.$j" | median | awk -v n="$lines_run" '{ print n / $1 }')"
    rm -f "$work/times.$j"
  done
done
