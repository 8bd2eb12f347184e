// The operating-system calls of a run through the desktop portal: input by
// RemoteDesktop against the shared monitor's stream, pixels from its
// ScreenCast pictures, the monotonic clock. Script coordinates are the
// stream's logical pixels from its top-left; the portal reaches no other
// monitor. No windows: a portal client can neither list nor raise them.
#pragma once

#include "engine/held_inputs.h"
#include "engine/host.h"
#include "engine/keyboard_keys.h"
#include "keylayout/layout_assignment.h"
#include "portal/portal_input.h"

namespace dx::portal {

class FrameReader;
class PortalSession;

class PortalEnginePlatform final : public EnginePlatform {
 public:
  // `frames` may be null: GETCOLOR then fails with a message.
  PortalEnginePlatform(PortalSession& session, FrameReader* frames, const keylayout::LayoutAssignment& layout);
  // Releases what the run still holds.
  ~PortalEnginePlatform() override;

  // Throws ScriptError for a point outside the stream or a code without a key.
  bool SendInput(const InputRecord& record) override;
  uint16_t KeyScanCode(uint8_t vk) override { return UsLayoutScanCode(vk); }
  bool HasHigherRights(uint32_t) override { return false; }
  int ScreenWidth() override { return stream_.width; }
  int ScreenHeight() override { return stream_.height; }
  // Throws ScriptError when the screen cast sends no picture.
  uint32_t ReadScreenPixel(int32_t x, int32_t y) override;
  uint64_t TickCount() override;
  void Beep() override;
  void MakeMainWindowNotTopmost() override {}
  void SetForegroundWindow(uint32_t) override {}

  // Every key and button the run pressed and did not release, latest first.
  void ReleaseAll();

 private:
  void Send(const PortalCall& call);

  PortalSession& session_;
  FrameReader* frames_;
  const keylayout::LayoutAssignment& layout_;
  StreamSize stream_;
  HeldInputs held_;
};

}  // namespace dx::portal
