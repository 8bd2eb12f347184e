/*
 * Carries dxplay's run, capture, windows and doctor commands over a Wayland compositor through the
 * wlroots virtual-pointer and virtual-keyboard protocols. Commands open the compositor through
 * OpenCompositor, which installs the stop signals and a handler that exits when the compositor is
 * lost. A run checks the input globals, finds the primary output and resolves the target window
 * through foreign-toplevel management. It then plays with a Wayland engine platform whose
 * bring-to-front requests activate windows through the same Toplevels. Capture takes a click or a
 * key on an overlay and saves it into a slot; ProbeSession and the doctor only report what the
 * compositor offers.
 */
#include "tools/dxplay/wlroots_commands.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "base/format_hex.h"
#include "base/script_error.h"
#include "engine/window_entry.h"
#include "player/exit_statuses.h"
#include "player/run_registry.h"
#include "player/stop_signals.h"
#include "texts/backend_texts.h"
#include "texts/dxplay_texts.h"
#include "texts/program_texts.h"
#include "texts/wayland_texts.h"
#include "tools/dxplay/command_support.h"
#include "wayland/connection.h"
#include "wayland/keymap.h"
#include "wayland/layout.h"
#include "wayland/layout_names.h"
#include "wayland/overlay.h"
#include "wayland/virtual_pointer.h"
#include "wayland/toplevels.h"
#include "wayland/wayland_engine_platform.h"

namespace dx {
namespace {

namespace t = dxplay_texts;
namespace bt = backend_texts;
namespace wt = wayland_texts;
using wayland::Connection;

// How long a bring-to-front request waits for the window to become active before warning.
constexpr int kFocusWaitMs = 500;
constexpr auto kNewPointerSettle = std::chrono::milliseconds(250);
// How long a pick waits for the focus to follow the pointer.
constexpr int kFocusSettleMs = 150;

// The compositor took every device of this client with it; the buttons it
// held were released when the pointer went.
[[noreturn]] void OnCompositorLost(const std::string& message) {
  Error(message);
  // std::_Exit ends the process at once, without running destructors or atexit handlers.
  std::_Exit(kExitNoDisplay);
}

class WaylandRunEvents final : public RunEvents {
 public:
  explicit WaylandRunEvents(Connection& connection) : connection_(connection) {}
  bool Deliver(uint64_t wait_ms) override {
    // Waits only while no stop signal is pending, handing Dispatch the stop-signal descriptor;
    // unlike the X11 loop, only a signal ends the run here.
    if (StopSignalNumber() == 0) connection_.Dispatch(wait_ms, StopSignalFd());
    return StopSignalNumber() != 0;
  }

