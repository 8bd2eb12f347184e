# Shared pieces of the portal end-to-end tests: on the private session bus
# of dbus-run-session, pipewire and wireplumber, a PipeWire node of a known
# colour (colour_source.py), the test backend (test_backend.py) that logs
# every call the real xdg-desktop-portal frontend forwards to it, and the
# frontend itself, made to pick that backend by a .portal file of the
# tests' own. dbus-monitor logs what dxplay itself sends, so that calls the
# frontend refuses (after a session closed) are seen too.
#
# Everything started here is stopped on exit.

here_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here_lib/../x11/x11_lib.sh"

frontend=/usr/libexec/xdg-desktop-portal
py=/usr/bin/python3  # the system's, which has gi
for tool in "$frontend" pipewire wireplumber dbus-run-session dbus-monitor pw-dump gst-launch-1.0; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: the portal tests need $tool" >&2
    exit "$x11_skip"
  fi
done
if ! "$py" -c 'import gi; gi.require_version("Gst", "1.0")' 2>/dev/null; then
  echo "SKIP: the portal tests need python3-gi and gir1.2-gstreamer-1.0" >&2
  exit "$x11_skip"
fi

runtime=$work/runtime
mkdir -m 700 "$runtime" "$work/portals"
cp "$here_lib/dxtest.portal" "$work/portals/"
export XDG_RUNTIME_DIR=$runtime HOME=$work LANG=C
calls=$work/calls.log
sent=$work/sent.log

node_id() {  # name
  pw-dump 2>/dev/null | "$py" -c '
import json, sys
for o in json.load(sys.stdin):
    if o.get("info", {}).get("props", {}).get("node.name") == sys.argv[1]: print(o["id"])' "$1"
}

portal_up() { gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner \
  org.freedesktop.portal.Desktop 2>/dev/null | grep -q true; }

# The colour source anew (gst's pipewiresink serves one reader only).
restart_source() {  # width height format argb argb_after
  stop_process "$source"
  wait_for 5 eval '[ -z "$(node_id dxtest-screen)" ]' || true
  start "$work/source.log" "$py" "$here_lib/colour_source.py" "$@"
  source=$last_pid
  wait_for 10 eval '[ -n "$(node_id dxtest-screen)" ]' || fail "no stream node: $(cat "$work/source.log")"
}

# Starts the desktop: a stream of WIDTHxHEIGHT in FORMAT of colour ARGB
# (SIGUSR2 to $source switches it to ARGB_AFTER), the backend answering
# Start with ANSWER (grant, cancel, refuse).
start_desktop() {  # width height format argb argb_after answer
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus"
  start "$work/pipewire.log" pipewire
  wait_for 10 test -S "$runtime/pipewire-0" || fail "pipewire did not start: $(cat "$work/pipewire.log")"
  start "$work/wireplumber.log" wireplumber
  start "$work/source.log" "$py" "$here_lib/colour_source.py" "$1" "$2" "$3" "$4" "$5"
  source=$last_pid
  wait_for 10 eval '[ -n "$(node_id dxtest-screen)" ]' || fail "no stream node: $(cat "$work/source.log")"
  : >"$calls"
  start "$work/backend.log" "$py" "$here_lib/test_backend.py" "$calls" dxtest-screen "$1" "$2" "$6"
  backend=$last_pid
  wait_for 10 grep -q '^ready$' "$calls" || fail "the test backend did not start: $(cat "$work/backend.log")"
  start "$sent" stdbuf -oL dbus-monitor --session "type='method_call',interface='org.freedesktop.portal.RemoteDesktop'"
  start "$work/frontend.log" env XDG_DESKTOP_PORTAL_DIR="$work/portals" XDG_CURRENT_DESKTOP=dxtest "$frontend"
  wait_for 10 portal_up || fail "the portal frontend did not start: $(cat "$work/frontend.log")"
}

# The calls the backend received after its Start, one a line, the node id as N.
calls_after_start() {
  awk -v node="$(node_id dxtest-screen)" 'started { sub(" " node " ", " N "); print } /^RemoteDesktop.Start/ { started = 1 }' "$calls"
}

# The button and key calls dxplay sent, as "Button CODE STATE" / "Key CODE STATE".
sent_presses() {
  awk '/member=NotifyPointerButton/ { kind = "Button"; n = 0; next }
       /member=NotifyKeyboardKeycode/ { kind = "Key"; n = 0; next }
       /member=/ { kind = ""; next }
       kind != "" && /int32|uint32/ { v[++n] = $2; if (n == 2) { print kind, v[1], v[2]; kind = "" } }' "$sent"
}

# Every press dxplay sent has its release, the last word of each line.
expect_all_released() {  # what
  local open
  open=$(sent_presses | awk '{ n[$1 " " $2] += ($3 == 1 ? 1 : -1) } END { for (k in n) if (n[k]) print k }')
  [ -z "$open" ] || fail "$1: still held: $open"
}

