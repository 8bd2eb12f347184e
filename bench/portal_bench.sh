#!/usr/bin/env bash
# dxplay's portal backend against the real xdg-desktop-portal frontend with
# the tests' own backend (tests/portal): lines a second of a tight script
# with input in it (calls that reach the backend), the reaction of a
# GETCOLOR poll loop to a change of the stream's colour, and the stop
# latency from `dxplay stop` to the run's end. Medians of RUNS runs.
#   portal_bench.sh DXPLAY [RUNS]
set -euo pipefail
if [ -z "${DX_PORTAL_BUS:-}" ]; then
  DX_PORTAL_BUS=1 exec dbus-run-session -- bash "$0" "$@" 2>/dev/null
fi
DXPLAY=$1
runs=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/portal/portal_lib.sh"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
now_us() { echo "${EPOCHREALTIME/./}"; }

start_desktop 320 200 BGRx ff336699 ff000000 grant

# Lines a second of LONG lines and of moves (each a call through the
# frontend to the backend), the session's start (an empty script) taken off.
tight() {  # file count line...
  local file=$1 count=$2
  shift 2
  local code=("LOOP $count") i
  for (( i = 0; i < 50; i++ )); do code+=("$@"); done
  code+=(ENDLOOP ENDSCRIPT)
  make_dxs "$file" "" "${code[@]}"
  echo $(( 2 + count * (50 * $# + 1) ))
}
wall_ms() {  # file
  local t0 t1
  t0=$(now_us); "$DXPLAY" run "$1" --backend portal --quiet >/dev/null 2>&1 || true; t1=$(now_us)
  echo $(( (t1 - t0) / 1000 ))
}
make_dxs "$work/empty.dxs" "" ENDSCRIPT
lines_long=$(tight "$work/long.dxs" 4000 "LONG a")
lines_move=$(tight "$work/move.dxs" 100 "MOUSE GO .100.100" "MOUSE GO .101.100")
base=$(for (( i = 0; i < runs; i++ )); do wall_ms "$work/empty.dxs"; done | median)
rate() {  # file lines
  local t
  t=$(for (( i = 0; i < runs; i++ )); do wall_ms "$1"; done | median)
  awk -v t="$t" -v b="$base" -v n="$2" 'BEGIN { printf "%.0f", n * 1000 / (t - b + 0.5) }'
}
long_rate=$(rate "$work/long.dxs" "$lines_long")
move_rate=$(rate "$work/move.dxs" "$lines_move")

# GETCOLOR reaction: a wait for black, the source switched, the run's end
# less a run that ends at once.
reaction=()
make_dxs "$work/wait.dxs" "L1=10,10" "LONG zero" "LONG now" REPEAT "GETCOLOR now 1" "UNTIL now zero" ENDSCRIPT
for (( i = 0; i < runs; i++ )); do
  restart_source 320 200 BGRx ff336699 ff000000
  : >"$calls"
  start "$work/player.out" "$DXPLAY" run "$work/wait.dxs" --backend portal --quiet
  player=$last_pid
  wait_for 10 grep -q '^RemoteDesktop.Start' "$calls"
  sleep 0.5
  t0=$(now_us); kill -USR2 "$source"
  wait_for 10 grep -q '^Session.Close' "$calls"; t1=$(now_us)
  wait "$player" || true
  reaction+=("$(( (t1 - t0) / 1000 ))")
done

# Stop latency: dxplay stop during a DELAY, to the session's close.
stop=()
make_dxs "$work/delay.dxs" "" "MOUSE GO .1.1" "DELAY 100000"
for (( i = 0; i < runs; i++ )); do
  : >"$calls"
  start "$work/player.out" "$DXPLAY" run "$work/delay.dxs" --backend portal --quiet
  player=$last_pid
  wait_for 10 grep -q NotifyPointerMotionAbsolute "$calls"
  t0=$(now_us); kill -USR1 "$player"
  wait "$player" || true; t1=$(now_us)
  stop+=("$(( (t1 - t0) / 1000 ))")
done

echo "machine: $(nproc) cores, load average $(cut -d" " -f1-3 /proc/loadavg)"
echo "portal: session start ${base} ms; LONG lines ${long_rate} lines/s; moves ${move_rate} lines/s;" \
  "GETCOLOR reaction $(printf '%s\n' "${reaction[@]}" | median) ms (source at 30 frames/s, to the session's close);" \
  "stop latency $(printf '%s\n' "${stop[@]}" | median) ms (the stop signal to the end of the process)"
