// Recorded lines put into a script being edited: they go in as whole lines
// where the caret stands, so no line of the script is joined to one of
// them. A caret inside a line splits it there.
#pragma once

#include <span>
#include <string>

namespace dx {

struct CaretPlace {
  bool at_line_start = true;  // at the text's start or just after a line break
  bool text_follows = false;  // something stands after the caret
};

// The text to insert at the caret, lines joined by CR LF: a line break
// first when the caret is inside or at the end of a line, and one after
// the last line when text follows. Nothing for no lines.
std::string LinesAtCaret(std::span<const std::string> lines, CaretPlace caret);

}  // namespace dx
