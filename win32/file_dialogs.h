// The common open and save dialogs of the load and save commands.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "texts/control_texts.h"

namespace dx::win {

using control_texts::kLoadFilter;
using control_texts::kScriptFilter;

struct FileDialogRequest {
  std::string title;
  std::string defaultExtension;  // empty: none
  std::string initialName;       // preset file name; empty: none
};

// The chosen full path, or nothing when the user cancels. The dialogs keep
// the system's defaults otherwise: resizable, read-only box hidden, no
// overwrite question, no existence check, no initial folder.
std::optional<std::string> AskOpenFileName(HWND owner, const FileDialogRequest& request);
std::optional<std::string> AskSaveFileName(HWND owner, const FileDialogRequest& request);

}  // namespace dx::win
