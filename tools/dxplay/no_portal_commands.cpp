// dxplay built without its portal backend (GIO or libpipewire were
// missing): asking for it says why not.
#include "player/exit_statuses.h"
#include "texts/portal_texts.h"
#include "tools/dxplay/command_support.h"
#include "tools/dxplay/portal_commands.h"

namespace dx {
namespace {

int NotBuilt(const DxplayOptions&) {
  Error(portal_texts::kNotBuiltMessage);
  return kExitNoDisplay;
}

}  // namespace

bool PortalOffered() { return false; }
int PortalRunCommand(const DxplayOptions& o) { return NotBuilt(o); }
int PortalWindowsCommand(const DxplayOptions& o) { return NotBuilt(o); }
int PortalCaptureCommand(const DxplayOptions& o) { return NotBuilt(o); }
bool PortalDoctor(const DxplayOptions&, std::vector<std::string>& lines) {
  lines.emplace_back(portal_texts::kNotBuiltMessage);
  return false;
}

}  // namespace dx
