/*
 * Builds the insert: a leading CR LF unless the caret starts a line, the lines joined by CR LF,
 * and a closing CR LF when text follows.
 */
#include "recorder/lines_at_caret.h"

namespace dx {

std::string LinesAtCaret(std::span<const std::string> lines, CaretPlace caret) {
  if (lines.empty()) return {};
  std::string text = caret.at_line_start ? "" : "\r\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  if (caret.text_follows) text += "\r\n";
  return text;
}

}  // namespace dx
