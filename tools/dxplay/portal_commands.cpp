/*
 * Plays scripts through a desktop-portal remote-desktop session, and answers the other commands
 * with what the portal cannot do. A run loads the script, refuses any target but no window,
 * connects, and calls Start with the stop-signal pipe so that a signal can end the wait for
 * permission. Play opens a PipeWire frame reader when it can and plays through a portal engine
 * platform. It then turns a lost session or screen into the final status.
 */
#include "tools/dxplay/portal_commands.h"

#include <memory>
#include <optional>

#include "base/script_error.h"
#include "engine/window_entry.h"
#include "keylayout/layout_assignment.h"
#include "player/exit_statuses.h"
#include "player/run_registry.h"
#include "player/stop_signals.h"
#include "portal/desktop_layout.h"
#include "portal/frame_reader.h"
#include "portal/portal_engine_platform.h"
#include "portal/portal_session.h"
#include "texts/backend_texts.h"
#include "texts/portal_texts.h"
#include "texts/program_texts.h"
#include "tools/dxplay/command_support.h"

namespace dx {
namespace {

namespace pt = portal_texts;
namespace bt = backend_texts;
using portal::FrameReader;
using portal::PortalSession;
using portal::StartOutcome;

constexpr std::string_view kNoWindowTitle = "no window";

class PortalRunEvents final : public RunEvents {
 public:
  PortalRunEvents(PortalSession& session, FrameReader* frames) : session_(session), frames_(frames) {}
  bool Deliver(uint64_t wait_ms) override {
    // Dispatch also watches the stop-signal pipe and the frame reader's wake descriptor, with -1
    // in its place when no reader is open; once the run must end, no wait happens.
    if (!MustEnd()) session_.Dispatch(wait_ms, {StopSignalFd(), frames_ != nullptr ? frames_->WakeFd() : -1});
    return MustEnd();
  }
  // Why the run cannot go on; empty while it can.
  std::string_view Lost() const {
    // The session's own reason is given before a lost screen.
    if (!session_.Ended().empty()) return session_.Ended();
    if (frames_ != nullptr && frames_->Lost()) return pt::kScreenLostMessage;
    return {};
  }

