// The keyboard map dxplay uploads to its virtual keyboard, and the key each
// virtual-key code presses on it: the keys of a PC keyboard as XKB's evdev
// rules lay out the named layout, each code on the key a Windows PC with
// that layout gives it (keylayout/), letters on the keys that carry them as
// on X11. The map is dxplay's own, so every key
// a script can name exists whatever map the user has.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace dx::wayland {

// The layout the map is built for, as the XKB rules name it.
struct KeymapSource {
  std::string xkb_layout = "us";
  std::string xkb_variant;
};

struct BuiltKeymap {
  std::string text;  // XKB text v1, self-contained (no includes)
  // The XKB keycode (evdev code + 8) of each virtual-key code, 0 for none.
  std::array<uint32_t, 256> keycode_of_vk{};
};

// The virtual-key code a captured key gives: the key at the evdev code on
// the named layout, read back as a Windows PC with that layout reads it
// (keylayout::SlotCode); nothing for a key without one or a layout XKB
// cannot compile.
std::optional<uint8_t> SlotCodeOfKey(const KeymapSource& source, uint32_t evdev_code, bool num_lock);

// Nothing when XKB cannot compile the map (no XKB data on the machine, a
// layout or variant it does not know).
std::optional<BuiltKeymap> BuildKeymap(const KeymapSource& source);

}  // namespace dx::wayland
