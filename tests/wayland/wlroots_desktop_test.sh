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

# --- capture --location and --pick on the overlay ---------------------------------------

# A coordinate as the script file writes it ($hex, $-hex, $+hex) in decimal.
decimal_of() {  # text
  local v=${1#\$} sign=
  case $v in -*) sign=-; v=${v#-} ;; +*) v=${v#+} ;; esac
  echo "$sign$(( 16#$v ))"
}

# The location slot N of a script file as "x,y" in decimal.
slot_of() {  # file n
  local line
  line=$(grep -a "^$(printf %02d "$2"): " "$1" | tr -d '\r') || return 0
  line=${line#*: }
  echo "$(decimal_of "${line%,*}"),$(decimal_of "${line#*,}")"
}

# Starts dxplay in the background on a terminal of its own (script), so that
# it prompts, and waits for the prompt, which comes once the overlay is
# shown; its pid in $player.
start_overlay() {  # prompt args...
  local prompt=$1 command
  shift
  command=$(printf '%q ' "$(unprivileged_dxplay)" "$@")
  start "$work/player.out" "${as_user[@]}" env -u DISPLAY HOME="$work" XDG_RUNTIME_DIR="$runtime" \
    WAYLAND_DISPLAY=wayland-1 LANG=C script -qefc "$command" /dev/null
  player=$last_pid
  wait_for 5 grep -q "$prompt" "$work/player.out" || fail "no overlay: $(cat "$work/player.out")"
}

# A capture in the background, clicked by a run that plays the user: its
# click at the layout point X,Y must reach the overlay, not the window.
capture_click() {  # file slot x y [options...]
  local file=$1 slot=$2 x=$3 y=$4
  shift 4
  chmod 666 "$file"
  start_overlay "click the position" capture "$file" --location "$slot" "$@"
  local capture=$player
  make_script "$work/user.dxs" "" "MOUSE GO .$x.$y" "MOUSE LC" ENDSCRIPT
  run_player run "$work/user.dxs" --quiet
  expect_status 0 "the user's click at $x,$y"
  player=$capture
  finish_dxplay "capture at $x,$y"
}

test_capture() {
  start_sway
  start_wev HEADLESS-2 "$work/wev2.log"
  start_wev HEADLESS-1 "$work/wev1.log"
  local layout_x layout_y options slot wev at before
  # A point on the primary, one on the scale-2 output (its logical pixels),
  # and the primary from the scaled output's view (negative x).
  while read -r layout_x layout_y options slot wev at; do
    make_script "$work/c.dxs" "" "MOUSE GO 3" "MOUSE LC" ENDSCRIPT
    before=$(wc -l <"$work/$wev")
    [ "$options" != . ] || options=
    capture_click "$work/c.dxs" 3 "$layout_x" "$layout_y" ${options/#-*/--output ${options#-}}
    expect_status 0 "capture at $layout_x,$layout_y"
    [ "$(slot_of "$work/c.dxs" 3)" = "$slot" ] || fail "capture at $layout_x,$layout_y stored $(slot_of "$work/c.dxs" 3), not $slot"
    [ -z "$(events_after "$work/$wev" "$before" | grep '^button')" ] ||
      fail "the captured click reached the window: $(events_after "$work/$wev" "$before")"
    before=$(wc -l <"$work/$wev")
    run_player run "$work/c.dxs" --quiet ${options/#-*/--output ${options#-}}
    expect_status 0 "the captured point played"
    wait_for 5 grep -q "button" <(events_after "$work/$wev" "$before") || true
    [ "$(events_after "$work/$wev" "$before" | awk '$1 == "motion" { at = $2 } $1 == "button" && $3 == 1 { print at; exit }')" = "$at" ] ||
      fail "the captured point $slot did not land at $at: $(events_after "$work/$wev" "$before")"
  done <<'END'
100 200 . 100,200 wev1.log 100,200
1500 300 . 1500,300 wev2.log 220,300
1791 383 . 1791,383 wev2.log 511,383
10 5 -HEADLESS-2 -1270,5 wev1.log 10,5
END
  # Escape cancels: status 8, the file untouched.
  make_script "$work/e.dxs" "L3=1,2" ENDSCRIPT
  cp "$work/e.dxs" "$work/e.orig"
  chmod 666 "$work/e.dxs"
  start_overlay "click the position" capture "$work/e.dxs" --location 3
  local capture=$player
  make_script "$work/esc.dxs" "" 'KEY $1B PRESS' ENDSCRIPT
  run_player run "$work/esc.dxs" --quiet
  player=$capture
  finish_dxplay "Escape"
  sed -i 's/\r$//' "$work/err"  # the terminal's line ends
  expect_status 8 "Escape"
  expect_stderr "dxplay: cancelled with Escape: nothing was written" "Escape"
  cmp -s "$work/e.dxs" "$work/e.orig" || fail "Escape changed the file"
  # Keys on the German map, read as a German Windows reads them: the key
  # right of T is Z, Shift is 10, F5 is 74, the key of ß is DB.
  swaymsg_ input type:keyboard xkb_layout de
  local code stored
  while read -r code stored; do
    make_script "$work/k.dxs" "" ENDSCRIPT
    chmod 666 "$work/k.dxs"
    start_overlay "press the key" capture "$work/k.dxs" --key 5
    local capture=$player
    make_script "$work/press.dxs" "" "KEY \$$code PRESS" ENDSCRIPT
    run_player run "$work/press.dxs" --quiet
    expect_status 0 "the user's key $code"
    player=$capture
    finish_dxplay "capture --key of $code"
    expect_status 0 "capture --key of $code"
    tr -d '\r' <"$work/k.dxs" | grep -qxF "05: \$$stored" || fail "capture --key of $code stored: $(grep -a '^05:' "$work/k.dxs")"
  done <<'END'
5A 5A
10 10
74 74
DB DB
END
}

focused_app() { in_session swaymsg -t get_tree | awk '/"focused": true/ { f = 1 } f && /"app_id"/ { print; exit }'; }

# --pick with the user's click at X,Y plays in the window whose app id is APP.
expect_pick() {  # x y app
  make_script "$work/nothing.dxs" "" ENDSCRIPT
  start_overlay "click into the window" run "$work/nothing.dxs" --pick
  local picker=$player
  make_script "$work/user.dxs" "" "MOUSE GO .$1.$2" "MOUSE LC" ENDSCRIPT
  run_player run "$work/user.dxs" --quiet
  expect_status 0 "the user's click at $1,$2"
  player=$picker
  finish_dxplay "--pick at $1,$2"
  expect_status 0 "--pick at $1,$2"
  [[ $(focused_app) == *"\"$3\""* ]] || fail "--pick at $1,$2 played in $(focused_app), not $3"
}

test_pick() {
  command -v foot >/dev/null || { echo "SKIP: no foot" >&2; exit "$x11_skip"; }
  start_sway 'for_window [app_id="dxfoot"] move container to workspace 2'
  start "$work/foot.log" "${as_user[@]}" env HOME="$work" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-1 \
    foot --app-id=dxfoot --title=DxShell sleep 600
  start_wev HEADLESS-1 "$work/wev1.log"
  # From wev to foot on the scale-2 output, and back.
  expect_pick 1500 200 dxfoot
  expect_pick 100 100 wev
}

"test_$group"
