#!/usr/bin/env bash
# End-to-end tests of what dxplay's wlroots backend takes from the user's
# desktop: the keyboard layout of the compositor (typed into foot, checked on
# disk), the clicks of capture and --pick on a layer-shell overlay, and the
# stop binding's lines. On a private headless sway with two outputs (one at
# scale 2). One group an invocation.
#   wlroots_desktop_test.sh GROUP DXPLAY
set -euo pipefail
group=$1
DXPLAY=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wayland_lib.sh"

# A foot on the primary output running CMD in $work; its pid in $last_pid.
start_foot() {  # app-id cmd
  swaymsg_ focus output HEADLESS-1
  start "$work/foot-$1.log" "${as_user[@]}" env HOME="$work" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-1 \
    LC_ALL=C.UTF-8 foot --app-id="$1" --title="$1" --working-directory="$work" sh -c "$2"
  wait_for 10 sh -c "$(printf '%q ' "${as_user[@]}") env XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-1 SWAYSOCK=$swaysock swaymsg -t get_tree | grep -q '\"app_id\": \"$1\"'" ||
    fail "foot $1 did not map: $(cat "$work/foot-$1.log")"
}

# --- the compositor's keyboard layout -------------------------------------------------

test_layout() {
  command -v foot >/dev/null || { echo "SKIP: no foot" >&2; exit "$x11_skip"; }
  start_sway
  swaymsg_ input type:keyboard xkb_layout de
  start_foot typed 'cat > typed.txt'
  sleep 0.3  # the shell's cat is reading
  # As on a German Windows: Shift+7 and Shift+0, AltGr (right Alt) with 8,
  # the key of ß, Q, 7 and +, then the keys of ä, ö, ü and ß; Enter and
  # Ctrl+D end cat.
  local shifted=() altgr=() code
  for code in 37 30; do shifted+=('KEY $10' "KEY \$$code PRESS" 'KEY $10 UP'); done
  for code in 38 DB 51 37 BB; do altgr+=('KEY $A5' "KEY \$$code PRESS" 'KEY $A5 UP'); done
  make_script "$work/de.dxs" "" "${shifted[@]}" "${altgr[@]}" 'KEY $DE PRESS' 'KEY $C0 PRESS' 'KEY $BA PRESS' \
    'KEY $DB PRESS' 'KEY $0D PRESS' 'KEY $11' 'KEY $44 PRESS' 'KEY $11 UP' ENDSCRIPT
  run_player run "$work/de.dxs" --quiet
  expect_status 0 "typing on the German map"
  wait_for 5 test -s "$work/typed.txt" || true
  local expected actual
  expected=$(printf '/=[\\@{~\303\244\303\266\303\274\303\237\n' | od -An -tx1)
  actual=$(od -An -tx1 "$work/typed.txt" 2>/dev/null || true)
  [ "$actual" = "$expected" ] || fail "foot got: $actual
expected: $expected"
}

"test_$group"
