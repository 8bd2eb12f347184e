#!/usr/bin/env python3
"""A RemoteDesktop and ScreenCast portal backend of the tests' own, for the
real xdg-desktop-portal frontend: it grants or refuses Start as told, logs
every call with its values to a file (one call a line), answers with one
monitor stream of the given PipeWire node and size, and closes its sessions
when it receives SIGUSR1.

  test_backend.py LOG NODE WIDTH HEIGHT [grant|refuse|cancel]
"""
import json
import signal
import subprocess
import sys

from gi.repository import Gio, GLib

BUS_NAME = "org.freedesktop.impl.portal.desktop.dxtest"
IMPL_PATH = "/org/freedesktop/portal/desktop"

INTERFACES = """
<node>
  <interface name="org.freedesktop.impl.portal.RemoteDesktop">
    <method name="CreateSession">
      <arg type="o" direction="in"/><arg type="o" direction="in"/><arg type="s" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="u" direction="out"/><arg type="a{sv}" direction="out"/>
    </method>
    <method name="SelectDevices">
      <arg type="o" direction="in"/><arg type="o" direction="in"/><arg type="s" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="u" direction="out"/><arg type="a{sv}" direction="out"/>
    </method>
    <method name="Start">
      <arg type="o" direction="in"/><arg type="o" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="a{sv}" direction="in"/>
      <arg type="u" direction="out"/><arg type="a{sv}" direction="out"/>
    </method>
    <method name="NotifyPointerMotion">
      <arg type="o" direction="in"/><arg type="a{sv}" direction="in"/><arg type="d" direction="in"/><arg type="d" direction="in"/>
    </method>
    <method name="NotifyPointerMotionAbsolute">
      <arg type="o" direction="in"/><arg type="a{sv}" direction="in"/><arg type="u" direction="in"/>
      <arg type="d" direction="in"/><arg type="d" direction="in"/>
    </method>
    <method name="NotifyPointerButton">
      <arg type="o" direction="in"/><arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="in"/>
    </method>
    <method name="NotifyPointerAxis">
      <arg type="o" direction="in"/><arg type="a{sv}" direction="in"/><arg type="d" direction="in"/><arg type="d" direction="in"/>
    </method>
    <method name="NotifyPointerAxisDiscrete">
      <arg type="o" direction="in"/><arg type="a{sv}" direction="in"/><arg type="u" direction="in"/><arg type="i" direction="in"/>
    </method>
    <method name="NotifyKeyboardKeycode">
      <arg type="o" direction="in"/><arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="in"/>
    </method>
    <method name="NotifyKeyboardKeysym">
      <arg type="o" direction="in"/><arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="in"/>
    </method>
    <property name="AvailableDeviceTypes" type="u" access="read"/>
    <property name="version" type="u" access="read"/>
  </interface>
  <interface name="org.freedesktop.impl.portal.ScreenCast">
    <method name="CreateSession">
      <arg type="o" direction="in"/><arg type="o" direction="in"/><arg type="s" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="u" direction="out"/><arg type="a{sv}" direction="out"/>
    </method>
    <method name="SelectSources">
      <arg type="o" direction="in"/><arg type="o" direction="in"/><arg type="s" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="u" direction="out"/><arg type="a{sv}" direction="out"/>
    </method>
    <method name="Start">
      <arg type="o" direction="in"/><arg type="o" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="a{sv}" direction="in"/>
      <arg type="u" direction="out"/><arg type="a{sv}" direction="out"/>
    </method>
    <property name="AvailableSourceTypes" type="u" access="read"/>
    <property name="AvailableCursorModes" type="u" access="read"/>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""

SESSION_XML = """
<node>
  <interface name="org.freedesktop.impl.portal.Session">
    <method name="Close"/>
    <signal name="Closed"/>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""

log_path, node_name, width, height = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
answer = sys.argv[5] if len(sys.argv) > 5 else "grant"
RESPONSES = {"grant": 0, "cancel": 1, "refuse": 2}
log = open(log_path, "a", buffering=1)
connection = None
sessions = {}  # session path -> registration id
loop = GLib.MainLoop()

# The options dictionaries as sorted key=value words, without the tokens
# the frontend makes up.
def words(value):
    if isinstance(value, dict):
        return " ".join(f"{k}={value[k]}" for k in sorted(value) if not k.endswith("token"))
    if isinstance(value, float):
        return f"{value:g}"
    return str(value)


def session_call(conn, sender, path, iface, method, params, invocation):
    log.write(f"Session.{method}\n")
    unexport(path)
    invocation.return_value(None)


def export_session(path):
    info = Gio.DBusNodeInfo.new_for_xml(SESSION_XML).interfaces[0]
    sessions[path] = connection.register_object(path, info, session_call, None, None)


def unexport(path):
    registration = sessions.pop(path, None)
    if registration is not None:
        connection.unregister_object(registration)


def close_sessions():
    for path in list(sessions):
        connection.emit_signal(None, path, "org.freedesktop.impl.portal.Session", "Closed", None)
        log.write("Session.Closed\n")
        unexport(path)
    return GLib.SOURCE_REMOVE


def node_id():
    dump = json.loads(subprocess.run(["pw-dump"], capture_output=True, check=True, timeout=5).stdout)
    return next(o["id"] for o in dump if o.get("info", {}).get("props", {}).get("node.name") == node_name)


def call(conn, sender, path, iface, method, params, invocation):
    short = iface.rsplit(".", 1)[1]
    args = params.unpack()
    if method.startswith("Notify"):
        log.write(f"{method} {' '.join(words(a) for a in args[2:])} {words(args[1])}".rstrip() + "\n")
        invocation.return_value(None)
        return
    options = args[-1]
    log.write(f"{short}.{method} {words(options)}".rstrip() + "\n")
    if method == "CreateSession":
        export_session(args[1])
        invocation.return_value(GLib.Variant("(ua{sv})", (0, {"session_id": GLib.Variant("s", "dxtest")})))
    elif method == "Start" and short == "RemoteDesktop":
        code = RESPONSES[answer]
        results = {}
        if code == 0:
            stream = {"position": GLib.Variant("(ii)", (0, 0)), "size": GLib.Variant("(ii)", (width, height)),
                      "source_type": GLib.Variant("u", 1)}
            results = {"devices": GLib.Variant("u", 3),
                       "streams": GLib.Variant("a(ua{sv})", [(node_id(), stream)])}
        invocation.return_value(GLib.Variant("(ua{sv})", (code, results)))
    else:
        invocation.return_value(GLib.Variant("(ua{sv})", (0, {})))


def get_property(conn, sender, path, iface, name):
    values = {"AvailableDeviceTypes": 3, "AvailableSourceTypes": 1, "AvailableCursorModes": 7}
    return GLib.Variant("u", values.get(name, 1 if iface.endswith("RemoteDesktop") else 4))


def on_bus(conn, name):
    global connection
    connection = conn
    for info in Gio.DBusNodeInfo.new_for_xml(INTERFACES).interfaces:
        conn.register_object(IMPL_PATH, info, call, get_property, None)


def on_name(conn, name):
    log.write("ready\n")


GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, close_sessions)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
Gio.bus_own_name(Gio.BusType.SESSION, BUS_NAME, Gio.BusNameOwnerFlags.NONE, on_bus, on_name, lambda *a: loop.quit())
loop.run()
