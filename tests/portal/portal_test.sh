#!/usr/bin/env bash
# End-to-end tests of dxplay's portal backend against the real
# xdg-desktop-portal frontend with a backend of the tests' own, on a private
# session bus. One group of scenarios an invocation.
#   portal_test.sh GROUP DXPLAY
set -euo pipefail
if [ -z "${DX_PORTAL_BUS:-}" ] && command -v dbus-run-session >/dev/null; then
  DX_PORTAL_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
group=$1
DXPLAY=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/portal_lib.sh"

expect_calls() {  # expected what
  local actual
  wait_for 5 test "$(calls_after_start | grep -c .)" -ge "$(grep -c . <<<"$1")" || true
  actual=$(calls_after_start)
  [ "$actual" = "$1" ] || fail "$2: the backend received:
$actual
expected:
$1"
}

# --- clicks and keys as the right calls, the stream's edges, a point outside ---------

test_input() {
  start_desktop 640 480 BGRx ff336699 ff336699 grant
  # Corners of the stream, Shift held around H, a key and a button left
  # down that the end releases, latest first.
  make_dxs "$work/input.dxs" "L1=639,479" \
    "MOUSE GO .0.0" "MOUSE LC" "MOUSE GO 1" "MOUSE RC" \
    'KEY $10' 'KEY $48 PRESS' 'KEY $10 UP' 'KEY $41' "MOUSE GO .320.240" "MOUSE LD" ENDSCRIPT
  run_dxplay run "$work/input.dxs" --backend portal --quiet
  expect_status 0 "input"
  expect_calls "NotifyPointerMotionAbsolute N 0 0
NotifyPointerButton 272 1
NotifyPointerButton 272 0
NotifyPointerMotionAbsolute N 639 479
NotifyPointerButton 273 1
NotifyPointerButton 273 0
NotifyKeyboardKeycode 42 1
NotifyKeyboardKeycode 35 1
NotifyKeyboardKeycode 35 0
NotifyKeyboardKeycode 42 0
NotifyKeyboardKeycode 30 1
NotifyPointerMotionAbsolute N 320 240
NotifyPointerButton 272 1
NotifyPointerButton 272 0
NotifyKeyboardKeycode 30 0
Session.Close" "input"
  grep -qx 'RemoteDesktop.SelectDevices types=3' "$calls" || fail "input: devices not asked for: $(cat "$calls")"
  grep -qx 'ScreenCast.SelectSources cursor_mode=1 multiple=False types=1' "$calls" ||
    fail "input: sources not asked for: $(cat "$calls")"
  expect_all_released "input"

  # A point right of the stream is refused at its line, before anything is sent.
  : >"$calls"
  make_dxs "$work/outside.dxs" "" "MOUSE GO .640.0" "MOUSE LC"
  run_dxplay run "$work/outside.dxs" --backend portal --quiet
  expect_status 1 "outside"
  expect_stderr "$work/outside.dxs:13: the point 640,0 lies outside the monitor the portal shares (640x480 from its top-left): the portal reaches only that monitor." "outside"
  expect_calls "Session.Close" "outside"
}

# --- GETCOLOR reads the stream's colour; a pixel wait ends when it changes -------------

test_pixels() {
  start_desktop 320 200 RGBx ff336699 ff000000 grant
  # Two corners of the stream read alike, that colour is neither black (0)
  # nor the off-screen colour of a point right of the stream.
  make_dxs "$work/values.dxs" "L1=0,0 L2=319,199 L3=320,0" "LONG zero" "LONG a" "LONG b" "LONG off" \
    "GETCOLOR a 1" "GETCOLOR b 2" "GETCOLOR off 3" REPEAT "UNTIL a b" REPEAT "UNTILNE a zero" REPEAT "UNTILNE a off" \
    REPEAT "UNTILNE zero off" "MOUSE GO .1.1" ENDSCRIPT
  DX_TIMEOUT=5 run_dxplay run "$work/values.dxs" --backend portal --quiet
  expect_status 0 "colour values"
  expect_calls "NotifyPointerMotionAbsolute N 1 1
Session.Close" "colour values"

  # A wait for black ends once the source turns black, and not before.
  restart_source 320 200 BGRx ff336699 ff000000
  : >"$calls"
  make_dxs "$work/wait.dxs" "L1=10,10" "LONG zero" "LONG now" REPEAT "GETCOLOR now 1" "UNTIL now zero" "MOUSE GO .5.5" ENDSCRIPT
  start "$work/player.out" "$DXPLAY" run "$work/wait.dxs" --backend portal --quiet
  player=$last_pid
  wait_for 5 grep -q '^RemoteDesktop.Start' "$calls" || fail "wait: no session"
  sleep 0.5
  ! gone "$player" || fail "wait: ended before the colour changed: $(cat "$work/player.out")"
  kill -USR2 "$source"
  finish_dxplay "wait"
  expect_status 0 "wait"
  expect_calls "NotifyPointerMotionAbsolute N 5 5
Session.Close" "wait"
}

