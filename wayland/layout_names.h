// The XKB layout a keyboard map types with, named as the rules name it
// ("de", variant "nodeadkeys"). A map the compositor sends carries no rules
// names, only each group's description ("German (no dead keys)"); the XKB
// registry of the machine maps a description back to its names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wayland/keymap.h"

namespace dx::wayland {

// The layout whose registry description is `description`; nothing for a
// description the registry does not hold (a layout of the user's own).
std::optional<KeymapSource> LayoutOfDescription(std::string_view description);

// The layout of the first group of an XKB text map. A client without the
// keyboard focus is not told the active group, so the first one counts.
std::optional<KeymapSource> LayoutOfKeymapText(std::string_view text);

// The layout XKB_DEFAULT_LAYOUT and XKB_DEFAULT_VARIANT name (their first
// entries), which wlroots compositors give a keyboard without settings of
// its own; nothing when unset.
std::optional<KeymapSource> LayoutOfEnvironment();

}  // namespace dx::wayland