 private:
  Connection& connection_;
};

std::unique_ptr<Connection> OpenCompositor() {
  // The stop signals and the lost-compositor handler are set before opening, so both cover the
  // whole command.
  InstallStopSignals();
  wayland::SetCompositorLostHandler(OnCompositorLost);
  std::string error;
  auto connection = Connection::Open(error);
  if (!connection) Error(error);
  return connection;
}

std::string OutputNames(const std::vector<wayland::OutputInfo>& outputs) {
  std::string names;
  // Example: outputs DP-1 and HDMI-A-1 give "DP-1, HDMI-A-1".
  for (const auto& o : outputs) names += (names.empty() ? "" : ", ") + o.name;
  return names;
}

std::optional<wayland::OutputInfo> Primary(const DxplayOptions& o, Connection& connection) {
  const auto outputs = connection.Outputs();
  const wayland::OutputInfo* primary = wayland::PrimaryOutput(outputs, o.output);
  if (primary != nullptr) return *primary;
  // With no name asked for, the message says no output was found; with a name, it also lists the
  // outputs that exist.
  Error(o.output.empty() ? std::string(wt::kNoOutputMessage) : wt::NoOutputNamedMessage(o.output, OutputNames(outputs)));
  return std::nullopt;
}

bool HasInput(Connection& connection) {
  const auto& g = connection.Global();
  // Checks the pointer manager, then the keyboard manager, then the seat, and reports only the
  // first one missing.
  if (g.pointer_manager == nullptr) Error(wt::MissingProtocolMessage("wlr-virtual-pointer-unstable-v1", wt::kPointerPurpose));
  else if (g.keyboard_manager == nullptr) Error(wt::MissingProtocolMessage("virtual-keyboard-unstable-v1", wt::kKeyboardPurpose));
  else if (g.seat == nullptr) Error(wt::kNoSeatMessage);
  else return true;
  return false;
}

struct Target {
  int status = 0;  // non-zero: the run does not start
  std::string entry;
};

// The user's click on the overlay, prompted for once it is shown; the
// status to end with otherwise.
std::optional<int> TakeClick(Connection& connection, wayland::LayoutPoint& point, std::string_view prompt,
                             bool quiet, std::string_view cancelled) {
  // Without the overlay protocol the command fails with no display instead of waiting for a click.
  if (!wayland::Overlay::Offered(connection)) {
    Error(bt::kNoOverlayHere);
    return kExitNoDisplay;
  }
  wayland::Overlay overlay(connection);
  Say(prompt, quiet);
  // Woken means a stop signal ended the wait; Cancelled prints the given message; Clicked leaves
  // point filled and returns nullopt so the caller goes on.
  switch (overlay.WaitForClick(StopSignalFd(), [] { return StopSignalNumber() != 0; }, point)) {
    case wayland::OverlayResult::Woken: return StatusAfterSignal(kExitRunFailed);
    case wayland::OverlayResult::Cancelled: Error(cancelled); return kExitCancelled;
    case wayland::OverlayResult::Clicked: break;
  }
  return std::nullopt;
}

// Where the pointer goes before it comes back to the click: the middle of
// another output, else the corner of the click's output farthest from it.
wayland::LayoutPoint AwayFrom(const wayland::LayoutPoint& p, const std::vector<wayland::OutputInfo>& outputs) {
  // A second output gives its middle. Example with one output at (0, 0), 1920x1080, and a click at
  // (100, 900): 100 is nearer the left, so x becomes 1919; 900 is farther from the top than from
  // the bottom (179), so y becomes 0, giving (1919, 0).
  const wayland::OutputInfo* under = wayland::OutputAt(outputs, p.x, p.y);
  for (const auto& o : outputs) {
    if (&o != under) return {o.x + o.width / 2, o.y + o.height / 2};
  }
  // Only reached with no output under the click when outputs is empty, so the pointer stays on the
  // point.
  if (under == nullptr) return p;
  const int64_t right = under->x + under->width - 1, bottom = under->y + under->height - 1;
  return {p.x - under->x < right - p.x ? right : under->x, p.y - under->y < bottom - p.y ? bottom : under->y};
}

// Foreign-toplevel management gives no window's place, so the window under
// the click is the one the compositor activates when the pointer comes onto
// it once the overlay is gone: focus follows the mouse on sway and Hyprland
// by default. The pointer goes away first, since a compositor that saw it
// over the window already (while the overlay went) moves no focus for a
// motion within it. Where no window's focus changed, the pick is refused
// rather than guessed.
Target PickedWindow(const DxplayOptions& o, Connection& connection, std::unique_ptr<wayland::Toplevels>& toplevels) {
  wayland::LayoutPoint point;
  if (const auto status = TakeClick(connection, point, t::kPickPrompt, o.quiet, t::kPickCancelled)) return {*status, {}};
  // The Toplevels watch is created only after the click, and the caller keeps it for the run.
  toplevels = std::make_unique<wayland::Toplevels>(connection);
  const auto outputs = connection.Outputs();
  const wayland::LayoutBox box = wayland::BoundingBox(outputs);
  // The window active before the pointer moves is the baseline for the check below.
  const wayland::Toplevel* before = toplevels->Active();
  const wayland::Toplevel* away = nullptr;
  const wayland::Toplevel* back = nullptr;
  {
    // The virtual pointer lives only inside this block and is gone before the result is judged.
    wayland::VirtualPointer pointer(connection);
    // A new pointer's first events were seen lost.
    connection.Roundtrip();
    std::this_thread::sleep_for(kNewPointerSettle);
    // Each visit moves, frames and round-trips, then asks which window is active after
    // kFocusSettleMs.
    const auto visit = [&](const wayland::LayoutPoint& p) {
      pointer.MoveTo(wayland::MotionTo(p.x, p.y, box), 0);
      pointer.Frame();
      connection.Roundtrip();
      return toplevels->ActiveAfter(kFocusSettleMs);
    };
    away = visit(AwayFrom(point, outputs));
    back = visit(point);
  }
  // Refused when nothing is active after coming back, or when neither move changed the active
  // window from before.
  if (back == nullptr || (away == before && back == away)) {
    Error(bt::kPickUnknown);
    return {kExitNoWindow, {}};
  }
  toplevels->List();  // numbers the windows that came since
  return {0, WindowEntry(back->id, back->title)};
}

Target ResolveTarget(const DxplayOptions& o, Connection& connection, std::unique_ptr<wayland::Toplevels>& toplevels) {
  using T = DxplayOptions::Target;
  // A run without a window needs no toplevel protocol and returns at once.
  if (o.target == T::NoWindow) return {0, WindowEntry(0, t::kNoWindowTitle)};
  if (!connection.OffersToplevels()) {
    Error(bt::kNoWindowsHere);
    return {kExitNoDisplay, {}};
  }
  if (o.target == T::Pick) return PickedWindow(o, connection, toplevels);
  // A pick makes its own Toplevels after the click; the entry and name targets make it here.
  toplevels = std::make_unique<wayland::Toplevels>(connection);
  if (o.target == T::Entry) {
    if (const wayland::Toplevel* w = toplevels->Find(o.window_id)) return {0, WindowEntry(w->id, w->title)};
    // The entry is looked up by id, and the error shows that id as eight hex digits.
    Error(t::NoWindowMessage(FormatHex(o.window_id, 8)));
    return {kExitNoWindow, {}};
  }
  // A name matches the first window, in List order, whose title contains it anywhere.
  for (const wayland::Toplevel* w : toplevels->List()) {
    if (w->title.find(o.window_name) != std::string::npos) return {0, WindowEntry(w->id, w->title)};
  }
  Error(t::NoTitledWindowMessage(o.window_name));
  return {kExitNoWindow, {}};
}

}  // namespace

SessionFacts ProbeSession() {
  SessionFacts facts;
  const char* name = std::getenv("WAYLAND_DISPLAY");
  // An unset or empty WAYLAND_DISPLAY means no Wayland session, and the compositor is not probed.
  facts.wayland_display = name != nullptr && name[0] != '\0';
  if (!facts.wayland_display) return facts;
  std::string error;
  const wayland::Offer offer = wayland::ProbeCompositor(error);
  // Input through wlroots needs both the pointer and the keyboard protocol; the probe's error text
  // is not used.
  facts.wlroots_input = offer.pointer && offer.keyboard;
  return facts;
}

int WlrootsRunCommand(const DxplayOptions& o) {
  NativeFileSystem files;
  ScriptDocument doc;
  const auto lines = Load(o.script_path, doc, files);
  if (!lines) return kExitFileFailed;
  const auto connection = OpenCompositor();
  // Input is checked before the output and the target, so a compositor lacking the protocols fails
  // before any pick.
  if (!connection || !HasInput(*connection)) return kExitNoDisplay;
  const auto primary = Primary(o, *connection);
  if (!primary) return kExitNoDisplay;
  std::unique_ptr<wayland::Toplevels> toplevels;
  Target target = ResolveTarget(o, *connection, toplevels);
  if (target.status != 0) return target.status;
  // Only the default stop key applies here; another one is warned about and the run goes on.
  if (o.stop_key.modifiers != kDefaultStopModifiers || o.stop_key.key != kDefaultStopKey) Error(bt::kStopKeyOption);
  // Kept in an optional so that it can be released inside the try, before the status is returned.
  std::optional<RunRegistration> registration(std::in_place);
  try {
    wayland::WaylandEnginePlatform platform(*connection, *primary);
    // toplevels exists only for a target other than no window, so otherwise the request does
    // nothing; a focus not taken within kFocusWaitMs is warned about unless quiet.
    platform.OnBringToFront([&](uint32_t id) {
      if (toplevels && !toplevels->Activate(id, kFocusWaitMs) && !o.quiet) Error(t::kFocusNotTaken);
    });
    WaylandRunEvents events(*connection);
    const int status = PlayScript(o, doc, *lines, std::move(target.entry), platform, events);
    // The run has ended and released what it held: `dxplay stop` need not
    // wait for the devices' farewell.
    registration.reset();
    return status;
  } catch (const ScriptError& e) {
    // A ScriptError from setting up or playing ends with no display after its message.
    Error(FullStopMessage(e.what()));
    return kExitNoDisplay;
  }
}

// The key's code as a key slot stores it, read on the layout of the map the
// keyboard that pressed it carries (else as a run finds the layout).
int StoreKey(const DxplayOptions& o, Connection& connection, ScriptDocument& doc) {
  if (!wayland::Overlay::Offered(connection)) {
    Error(bt::kNoOverlayHere);
    return kExitNoDisplay;
  }
  wayland::Overlay overlay(connection);
  Say(t::KeyPrompt(o.slot_number));
  uint32_t code = 0;
  bool num_lock = false;
  switch (overlay.WaitForKey(StopSignalFd(), [] { return StopSignalNumber() != 0; }, code, num_lock)) {
    case wayland::OverlayResult::Woken: return StatusAfterSignal(kExitRunFailed);
    case wayland::OverlayResult::Cancelled: Error(t::kCaptureCancelled); return kExitCancelled;
    case wayland::OverlayResult::Clicked: break;
  }
  // The layout comes from the keymap that the pressing keyboard sent, else from the environment,
  // else a default KeymapSource.
  const auto source = wayland::LayoutOfKeymapText(overlay.KeymapText());
  const auto vk = wayland::SlotCodeOfKey(source.value_or(wayland::LayoutOfEnvironment().value_or(wayland::KeymapSource{})),
                                         code, num_lock);
  // A key without a slot code fails the capture, and the message carries the raw key code.
  if (!vk) {
    Error(t::NoKeyCodeOfKey("key " + std::to_string(code)));
    return kExitRunFailed;
  }
  // Stored as two hex digits; slot n writes keys[n - 1].
  const std::string text = FormatHex(*vk, 2);
  doc.keys[static_cast<std::size_t>(o.slot_number - 1)] = text;
  Say(t::KeyStored(o.slot_number, text));
  return kExitSuccess;
}

int WlrootsCaptureCommand(const DxplayOptions& o) {
  NativeFileSystem files;
  ScriptDocument doc;
  if (!Load(o.script_path, doc, files)) return kExitFileFailed;
  const auto connection = OpenCompositor();
  if (!connection) return kExitNoDisplay;
  // Key slots need no output and return before the primary output is looked up.
  if (o.slot == DxplayOptions::Slot::Key) {
    const int status = StoreKey(o, *connection, doc);
    return status != kExitSuccess ? status : SaveCapturedSlot(o, doc, files);
  }
  const auto primary = Primary(o, *connection);
  if (!primary) return kExitNoDisplay;
  wayland::LayoutPoint point;
  if (const auto status = TakeClick(*connection, point, t::LocationPrompt(o.slot_number), false, t::kCaptureCancelled)) {
    return *status;
  }
  // Locations are stored relative to the primary output: with the primary at (1920, 0), a click at
  // (2020, 300) stores (100, 300).
  const int64_t x = point.x - primary->x, y = point.y - primary->y;
  doc.locations[static_cast<std::size_t>(o.slot_number - 1)] = {std::to_string(x), std::to_string(y)};
  Say(t::LocationStored(o.slot_number, static_cast<int>(x), static_cast<int>(y)));
  return SaveCapturedSlot(o, doc, files);
}

int WlrootsWindowsCommand(const DxplayOptions&) {
  const auto connection = OpenCompositor();
  if (!connection) return kExitNoDisplay;
  if (!connection->OffersToplevels()) {
    Error(bt::kNoWindowsHere);
    return kExitNoDisplay;
  }
  wayland::Toplevels toplevels(*connection);
  for (const wayland::Toplevel* w : toplevels.List()) std::printf("%s\n", WindowEntry(w->id, w->title).c_str());
  return kExitSuccess;
}

bool WlrootsDoctor(const DxplayOptions& o, std::vector<std::string>& lines) {
  // The doctor installs no stop signals but does set the lost-compositor handler, so a compositor
  // that goes away still ends the process.
  wayland::SetCompositorLostHandler(OnCompositorLost);
  std::string error;
  const auto connection = Connection::Open(error);
  if (!connection) {
    lines.push_back(error);
    return false;
  }
  const auto& g = connection->Global();
  // Input counts only when the pointer manager, the keyboard manager and the seat are all present.
  const bool input = g.pointer_manager != nullptr && g.keyboard_manager != nullptr && g.seat != nullptr;
  lines.push_back(bt::CanLine(bt::kInput, input, bt::kWlrootsInput));
  lines.push_back(bt::CanLine(bt::kPixels, g.screencopy_manager != nullptr && g.shm != nullptr, bt::kWlrootsPixels));
  lines.push_back(bt::CanLine(bt::kWindows, connection->OffersToplevels(), bt::kWlrootsWindows));
  lines.push_back(bt::CanLine(bt::kStopKey, false, bt::kWlrootsStopKey));
  const auto outputs = connection->Outputs();
  const wayland::OutputInfo* primary = wayland::PrimaryOutput(outputs, o.output);
  for (const auto& out : outputs) {
    // Every output is listed, and the primary one is marked by comparing addresses.
    lines.push_back(bt::OutputLine(out.name, out.x, out.y, out.width, out.height, out.scale, &out == primary));
  }
  if (primary == nullptr) {
    lines.push_back(o.output.empty() ? std::string(wt::kNoOutputMessage)
                                     : wt::NoOutputNamedMessage(o.output, OutputNames(outputs)));
  }
  // Playable only with input and a primary output; pixels and windows are reported but do not
  // decide.
  return input && primary != nullptr;
}

}  // namespace dx