# --- a refused or cancelled permission ends the run with its message -------------------

test_refused() {
  local answer message
  for answer in refuse cancel; do
    start_desktop 64 64 BGRx ff000000 ff000000 "$answer"
    make_dxs "$work/refused.dxs" "" "MOUSE GO .1.1" "MOUSE LC"
    run_dxplay run "$work/refused.dxs" --backend portal --quiet
    expect_status 9 "$answer"
    message="dxplay: the desktop refused the permission to control it: nothing was played"
    [ "$answer" = refuse ] ||
      message="dxplay: the permission to control the desktop was not given (the dialog was cancelled): nothing was played"
    expect_stderr "$message" "$answer"
    grep -q Notify "$calls" && fail "$answer: input was sent: $(cat "$calls")"
    cleanup_started
  done
}

# --- the session closed by the desktop ends the run, releases sent first ----------------

test_closed() {
  start_desktop 64 64 BGRx ff000000 ff000000 grant
  make_dxs "$work/closed.dxs" "" 'KEY $41' "MOUSE GO .1.1" "MOUSE LD" "DELAY 20000"
  start "$work/player.out" "$DXPLAY" run "$work/closed.dxs" --backend portal --quiet
  player=$last_pid
  wait_for 10 grep -q 'NotifyPointerButton 272 1' "$calls" || fail "closed: the run did not start: $(cat "$work/player.out")"
  kill -USR1 "$backend"
  finish_dxplay "closed"
  expect_status 3 "closed"
  expect_stderr "dxplay: the desktop closed the remote-control session during the run" "closed"
  expect_all_released "closed"

  # Ctrl+C and dxplay stop: what the run holds is released before the
  # session closes, each end with its own status.
  local how expected
  for how in INT stop; do
    : >"$calls"
    start "$work/player.out" "$DXPLAY" run "$work/closed.dxs" --backend portal --quiet
    player=$last_pid
    wait_for 10 grep -q 'NotifyPointerButton 272 1' "$calls" || fail "$how: the run did not start"
    if [ "$how" = INT ]; then kill -INT "$player"; expected=130; else "$DXPLAY" stop >/dev/null; expected=5; fi
    finish_dxplay "$how"
    expect_status "$expected" "$how"
    expect_calls "NotifyKeyboardKeycode 30 1
NotifyPointerMotionAbsolute N 1 1
NotifyPointerButton 272 1
NotifyPointerButton 272 0
NotifyKeyboardKeycode 30 0
Session.Close" "$how"
  done
}

# --- what the portal cannot do, and doctor ----------------------------------------------

test_refusals() {
  start_desktop 64 64 BGRx ff000000 ff000000 grant
  make_dxs "$work/any.dxs" "" "MOUSE GO .1.1"
  run_dxplay run "$work/any.dxs" --backend portal --window-name x
  expect_status 4 "--window-name"
  expect_stderr "dxplay: the portal gives no client the list of windows, nor a way to raise one (GNOME, KDE): bring the window to the front yourself and run without --window, --window-name or --pick" "--window-name"
  run_dxplay windows --backend portal
  expect_status 3 "windows"
  run_dxplay capture "$work/any.dxs" --location 1 --backend portal
  expect_status 1 "capture"
  run_dxplay doctor --backend portal
  expect_status 0 "doctor"
  grep -qx "portal: RemoteDesktop version 1, ScreenCast version [0-9]*" "$work/out" || fail "doctor: $(cat "$work/out")"
  grep -q "^windows: no" "$work/out" || fail "doctor windows: $(cat "$work/out")"
}

cleanup_started() {
  local i
  for (( i = ${#started[@]} - 1; i >= 0; i-- )); do stop_process "${started[i]}"; done
  started=()
  rm -rf "$runtime"/pipewire-0*
}

"test_$group"
echo "PASS: portal.$group"
