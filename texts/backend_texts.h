// What dxplay says of the ways it plays a desktop (its backends): why a run
// uses one, what each can do, and what it refuses. UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace dx::backend_texts {

// The reason strings from here to kPortalOffered fill the parenthesis of BackendLine. This one is
// for a backend named on the command line rather than one picked from the environment.
inline constexpr std::string_view kAskedFor = "asked for with --backend";
// The reason shown when the wlroots backend is picked because WAYLAND_DISPLAY is set and the
// compositor offers both virtual devices.
inline constexpr std::string_view kWlrootsOffered =
    "WAYLAND_DISPLAY is set and the compositor offers the wlroots virtual pointer and keyboard";
// The reason shown when WAYLAND_DISPLAY is set but x11 is still used. The text warns that then
// only Xwayland's X11 windows can be reached.
inline constexpr std::string_view kWlrootsNotOffered =
    "WAYLAND_DISPLAY is set, but the compositor offers no wlroots virtual pointer and keyboard and the "
    "session bus no desktop portal: X11 windows only, through Xwayland";
inline constexpr std::string_view kNoWayland = "WAYLAND_DISPLAY is not set";
// The reason shown for the portal backend: Wayland without wlroots virtual input, with the desktop
// portal on the session bus as the remaining route.
inline constexpr std::string_view kPortalOffered =
    "WAYLAND_DISPLAY is set, the compositor offers no wlroots virtual input, and the session bus has the "
    "desktop portal";
// The word is quoted exactly as given, so UnknownBackend("xorg") reads "unknown backend 'xorg':
// x11, wlroots or portal", and an empty word shows as "''".
inline std::string UnknownBackend(std::string_view word) {
  return "unknown backend '" + std::string(word) + "': x11, wlroots or portal";
}

// `dxplay doctor`, one fact a line.
inline std::string BackendLine(std::string_view name, std::string_view reason) {
  // BackendLine("x11", kNoWayland) gives "backend: x11 (WAYLAND_DISPLAY is not set)", with the
  // reason in parentheses.
  return "backend: " + std::string(name) + " (" + std::string(reason) + ")";
}
inline std::string CanLine(std::string_view what, bool can, std::string_view how) {
  // The flag only picks "yes" or "no", and `how` is printed either way. CanLine(kInput, true,
  // kX11Input) gives "input: yes (XTest)".
  return std::string(what) + ": " + (can ? "yes" : "no") + " (" + std::string(how) + ")";
}
// The four capability names go into CanLine's `what`. Each is paired with one kX11 and one
// kWlroots text below, which go into its `how`.
inline constexpr std::string_view kInput = "input";
inline constexpr std::string_view kPixels = "pixels";
inline constexpr std::string_view kWindows = "windows";
inline constexpr std::string_view kStopKey = "stop key";
inline constexpr std::string_view kX11Input = "XTest";
inline constexpr std::string_view kX11Pixels = "read from the root window; on Xwayland only X11 windows show";
inline constexpr std::string_view kX11Windows = "the window manager's client list";
inline constexpr std::string_view kX11StopKey = "grabbed on the X server, or dxplay stop";
inline constexpr std::string_view kWlrootsInput = "virtual pointer and virtual keyboard with dxplay's keyboard map";
inline constexpr std::string_view kWlrootsPixels = "wlr-screencopy";
inline constexpr std::string_view kWlrootsWindows = "wlr-foreign-toplevel-management";
// The wlroots stop-key text points to a compositor key binding that runs `dxplay stop`, because a
// Wayland client has no key grab of its own.
inline constexpr std::string_view kWlrootsStopKey =
    "a Wayland client cannot grab a key: bind dxplay stop in the compositor, in sway: "
    "bindsym Ctrl+Alt+Shift+F12 exec dxplay stop";
inline std::string OutputLine(std::string_view name, int x, int y, int width, int height, int scale, bool primary) {
  // Coordinates are printed as "x,y" and the size as "WxH", so OutputLine("HDMI-A-1", 1920, 0,
  // 2560, 1440, 1, true) gives "output: HDMI-A-1 1920,0 2560x1440 scale 1 (primary)". Because
  // scale is an int, only whole scales can appear, and a non-primary output gets no suffix.
  return "output: " + std::string(name) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
         std::to_string(width) + "x" + std::to_string(height) + " scale " + std::to_string(scale) +
         (primary ? " (primary)" : "");
}
// The doctor line for the case where neither display variable is set, so no backend can even be
// tried.
inline constexpr std::string_view kNoDisplayLine = "no display: neither WAYLAND_DISPLAY nor DISPLAY names one";

// What a backend cannot do, and what to do instead.
inline constexpr std::string_view kNoWindowsHere =
    "the compositor offers no foreign-toplevel management, so dxplay cannot list or raise windows here: "
    "bring the window to the front yourself and run without --window, --window-name or --pick";
// The layer-shell text tells the user to write locations by hand and to name the window, because
// no click on the screen can be taken.
inline constexpr std::string_view kNoOverlayHere =
    "the compositor offers no layer shell (wlr-layer-shell-unstable-v1), so dxplay cannot take a click here: "
    "write the location into the script by hand, and name a window with --window or --window-name";
// The text for a pick whose click gave no focus change, so the clicked window stays unknown.
inline constexpr std::string_view kPickUnknown =
    "no window took the focus under the click, so dxplay cannot tell which one it was (focus does not follow "
    "the mouse on this compositor): name the window with --window or --window-name";
// The warning for a --stop-key given on Wayland. The key is not grabbed, so the text points to the
// compositor binding and to Ctrl+C.
inline constexpr std::string_view kStopKeyOption =
    "--stop-key is not grabbed on Wayland, where no client may grab a key: "
    "bind dxplay stop in the compositor (sway: bindsym Ctrl+Alt+Shift+F12 exec dxplay stop); Ctrl+C works too";
inline std::string StoppedRuns(int stopped, int still_running) {
  // The plural depends only on stopped == 1, so StoppedRuns(1, 0) gives "stopped 1 run" and
  // StoppedRuns(0, 0) gives "stopped 0 runs".
  std::string text = "stopped " + std::to_string(stopped) + (stopped == 1 ? " run" : " runs");
  // The remainder is added only for a positive count, so StoppedRuns(3, 2) gives "stopped 3 runs,
  // 2 still running", while zero or a negative count adds nothing.
  if (still_running > 0) text += ", " + std::to_string(still_running) + " still running";
  return text;
}

}  // namespace dx::backend_texts
