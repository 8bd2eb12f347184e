/*
 * Compiles an XKB keymap from the evdev rules and pc105 model for a given layout and variant, and
 * pairs it with keylayout's LayoutAssignment in both directions. BuildKeymap writes the map out as
 * text and fills a table from virtual-key code to XKB keycode. SlotCodeOfKey maps one evdev key
 * back to a virtual key and its slot code. Both first let the assignment read which Latin letter
 * each key carries, so letters land where the compiled map has them.
 */
#include "wayland/keymap.h"

#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <memory>

#include "keylayout/layout_assignment.h"

namespace dx::wayland {
namespace {

// Deleters so unique_ptr releases the context and keymap on every early return.
struct ContextFree {
  void operator()(xkb_context* c) const { xkb_context_unref(c); }
};
struct KeymapFree {
  void operator()(xkb_keymap* k) const { xkb_keymap_unref(k); }
};

// XKB numbers a key evdev code + 8.
constexpr uint32_t kEvdevOffset = 8;

// Reads the first level of layout 0: the result is the letter when the keysym is a to z, whose
// keysym values equal their ASCII codes so the cast gives the letter, and 0 when the key has no
// keysym or another one.
char LatinLetterAt(xkb_keymap* map, keylayout::KeyPosition position) {
  const xkb_keysym_t* syms = nullptr;
  if (xkb_keymap_key_get_syms_by_level(map, position + kEvdevOffset, 0, 0, &syms) < 1) return 0;
  return syms[0] >= XKB_KEY_a && syms[0] <= XKB_KEY_z ? static_cast<char>(syms[0]) : 0;
}

}  // namespace

std::optional<BuiltKeymap> BuildKeymap(const KeymapSource& source) {
  // The user's XKB_DEFAULT_* variables must not change what a script types.
  const std::unique_ptr<xkb_context, ContextFree> context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
  if (!context) return std::nullopt;
  const xkb_rule_names names{"evdev", "pc105", source.xkb_layout.c_str(), source.xkb_variant.c_str(), ""};
  const std::unique_ptr<xkb_keymap, KeymapFree> map(
      xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
  if (!map) return std::nullopt;
  // Written out whole, so that the compositor and its clients get a map
  // without includes.
  char* text = xkb_keymap_get_as_string(map.get(), XKB_KEYMAP_FORMAT_TEXT_V1);
  if (text == nullptr) return std::nullopt;
  BuiltKeymap built;
  built.text = text;
  std::free(text);
  keylayout::LayoutAssignment assignment(source.xkb_layout);
  assignment.FollowLetterLabels([&](keylayout::KeyPosition position) { return LatinLetterAt(map.get(), position); });
  // Code 0 is skipped. A position at evdev 30 becomes keycode 38, and a keycode above the map's
  // maximum stays 0, so only keys the map defines are ever listed.
  for (unsigned vk = 1; vk < built.keycode_of_vk.size(); ++vk) {
    const auto position = assignment.PositionOf(static_cast<uint8_t>(vk));
    if (!position) continue;
    const uint32_t keycode = *position + kEvdevOffset;
    if (keycode <= xkb_keymap_max_keycode(map.get())) built.keycode_of_vk[vk] = keycode;
  }
  return built;
}

std::optional<uint8_t> SlotCodeOfKey(const KeymapSource& source, uint32_t evdev_code, bool num_lock) {
  const std::unique_ptr<xkb_context, ContextFree> context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
  if (!context) return std::nullopt;
  const xkb_rule_names names{"evdev", "pc105", source.xkb_layout.c_str(), source.xkb_variant.c_str(), ""};
  const std::unique_ptr<xkb_keymap, KeymapFree> map(
      xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
  // Codes above 0xFFFF give nothing, before the cast to KeyPosition.
  if (!map || evdev_code > 0xFFFF) return std::nullopt;
  keylayout::LayoutAssignment assignment(source.xkb_layout);
  assignment.FollowLetterLabels([&](keylayout::KeyPosition position) { return LatinLetterAt(map.get(), position); });
  const auto vk = assignment.VirtualKeyAt(static_cast<keylayout::KeyPosition>(evdev_code), num_lock);
  if (!vk) return std::nullopt;
  return keylayout::SlotCode(*vk);
}

}  // namespace dx::wayland
