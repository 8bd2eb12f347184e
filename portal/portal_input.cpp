/*
 * Translates one engine input record into portal calls without touching the bus. A mouse record
 * yields at most one move, then button presses and releases in kEvdevButtons order. A key record
 * yields one Key call whose code comes from the layout assignment, pressed unless the record
 * carries kKeyUp.
 */
#include "portal/portal_input.h"

#include "base/format_hex.h"
#include "base/script_error.h"
#include "engine/mouse_command.h"
#include "player/evdev_buttons.h"
#include "texts/portal_texts.h"

namespace dx::portal {

std::vector<PortalCall> MouseCalls(const InputRecord& record, StreamSize stream) {
  using Kind = PortalCall::Kind;
  std::vector<PortalCall> calls;
  const uint32_t flags = record.MouseFlags();
  if (flags & kMouseMove) {
    if (flags & kMouseAbsolute) {
      // Absolute coordinates become stream pixels and are checked before any call is built, so an
      // out-of-range move throws with nothing in the list.
      const int64_t x = PixelOfAbsolute(record.MouseDx(), stream.width);
      const int64_t y = PixelOfAbsolute(record.MouseDy(), stream.height);
      if (x < 0 || y < 0 || x >= stream.width || y >= stream.height) {
        throw ScriptError(portal_texts::OutsideStreamMessage(x, y, stream.width, stream.height));
      }
      calls.push_back({Kind::MoveTo, static_cast<double>(x), static_cast<double>(y)});
    } else {
      // Relative moves pass through as they stand, with no bounds check.
      calls.push_back({Kind::MoveBy, static_cast<double>(record.MouseDx()), static_cast<double>(record.MouseDy())});
    }
  }
  for (const EvdevButtonRow& b : kEvdevButtons) {
    // A record carrying both flags of one button gives its press, then its release.
    if (flags & b.down) calls.push_back({Kind::Button, 0, 0, static_cast<int32_t>(b.code), true});
    if (flags & b.up) calls.push_back({Kind::Button, 0, 0, static_cast<int32_t>(b.code), false});
  }
  return calls;
}

PortalCall KeyCall(const InputRecord& record, const keylayout::LayoutAssignment& layout) {
  const uint16_t vk = record.KeyVk();
  // A code of 256 or more, or one the layout places on no key, throws with the code in hex.
  const auto position = vk < 256 ? layout.PositionOf(static_cast<uint8_t>(vk)) : std::nullopt;
  if (!position) throw ScriptError(portal_texts::NoKeyMessage(FormatHex(vk, 2)));
  return {PortalCall::Kind::Key, 0, 0, static_cast<int32_t>(*position), !(record.KeyFlags() & kKeyUp)};
}

}  // namespace dx::portal
