// What the portal backend of dxplay (GNOME, KDE) says, UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace dx::portal_texts {

// Used when the build left out the portal backend. It names the two development packages that were
// missing and the backend option to use instead.
inline constexpr std::string_view kNotBuiltMessage =
    "this dxplay was built without its portal backend (libglib2.0-dev and libpipewire-0.3-dev were missing): "
    "use --backend x11";
// `why` is the connection failure's own text, which is printed inside the parentheses.
inline std::string NoSessionBusMessage(std::string_view why) {
  return "cannot connect to the session bus, which the portal backend needs (" + std::string(why) + ")";
}
// Offers two ways out: install a portal implementation for the desktop, or choose the wlroots
// backend on a wlroots compositor.
inline constexpr std::string_view kNoRemoteDesktopMessage =
    "the desktop offers no RemoteDesktop portal (org.freedesktop.portal.RemoteDesktop): install "
    "xdg-desktop-portal with the desktop's backend (xdg-desktop-portal-gnome, xdg-desktop-portal-kde), "
    "or use --backend wlroots on a wlroots compositor";
// `step` names the portal call that failed. For example, ("CreateSession", "denied") gives "the
// desktop portal failed at CreateSession: denied".
inline std::string PortalCallFailedMessage(std::string_view step, std::string_view why) {
  return "the desktop portal failed at " + std::string(step) + ": " + std::string(why);
}
// The wait is given in whole seconds. For example, ("Start", 30) gives "the desktop portal did not
// answer Start within 30 s".
inline std::string NoAnswerMessage(std::string_view step, int seconds) {
  return "the desktop portal did not answer " + std::string(step) + " within " + std::to_string(seconds) + " s";
}
// A cancelled dialog and an outright refusal get separate texts. Both end with ": nothing was
// played", because no input was sent.
inline constexpr std::string_view kPermissionCancelled =
    "the permission to control the desktop was not given (the dialog was cancelled): nothing was played";
inline constexpr std::string_view kPermissionRefused =
    "the desktop refused the permission to control it: nothing was played";
// The permission can be granted without input devices. This text names the dialog switch the user
// must turn on.
inline constexpr std::string_view kNoPointerOrKeyboard =
    "the permission was given without the pointer and the keyboard (switch on \"Allow remote interaction\" "
    "in the dialog): nothing was played";
// A session that shares no monitor also stops before the first line.
inline constexpr std::string_view kNoStream = "the desktop portal shares no monitor: nothing was played";
inline constexpr std::string_view kSessionClosedMessage =
    "the desktop closed the remote-control session during the run";
inline constexpr std::string_view kBusLostMessage = "the connection to the session bus was lost during the run";
inline constexpr std::string_view kScreenLostMessage = "the screen cast's PipeWire stream ended during the run";
inline std::string InputRefusedMessage(std::string_view why) {
  return "the desktop portal refused the input: " + std::string(why);
}
inline std::string PipeWireFailedMessage(std::string_view why) {
  return "cannot read the screen cast's PipeWire stream: " + std::string(why);
}
inline constexpr std::string_view kNoFrameMessage =
    "the screen cast sent no picture in time: GETCOLOR cannot read the pixel";
// Coordinates are long long, so points far outside or negative print as given. For example, (2000,
// 10, 1920, 1080) reports the point 2000,10 outside 1920x1080.
inline std::string OutsideStreamMessage(long long x, long long y, int width, int height) {
  return "the point " + std::to_string(x) + "," + std::to_string(y) + " lies outside the monitor the portal shares (" +
         std::to_string(width) + "x" + std::to_string(height) +
         " from its top-left): the portal reaches only that monitor";
}
// `hex` holds only the digits; the '$' in front comes from this text.
inline std::string NoKeyMessage(std::string_view hex) {
  return "key code $" + std::string(hex) + " has no key on a PC keyboard";
}

// What the portal cannot do, and what to do instead.
inline constexpr std::string_view kWindowsRefused =
    "the portal gives no client the list of windows, nor a way to raise one (GNOME, KDE): "
    "bring the window to the front yourself and run without --window, --window-name or --pick";
// Gives the two ways a capture can still be done: write the numbers by hand, or capture under X11.
inline constexpr std::string_view kCaptureRefused =
    "capture cannot take a click or a key through the portal: run the script once with a MOUSE GO or KEY line "
    "and the numbers written by hand, or capture in an X11 session with --backend x11";
// Names the shortcut to bind, because the portal allows no key grab. Ctrl+C stays available as a
// way to stop.
inline constexpr std::string_view kStopKeyRefused =
    "the portal lets no client grab a key: bind dxplay stop to Ctrl+Alt+Shift+F12 in the desktop's shortcuts "
    "(GNOME: Settings, Keyboard, Custom Shortcuts; KDE: System Settings, Shortcuts); Ctrl+C works too";

// `dxplay doctor`.
inline std::string VersionsLine(unsigned remote_desktop, unsigned screen_cast) {
  // Prints both interface versions in decimal. For example, (1, 4) gives "portal: RemoteDesktop
  // version 1, ScreenCast version 4".
  return "portal: RemoteDesktop version " + std::to_string(remote_desktop) + ", ScreenCast version " +
         std::to_string(screen_cast);
}
// The doctor lines below are short forms of the refusals above, each describing what this backend
// can reach.
inline constexpr std::string_view kPortalInput =
    "RemoteDesktop: absolute moves on the shared monitor, buttons and key codes; the permission is asked "
    "once a run";
inline constexpr std::string_view kPortalPixels = "the ScreenCast stream of the shared monitor (PipeWire)";
// The doctor's short form of kWindowsRefused.
inline constexpr std::string_view kPortalWindows = "a portal client cannot list or raise windows";
inline constexpr std::string_view kPortalStopKey =
    "no client may grab a key: bind dxplay stop to Ctrl+Alt+Shift+F12 in the desktop's shortcuts";

}  // namespace dx::portal_texts
