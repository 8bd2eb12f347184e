#include "ui/memo_insert.h"

#include <algorithm>

#include "recorder/lines_at_caret.h"
#include "win32/text_encoding.h"

namespace dx::ui {
namespace {

std::wstring MemoText(HWND memo) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(memo)) + 1, L'\0');
  const int length = GetWindowTextW(memo, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(std::max(length, 0)));
  return text;
}

}  // namespace

void InsertLinesAtCaret(HWND memo, std::span<const std::string> lines) {
  if (lines.empty()) return;
  const std::wstring text = MemoText(memo);
  DWORD start = 0;
  SendMessageW(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  size_t at = std::min<size_t>(start, text.size());
  // Between the CR and the LF of one break: the line starts after both.
  if (at > 0 && at < text.size() && text[at - 1] == L'\r' && text[at] == L'\n') ++at;
  const bool at_line_start = at == 0 || (at >= 2 && text[at - 2] == L'\r' && text[at - 1] == L'\n');
  const std::string inserted = LinesAtCaret(lines, {at_line_start, at < text.size()});
  SendMessageW(memo, EM_SETSEL, at, at);
  SendMessageW(memo, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(win::WideFromProgramText(inserted).c_str()));
  SendMessageW(memo, EM_SCROLLCARET, 0, 0);
}

bool MemoIsBlank(HWND memo) {
  const std::wstring text = MemoText(memo);
  return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; });
}

}  // namespace dx::ui