 private:
  bool MustEnd() const { return StopSignalNumber() != 0 || !Lost().empty(); }
  PortalSession& session_;
  FrameReader* frames_;
};

// The status and message of a Start that did not grant the session; 0 when it did.
int RefusedStart(StartOutcome outcome, const std::string& error) {
  // Woken means a stop signal ended the wait, and StatusAfterSignal gives the status. Cancelled,
  // Refused and NoDevices end as not permitted, NoStream and Failed as no display; only Failed
  // prints the portal's own error text.
  switch (outcome) {
    case StartOutcome::Granted: return 0;
    case StartOutcome::Woken: return StatusAfterSignal(kExitStopped);
    case StartOutcome::Cancelled: Error(pt::kPermissionCancelled); return kExitNotPermitted;
    case StartOutcome::Refused: Error(pt::kPermissionRefused); return kExitNotPermitted;
    case StartOutcome::NoDevices: Error(pt::kNoPointerOrKeyboard); return kExitNotPermitted;
    case StartOutcome::NoStream: Error(pt::kNoStream); return kExitNoDisplay;
    case StartOutcome::Failed: Error(error); return kExitNoDisplay;
  }
  return kExitNoDisplay;
}

// What the portal cannot do before a run: a named target.
bool RefusedTarget(const DxplayOptions& o) {
  // Only a run without a window passes; every other target is refused before connecting.
  if (o.target == DxplayOptions::Target::NoWindow) return false;
  Error(pt::kWindowsRefused);
  return true;
}

std::unique_ptr<PortalSession> ConnectWithPortal() {
  std::string error;
  auto session = PortalSession::Connect(error);
  // Connect fills error when it gives no session, and a bus without the portal is dropped too, so
  // callers see null in both cases.
  if (!session) Error(error);
  else if (!session->PortalPresent()) {
    Error(pt::kNoRemoteDesktopMessage);
    session.reset();
  }
  return session;
}

int Play(const DxplayOptions& o, const ScriptDocument& doc, ScriptFileLines lines, PortalSession& session) {
  std::string error;
  std::unique_ptr<FrameReader> frames;
  // A negative descriptor means no PipeWire remote; frames then stays null and error holds why.
  if (const int fd = session.OpenPipeWireRemote(error); fd >= 0) {
    frames = FrameReader::Open(fd, session.Stream().node, error);
  }
  // A script without GETCOLOR plays without the pictures; one with it fails at that line.
  if (!frames && !o.quiet) Error(pt::PipeWireFailedMessage(error));
  const keylayout::LayoutAssignment layout(portal::DesktopLayout());
  PortalRunEvents events(session, frames.get());
  int status = kExitSuccess;
  {
    // The platform is scoped so that it is destroyed before the loss check and Close.
    portal::PortalEnginePlatform platform(session, frames.get(), layout);
    status = PlayScript(o, doc, lines, WindowEntry(0, kNoWindowTitle), platform, events);
  }
  // A lost session or screen replaces the script's status unless the script itself failed; the
  // status then comes from StatusAfterSignal with no display.
  if (!events.Lost().empty() && status != kExitRunFailed) {
    Error(events.Lost());
    status = StatusAfterSignal(kExitNoDisplay);
  }
  session.Close();
  return status;
}

}  // namespace

// Connects only to look and drops the session at once; a failed connection counts as not offered
// and prints nothing.
bool PortalOffered() {
  std::string error;
  const auto session = PortalSession::Connect(error);
  return session && session->PortalPresent();
}

int PortalRunCommand(const DxplayOptions& o) {
  NativeFileSystem files;
  ScriptDocument doc;
  const auto lines = Load(o.script_path, doc, files);
  if (!lines) return kExitFileFailed;
  if (RefusedTarget(o)) return kExitNoWindow;
  InstallStopSignals();
  const auto session = ConnectWithPortal();
  if (!session) return kExitNoDisplay;
  // Only the default stop key applies here; another one is warned about and the run goes on.
  if (o.stop_key.modifiers != kDefaultStopModifiers || o.stop_key.key != kDefaultStopKey) Error(pt::kStopKeyRefused);
  const RunRegistration registration;
  std::string error;
  // RefusedStart gives 0 when the session was granted, so any other value ends the command with
  // that status.
  if (const int refused = RefusedStart(session->Start(StopSignalFd(), error), error)) return refused;
  try {
    return Play(o, doc, *lines, *session);
  } catch (const ScriptError& e) {
    Error(FullStopMessage(e.what()));
    return kExitNoDisplay;
  }
}

int PortalWindowsCommand(const DxplayOptions&) {
  Error(pt::kWindowsRefused);
  return kExitNoDisplay;
}

int PortalCaptureCommand(const DxplayOptions&) {
  Error(pt::kCaptureRefused);
  return kExitRunFailed;
}

bool PortalDoctor(const DxplayOptions&, std::vector<std::string>& lines) {
  std::string error;
  const auto session = PortalSession::Connect(error);
  if (!session) {
    lines.push_back(error);
    return false;
  }
  if (!session->PortalPresent()) {
    lines.emplace_back(pt::kNoRemoteDesktopMessage);
    return false;
  }
  // A version of 0 counts as absent: only RemoteDesktop decides whether a run can play, ScreenCast
  // decides the pixels line, and windows and the stop key are never offered.
  const uint32_t remote_desktop = session->Version("RemoteDesktop");
  const uint32_t screen_cast = session->Version("ScreenCast");
  lines.push_back(pt::VersionsLine(remote_desktop, screen_cast));
  lines.push_back(bt::CanLine(bt::kInput, remote_desktop > 0, pt::kPortalInput));
  lines.push_back(bt::CanLine(bt::kPixels, screen_cast > 0, pt::kPortalPixels));
  lines.push_back(bt::CanLine(bt::kWindows, false, pt::kPortalWindows));
  lines.push_back(bt::CanLine(bt::kStopKey, false, pt::kPortalStopKey));
  if (remote_desktop == 0) lines.emplace_back(pt::kNoRemoteDesktopMessage);
  return remote_desktop > 0;
}

}  // namespace dx
