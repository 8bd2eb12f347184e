// Recorded lines going into the code memo: whole lines where the selection
// begins, the selection kept, one undo taking all of it back.
#include <windows.h>

#include <string>
#include <vector>

#include "ui/memo_insert.h"
#include "tests/support/checks.h"

namespace dx::test {
namespace {

std::string TextOf(HWND memo) {
  std::string text(static_cast<size_t>(GetWindowTextLengthA(memo)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(memo, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

void MemoInsertTests(Checks& t) {
  struct Row {
    const char* name;
    const char* text;
    int start, end;  // the selection before
    const char* after;
  };
  // After a run the last line run stays selected: the lines go before it.
  const Row rows[] = {
      {"empty memo", "", 0, 0, "KEY $41 PRESS\r\nDELAY 200"},
      {"caret at a line start", "BEEP\r\nendscript", 6, 6, "BEEP\r\nKEY $41 PRESS\r\nDELAY 200\r\nendscript"},
      {"run's highlight kept", "BEEP\r\nendscript", 6, 15, "BEEP\r\nKEY $41 PRESS\r\nDELAY 200\r\nendscript"},
      {"caret at the end", "endscript", 9, 9, "endscript\r\nKEY $41 PRESS\r\nDELAY 200"},
      {"caret inside a line", "BEEPX", 4, 4, "BEEP\r\nKEY $41 PRESS\r\nDELAY 200\r\nX"},
      {"caret between CR and LF", "BEEP\r\nX", 5, 5, "BEEP\r\nKEY $41 PRESS\r\nDELAY 200\r\nX"},
      {"a lone LF is no line break", "A\nB", 2, 2, "A\n\r\nKEY $41 PRESS\r\nDELAY 200\r\nB"},
  };
  const std::vector<std::string> lines = {"KEY $41 PRESS", "DELAY 200"};
  for (const Row& row : rows) {
    HWND memo = CreateWindowExW(0, L"EDIT", L"", WS_POPUP | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL, 0, 0, 200,
                                100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowTextA(memo, row.text);
    SendMessageW(memo, EM_EMPTYUNDOBUFFER, 0, 0);
    SendMessageW(memo, EM_SETSEL, static_cast<WPARAM>(row.start), row.end);
    ui::InsertLinesAtCaret(memo, lines);
    t.Equal(TextOf(memo), std::string(row.after), At(row.name, "text after the insert"));
    SendMessageW(memo, WM_UNDO, 0, 0);
    t.Equal(TextOf(memo), std::string(row.text), At(row.name, "text after one undo"));
    DestroyWindow(memo);
  }
}

}  // namespace dx::test
