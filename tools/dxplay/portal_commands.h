// dxplay's commands through the desktop portal (GNOME, KDE), and whether
// the session offers it.
#pragma once

#include <string>
#include <vector>

#include "player/dxplay_options.h"

namespace dx {

// Whether the session bus has the desktop portal.
bool PortalOffered();

int PortalRunCommand(const DxplayOptions& options);
// windows and capture: what the portal cannot do, said with what to do instead.
int PortalWindowsCommand(const DxplayOptions& options);
int PortalCaptureCommand(const DxplayOptions& options);
// What a portal run can do here, one fact a line; false when it cannot play.
bool PortalDoctor(const DxplayOptions& options, std::vector<std::string>& lines);

}  // namespace dx
