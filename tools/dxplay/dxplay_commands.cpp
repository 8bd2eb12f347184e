/*
 * Carries out dxplay's commands on X11, and hands each one to its wlroots or portal version when
 * the chosen backend is another. A run loads the script, opens the display, resolves the target
 * window, registers itself, and plays on an X11 platform. That platform's hooks throw FocusRefused
 * or TargetClosed into PlayScript. A capture waits for a click or a key, writes it into the loaded
 * document's slot, and saves the file back. The doctor gathers the chosen backend's lines and
 * prints them, and stop signals the other runs and waits for them.
 */
#include "tools/dxplay/dxplay_commands.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/format_hex.h"
#include "base/script_error.h"
#include "engine/window_entry.h"
#include "scriptfile/script_file.h"
#include "texts/backend_texts.h"
#include "texts/dxplay_texts.h"
#include "texts/program_texts.h"
#include "tools/dxplay/command_support.h"
#include "tools/dxplay/event_loop.h"
#include "tools/dxplay/portal_commands.h"
#include "tools/dxplay/wlroots_commands.h"
#include "player/ancestor_processes.h"
#include "player/backend_choice.h"
#include "player/run_registry.h"
#include "player/messages.h"
#include "player/stop_signals.h"
#include "x11/display.h"
#include "x11/grab.h"
#include "x11/keyboard_map.h"
#include "x11/monitor.h"
#include "x11/stop_key.h"
#include "x11/windows.h"
#include "x11/x11_engine_platform.h"

