/*
 * Implements the engine's platform over a portal session. SendInput turns each record into portal
 * calls through MouseCalls and KeyCall, forwards them one by one to PortalSession and notes the
 * record in held_, so ReleaseAll can release what is still pressed. Pixel reads go to the
 * FrameReader, and the screen size is the stream size taken once at construction.
 */
#include "portal/portal_engine_platform.h"

#include <unistd.h>

#include <chrono>

#include "base/script_error.h"
#include "portal/frame_reader.h"
#include "portal/portal_session.h"
#include "texts/portal_texts.h"

namespace dx::portal {
namespace {

// The first picture of a fresh stream; later ones are there already.
constexpr int kFirstFrameWaitMs = 3000;

}  // namespace

PortalEnginePlatform::PortalEnginePlatform(PortalSession& session, FrameReader* frames,
                                           const keylayout::LayoutAssignment& layout)
    : session_(session),
      frames_(frames),
      layout_(layout),
      stream_{session.Stream().width, session.Stream().height} {}

PortalEnginePlatform::~PortalEnginePlatform() { ReleaseAll(); }

void PortalEnginePlatform::ReleaseAll() {
  // Release records go through SendInput like any other, then Clear forgets everything held_
  // noted.
  for (const InputRecord& record : held_.ReleaseRecords()) SendInput(record);
  held_.Clear();
}

void PortalEnginePlatform::Send(const PortalCall& call) {
  using Kind = PortalCall::Kind;
  switch (call.kind) {
    case Kind::MoveTo: session_.MoveTo(call.x, call.y); break;
    case Kind::MoveBy: session_.MoveBy(call.x, call.y); break;
    case Kind::Button: session_.Button(call.code, call.down); break;
    case Kind::Key: session_.Key(call.code, call.down); break;
  }
}

bool PortalEnginePlatform::SendInput(const InputRecord& record) {
  switch (record.Type()) {
    case InputRecord::kTypeMouse:
      // MouseCalls builds every call before any is sent, so a record it rejects sends and notes
      // nothing.
      for (const PortalCall& call : MouseCalls(record, stream_)) Send(call);
      break;
    case InputRecord::kTypeKeyboard: Send(KeyCall(record, layout_)); break;
    default: return false;  // the system refuses any other type
  }
  held_.Note(record);
  return true;
}

uint32_t PortalEnginePlatform::ReadScreenPixel(int32_t x, int32_t y) {
  // Points off the stream answer kOffScreenColour without touching the frame reader.
  if (x < 0 || y < 0 || x >= stream_.width || y >= stream_.height) return kOffScreenColour;
  const auto colour =
      frames_ != nullptr ? frames_->ColourAt(x, y, stream_.width, stream_.height, kFirstFrameWaitMs) : std::nullopt;
  if (!colour) throw ScriptError(std::string(portal_texts::kNoFrameMessage));
  return *colour;
}

uint64_t PortalEnginePlatform::TickCount() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void PortalEnginePlatform::Beep() {
  if (isatty(STDERR_FILENO)) {
    [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, "\a", 1);
  }
}

}  // namespace dx::portal
