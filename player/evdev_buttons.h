// The Linux input (evdev) codes of the mouse buttons a record presses and
// releases, for the hosts that speak them (wlroots, the portal).
#pragma once

#include <cstdint>

#include "engine/input_record.h"

namespace dx {

struct EvdevButtonRow {
  uint32_t down;  // the record's flag that presses it
  uint32_t up;    // the record's flag that releases it
  uint32_t code;  // BTN_LEFT, BTN_RIGHT, BTN_MIDDLE
};

// In the order the system applies a record's flags.
inline constexpr EvdevButtonRow kEvdevButtons[] = {
    {kMouseLeftDown, kMouseLeftUp, 0x110},
    {kMouseRightDown, kMouseRightUp, 0x111},
    {kMouseMiddleDown, kMouseMiddleUp, 0x112},
};

}  // namespace dx
