// The keyboard layout of a GNOME session, which the portal does not tell:
// the first XKB input source of its settings (org.gnome.desktop.input-sources,
// the one used last first). Keys are placed by that layout's Windows
// assignment; elsewhere (KDE, no settings) the layout is US.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dx::portal {

using InputSource = std::pair<std::string, std::string>;  // ("xkb", "de+nodeadkeys")

// The XKB layout name of the first XKB source ("de"), "us" when none is.
std::string LayoutOfSources(const std::vector<InputSource>& sources);

// The session's layout from its settings; "us" without them.
std::string DesktopLayout();

}  // namespace dx::portal
