// The portal's input calls that one engine record makes: absolute moves in
// the shared monitor's stream (logical pixels from its top-left, the
// script's own), buttons as evdev codes, keys as the evdev code of the key
// the Windows assignment of the layout gives the virtual-key code. Plain
// arithmetic, so that it is tested without a bus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input_record.h"
#include "keylayout/layout_assignment.h"

namespace dx::portal {

struct PortalCall {
  enum class Kind { MoveTo, MoveBy, Button, Key };
  Kind kind = Kind::MoveTo;
  double x = 0;  // MoveTo: the stream's coordinates; MoveBy: the distance
  double y = 0;
  int32_t code = 0;  // Button, Key: the evdev code
  bool down = false;
  bool operator==(const PortalCall&) const = default;
};

struct StreamSize {
  int32_t width = 0;
  int32_t height = 0;
};

// The calls of a mouse record, in the order the system applies its flags.
// Throws ScriptError for an absolute move outside the stream: the frontend
// refuses it, and a clamped point could click another window.
std::vector<PortalCall> MouseCalls(const InputRecord& record, StreamSize stream);

// The call of a key record. Throws ScriptError for a code without a key.
PortalCall KeyCall(const InputRecord& record, const keylayout::LayoutAssignment& layout);

}  // namespace dx::portal
