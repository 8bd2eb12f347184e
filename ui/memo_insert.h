// Putting recorded lines into the code memo as the user edits it.
#pragma once

#include <windows.h>

#include <span>
#include <string>

namespace dx::ui {

// Inserts `lines` as whole lines where the memo's selection begins, as one
// edit that one undo takes back. A selection is not replaced: after a run
// it is the highlight of the last line run, not text the user chose to
// give up. The caret ends after the lines.
void InsertLinesAtCaret(HWND memo, std::span<const std::string> lines);

// Whether the memo holds nothing but blanks and line breaks.
bool MemoIsBlank(HWND memo);

}  // namespace dx::ui