namespace dx {
namespace {

namespace t = dxplay_texts;

// How long `dxplay stop` waits for the runs it stopped to end.
constexpr int kStopWaitMs = 2000;

}  // namespace

// Lets DisplayPtr close the connection when it goes out of scope.
void DisplayCloser::operator()(Display* d) const { XCloseDisplay(d); }

namespace {

// The server took every key and button state with it: nothing is left to
// release, and no request can be sent any more.
[[noreturn]] void OnDisplayLost() {
  // The hook runs first so that its output comes before the message. `_Exit` then ends the process
  // without running destructors or atexit handlers, which might otherwise try to talk to the lost
  // server.
  if (g_before_display_lost) g_before_display_lost();
  Error(t::kDisplayLostMessage);
  std::_Exit(kExitNoDisplay);
}

}  // namespace

// Null unless a backend sets it. OnDisplayLost then skips straight to its message.
void (*g_before_display_lost)() = nullptr;

DisplayPtr Open() {
  // Both are in place before the connection opens, so a signal or a lost server from the first
  // request onward is already handled.
  InstallStopSignals();
  x11::SetDisplayLostHandler(OnDisplayLost);
  std::string error;
  DisplayPtr display(x11::OpenDisplay(error));
  // Prints why the display could not open and returns null. Every caller maps that to
  // kExitNoDisplay.
  if (!display) Error(error);
  return display;
}

namespace {

// What resolving the target yields: either a status that ends the command before it plays, or the
// window entry the run plays against.
struct Target {
  int status = 0;  // non-zero: the run does not start
  std::string entry;
};

Target PickedWindow(Display* display, bool quiet) {
  Say(t::kPickPrompt, quiet);
  x11::Click click;
  // The wait also watches the stop-signal descriptor. When woken by a signal it takes that
  // signal's status, or kExitRunFailed for the stop request.
  switch (x11::WaitForClick(display, StopSignalFd(), click)) {
    case x11::WaitResult::Woken: return {StatusAfterSignal(kExitRunFailed), {}};
    case x11::WaitResult::GrabRefused: Error(t::kGrabFailed); return {kExitRunFailed, {}};
    case x11::WaitResult::Cancelled: Error(t::kPickCancelled); return {kExitCancelled, {}};
    case x11::WaitResult::Done: break;
  }
  // A zero child means the click hit the root window itself and no top-level window.
  if (click.root_child == 0) {
    Error(t::kPickedNothing);
    return {kExitNoWindow, {}};
  }
  // The entry is built from the window that ClientWindowOf gives for the clicked child, together
  // with that window's title.
  const uint32_t id = x11::ClientWindowOf(display, click.root_child);
  return {0, WindowEntry(id, x11::EntryTitle(x11::WindowTitle(display, id)))};
}

// The first window whose title holds the text; one of dxplay's own
// terminal only when no other window matches.
std::optional<x11::TitledWindow> WindowTitled(Display* display, const std::string& text) {
  // Windows of dxplay's ancestor processes, such as the terminal it runs in, are candidates only
  // as a last resort. Otherwise a terminal whose title contains the search text would win.
  const std::set<uint32_t> ancestors = AncestorProcessIds();
  std::optional<x11::TitledWindow> own_terminal;
  for (const x11::TitledWindow& w : x11::TitledTopLevelWindows(display)) {
    if (w.title.find(text) == std::string::npos) continue;
    // The first match from any other process returns at once. For ancestors, only the first match
    // is kept.
    if (!ancestors.count(x11::WindowProcessId(display, w.id))) return w;
    if (!own_terminal) own_terminal = w;
  }
  return own_terminal;
}

Target ResolveTarget(const DxplayOptions& o, Display* display) {
  switch (o.target) {
    // Without a window the entry has id 0 and the fixed no-window title.
    case DxplayOptions::Target::NoWindow: return {0, WindowEntry(0, t::kNoWindowTitle)};
    case DxplayOptions::Target::Pick: return PickedWindow(display, o.quiet);
    case DxplayOptions::Target::Entry: {
      uint32_t id = o.window_id;
      // The second id is tried only when the first no longer exists. The message below still names
      // o.window_id.
      if (!x11::WindowExists(display, id) && o.window_id_otherwise) id = *o.window_id_otherwise;
      if (!x11::WindowExists(display, id)) {
        Error(t::NoWindowMessage(FormatHex(o.window_id, kWindowHandleDigits)));
        return {kExitNoWindow, {}};
      }
      return {0, WindowEntry(id, x11::EntryTitle(x11::WindowTitle(display, id)))};
    }
    case DxplayOptions::Target::Name: {
      const std::optional<x11::TitledWindow> w = WindowTitled(display, o.window_name);
      if (w) return {0, WindowEntry(w->id, w->title)};
      Error(t::NoTitledWindowMessage(o.window_name));
      return {kExitNoWindow, {}};
    }
  }
  // Reached only for a value outside the enumeration.
  return {kExitNoWindow, {}};
}

// Ctrl+Alt with F1 to F12 switches consoles in the X server's default
// keyboard map: the server acts on it and no client sees the press.
bool SwitchesConsoles(const KeyCombination& c) {
  constexpr unsigned kCtrlAlt = kModifierControl | kModifierAlt;
  constexpr uint16_t kF1 = 0x70, kF12 = 0x7B;
  // For example, Ctrl+Alt+F1 (key 0x70) is true, while Ctrl+Alt+Shift+F12 is false because Shift
  // is held.
  return (c.modifiers & kCtrlAlt) == kCtrlAlt && !(c.modifiers & kModifierShift) && c.key >= kF1 && c.key <= kF12;
}

void WarnAboutStopKey(const x11::StopKey& stop_key, const KeyCombination& combination) {
  // This warning is independent of the grab, so it can appear alongside either warning below.
  if (SwitchesConsoles(combination)) Error(t::ConsoleSwitchWarning(CombinationName(combination.modifiers, combination.key)));
  // A held grab needs no further warning.
  if (stop_key.State() == x11::StopKey::Grab::Held) return;
  const bool taken = stop_key.State() == x11::StopKey::Grab::TakenByAnotherClient;
  // If another client holds the key but raw events still show it, the key is shared, and that gets
  // its own warning. Otherwise the not-registered warning is given, saying whether the key was
  // taken.
  if (taken && stop_key.SeenThroughRawEvents()) {
    Error(t::SharedStopKeyWarning(CombinationName(combination.modifiers, combination.key)));
    return;
  }
  Error(NotRegisteredWarning(CombinationName(combination.modifiers, combination.key), taken));
}

int Play(const DxplayOptions& o, const ScriptDocument& doc, ScriptFileLines lines, Display* display,
         std::string entry) {
  x11::X11EnginePlatform platform(display);
  // Without play_unfocused the throw ends the run in PlayScript with kExitNoFocus. With it the run
  // goes on, warning only when not quiet.
  platform.OnFocusRefused([&o] {
    if (!o.play_unfocused) throw FocusRefused{};
    if (!o.quiet) Error(t::kFocusNotTaken);
  });
  x11::StopKey stop_key(display, o.stop_key);
  WarnAboutStopKey(stop_key, o.stop_key);
  EventLoop events(display, stop_key);
  // Each event the loop reads is also passed to the platform.
  events.AlsoTell([&platform](const XEvent& event) { platform.NoticeEvent(event); });
  // The loop watches the window from the entry, so its closing can be noticed during the run.
  events.WatchTarget(HandleOfWindowEntry(entry));
  // The destruction may not have been read yet: read what has arrived first.
  platform.OnBeforePress([&events] {
    events.Deliver(0);
    if (events.TargetClosed()) throw TargetClosed{};
  });
  // The platform, stop key and event loop outlive PlayScript, because they all live in this frame.
  return PlayScript(o, doc, lines, std::move(entry), platform, events);
}

int StoreLocation(const DxplayOptions& o, Display* display, ScriptDocument& doc) {
  Say(t::LocationPrompt(o.slot_number));
  x11::Click click;
  switch (x11::WaitForClick(display, StopSignalFd(), click)) {
    case x11::WaitResult::Woken: return StatusAfterSignal(kExitRunFailed);
    case x11::WaitResult::GrabRefused: Error(t::kGrabFailed); return kExitRunFailed;
    case x11::WaitResult::Cancelled: Error(t::kCaptureCancelled); return kExitCancelled;
    case x11::WaitResult::Done: break;
  }
  // The clicked root coordinates are converted against the primary monitor before being stored.
  const x11::RootPoint p = x11::MonitorPointOfRoot(click.root_x, click.root_y, x11::PrimaryMonitor(display));
  // Slots count from 1, so slot 1 is index 0. Both coordinates are stored as decimal text.
  doc.locations[static_cast<std::size_t>(o.slot_number - 1)] = {std::to_string(p.x), std::to_string(p.y)};
  Say(t::LocationStored(o.slot_number, static_cast<int>(p.x), static_cast<int>(p.y)));
  return 0;
}

int StoreKey(const DxplayOptions& o, Display* display, ScriptDocument& doc) {
  Say(t::KeyPrompt(o.slot_number));
  unsigned keycode = 0;
  switch (x11::WaitForKey(display, StopSignalFd(), keycode)) {
    case x11::WaitResult::Woken: return StatusAfterSignal(kExitRunFailed);
    case x11::WaitResult::GrabRefused: Error(t::kGrabFailed); return kExitRunFailed;
    case x11::WaitResult::Cancelled: Error(t::kCaptureCancelled); return kExitCancelled;
    case x11::WaitResult::Done: break;
  }
  std::string keysym_name;
  // keysym_name is filled even when no virtual key matches, so the message can name the pressed
  // key.
  const auto vk = x11::VirtualKeyOfKeycode(display, keycode, keysym_name);
  if (!vk) {
    Error(t::NoKeyCodeOfKey(keysym_name));
    return kExitRunFailed;
  }
  // As a key slot shows a pressed key's code.
  const std::string code = FormatHex(*vk, 2);
  // The code is written with two hex digits and no '$', e.g. a virtual key of 0x41 gives "41".
  doc.keys[static_cast<std::size_t>(o.slot_number - 1)] = code;
  Say(t::KeyStored(o.slot_number, code));
  return 0;
}

// What the session offers: the portal is asked for only where no wlroots
// compositor answers.
SessionFacts ProbeDesktop() {
  SessionFacts facts = ProbeSession();
  // Only a Wayland session without wlroots input leads to asking for the portal. X11 and wlroots
  // sessions never query it.
  if (facts.wayland_display && !facts.wlroots_input) facts.portal = PortalOffered();
  return facts;
}

BackendChoice Choose(const DxplayOptions& o) {
  // An explicit --backend is chosen without probing, with empty facts. Otherwise the desktop is
  // probed first.
  return o.backend ? ChooseBackend(o.backend, {}) : ChooseBackend(std::nullopt, ProbeDesktop());
}

using Command = int (*)(const DxplayOptions&);

// The backend a command plays on; nothing for X11, which the caller
// handles, else the status of the other backend's command.
std::optional<int> OnOtherBackend(const DxplayOptions& o, Command wlroots, Command portal) {
  // X11 returns nothing so that the caller goes on with its own code. Any other backend's command
  // returns its status.
  switch (Choose(o).backend) {
    case Backend::X11: return std::nullopt;
    case Backend::Wlroots: return wlroots(o);
    case Backend::Portal: return portal(o);
  }
  return std::nullopt;
}

// The X11 facts of `dxplay doctor`; false when a run cannot play there.
bool X11Doctor(std::vector<std::string>& lines) {
  namespace bt = backend_texts;
  std::string error;
  DisplayPtr display(x11::OpenDisplay(error));
  // Only the reason the display will not open is listed, and the answer is that a run cannot play.
  if (!display) {
    lines.push_back(error);
    return false;
  }
  lines.push_back(bt::CanLine(bt::kInput, true, bt::kX11Input));
  lines.push_back(bt::CanLine(bt::kPixels, true, bt::kX11Pixels));
  lines.push_back(bt::CanLine(bt::kWindows, true, bt::kX11Windows));
  lines.push_back(bt::CanLine(bt::kStopKey, true, bt::kX11StopKey));
  const x11::MonitorRect m = x11::PrimaryMonitor(display.get());
  // Describes the primary monitor of the display named by DisplayString.
  lines.push_back(bt::OutputLine(DisplayString(display.get()), m.x, m.y, m.width, m.height, 1, true));
  return true;
}

}  // namespace

int RunCommand(const DxplayOptions& o) {
  // The backend is decided before anything is loaded, so another backend handles the whole
  // command.
  if (const auto status = OnOtherBackend(o, WlrootsRunCommand, PortalRunCommand)) return *status;
  NativeFileSystem files;
  ScriptDocument doc;
  // The script loads before the display opens, so a bad file gives kExitFileFailed even where no X
  // server answers.
  const auto lines = Load(o.script_path, doc, files);
  if (!lines) return kExitFileFailed;
  DisplayPtr display = Open();
  if (!display) return kExitNoDisplay;
  Target target = ResolveTarget(o, display.get());
  if (target.status != 0) return target.status;
  // The registration is made only once a target is found, and it stays for the whole of Play.
  const RunRegistration registration;
  return Play(o, doc, *lines, display.get(), std::move(target.entry));
}

int CaptureCommand(const DxplayOptions& o) {
  if (const auto status = OnOtherBackend(o, WlrootsCaptureCommand, PortalCaptureCommand)) return *status;
  NativeFileSystem files;
  ScriptDocument doc;
  // The whole document is kept so that saving writes the script back with only the captured slot
  // changed.
  if (!Load(o.script_path, doc, files)) return kExitFileFailed;
  DisplayPtr display = Open();
  if (!display) return kExitNoDisplay;
  const int status = o.slot == DxplayOptions::Slot::Location ? StoreLocation(o, display.get(), doc)
                                                              : StoreKey(o, display.get(), doc);
  // A wait that ended in cancellation, a signal or a refused grab leaves the file unwritten.
  if (status != 0) return status;
  return SaveCapturedSlot(o, doc, files);
}

int WindowsCommand(const DxplayOptions& o) {
  if (const auto status = OnOtherBackend(o, WlrootsWindowsCommand, PortalWindowsCommand)) return *status;
  DisplayPtr display = Open();
  if (!display) return kExitNoDisplay;
  // Prints one entry line for each titled top-level window, in the order the listing gives them.
  for (const x11::TitledWindow& w : x11::TitledTopLevelWindows(display.get())) {
    std::printf("%s\n", WindowEntry(w.id, w.title).c_str());
  }
  return 0;
}

int DoctorCommand(const DxplayOptions& o) {
  const BackendChoice choice = Choose(o);
  // The first line always names the chosen backend and the reason it was chosen.
  std::vector<std::string> lines{backend_texts::BackendLine(BackendName(choice.backend), choice.reason)};
  bool can_play = false;
  switch (choice.backend) {
    case Backend::X11: can_play = X11Doctor(lines); break;
    case Backend::Wlroots: can_play = WlrootsDoctor(o, lines); break;
    case Backend::Portal: can_play = PortalDoctor(o, lines); break;
  }
  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
  // Gives kExitNoDisplay when the chosen backend cannot play a run.
  return can_play ? kExitSuccess : kExitNoDisplay;
}

int StopCommand(const DxplayOptions&) {
  const StopResult result = StopRuns(kStopWaitMs);
  Say(backend_texts::StoppedRuns(result.stopped, result.still_running));
  // Gives exit status kExitRunFailed if any run is still going once the 2000 ms wait is over.
  return result.still_running > 0 ? kExitRunFailed : kExitSuccess;
}

}  // namespace dx
