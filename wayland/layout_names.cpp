/*
 * Recovers XKB rules names, a layout and variant, from a registry description, from the layout
 * name inside a compiled text keymap, or from the XKB_DEFAULT_* environment variables.
 */
#include "wayland/layout_names.h"

#include <xkbcommon/xkbcommon.h>
#include <xkbcommon/xkbregistry.h>

#include <cstdlib>
#include <memory>

namespace dx::wayland {
namespace {

struct RegistryFree {
  void operator()(rxkb_context* c) const { rxkb_context_unref(c); }
};
struct XkbFree {
  void operator()(xkb_context* c) const { xkb_context_unref(c); }
  void operator()(xkb_keymap* k) const { xkb_keymap_unref(k); }
};

// Keeps the part before the first comma, so "de,us" gives "de"; null and empty give an empty
// string.
std::string FirstEntry(const char* list) {
  const std::string text = list != nullptr ? list : "";
  return text.substr(0, text.find(','));
}

}  // namespace

std::optional<KeymapSource> LayoutOfDescription(std::string_view description) {
  // The extra rules too: a user may type with a layout from them.
  const std::unique_ptr<rxkb_context, RegistryFree> registry(rxkb_context_new(RXKB_CONTEXT_LOAD_EXOTIC_RULES));
  if (!registry || !rxkb_context_parse_default_ruleset(registry.get())) return std::nullopt;
  // Walks every layout and variant entry in the registry. The first whose description matches
  // exactly wins, and a null variant becomes an empty one.
  for (rxkb_layout* l = rxkb_layout_first(registry.get()); l != nullptr; l = rxkb_layout_next(l)) {
    const char* text = rxkb_layout_get_description(l);
    if (text == nullptr || description != text) continue;
    const char* variant = rxkb_layout_get_variant(l);
    return KeymapSource{rxkb_layout_get_name(l), variant != nullptr ? variant : ""};
  }
  return std::nullopt;
}

std::optional<KeymapSource> LayoutOfKeymapText(std::string_view text) {
  const std::unique_ptr<xkb_context, XkbFree> context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
  if (!context) return std::nullopt;
  // A string_view need not end in a null, and xkb_keymap_new_from_string needs one.
  const std::string copy(text);
  const std::unique_ptr<xkb_keymap, XkbFree> map(
      xkb_keymap_new_from_string(context.get(), copy.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS));
  if (!map || xkb_keymap_num_layouts(map.get()) == 0) return std::nullopt;
  const char* name = xkb_keymap_layout_get_name(map.get(), 0);
  return name != nullptr ? LayoutOfDescription(name) : std::nullopt;
}

std::optional<KeymapSource> LayoutOfEnvironment() {
  const std::string layout = FirstEntry(std::getenv("XKB_DEFAULT_LAYOUT"));
  // An unset or empty layout means no answer, even when a variant is set.
  if (layout.empty()) return std::nullopt;
  return KeymapSource{layout, FirstEntry(std::getenv("XKB_DEFAULT_VARIANT"))};
}

}  // namespace dx::wayland
