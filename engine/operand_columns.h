// The columns KEY and MOUSE lines are read by, counted from 1, and the
// letters and words found there. The run reads its lines by them; the
// checker points at them and names them in its messages.
#pragma once

#include <cstddef>
#include <string_view>

namespace dx {

// KEY: at column 5 '$' and two hex digits, or '#' and a two-digit slot
// number, or the two-digit slot number itself; the event words behind.
inline constexpr std::size_t kKeyCodeColumn = 5;
inline constexpr char kLiteralCodeMark = '$';
inline constexpr char kKeySlotMark = '#';
inline constexpr std::size_t kLiteralCodeLength = 3;  // '$' and two hex digits
inline constexpr std::size_t kSlotNumberLength = 2;
inline constexpr std::size_t kSignedSlotColumn = 6;       // behind '#'
inline constexpr std::size_t kKeyWordsAfterMarkedCode = 9;  // behind "$XX " or "#NN "
inline constexpr std::size_t kKeyWordsAfterPlainSlot = 8;   // behind "NN "
// Looked for anywhere in the event words, in this order: a press (down
// and up), else a release; with neither the key only goes down.
inline constexpr std::string_view kPressWord = "PRESS";
inline constexpr std::string_view kUpWord = "UP";

// MOUSE: at column 7 kMoveAction (the word kMoveWord) or a button letter
// (kMouseButtons), at 8 a button's action; a move's position from 10 on.
inline constexpr std::size_t kMouseActionColumn = 7;
inline constexpr std::size_t kButtonActionColumn = 8;
inline constexpr std::size_t kMovePositionColumn = 10;
inline constexpr char kMoveAction = 'G';
inline constexpr std::string_view kMoveWord = "GO";
inline constexpr char kClickAction = 'C';  // down and up
inline constexpr char kDownAction = 'D';
inline constexpr char kUpAction = 'U';
inline constexpr char kButtonActions[] = {kClickAction, kDownAction, kUpAction};

constexpr bool IsButtonAction(char action) {
  for (char known : kButtonActions) {
    if (action == known) return true;
  }
  return false;
}

// The 0-based index of a column in a line.
constexpr std::size_t IndexOf(std::size_t column) { return column - 1; }

}  // namespace dx
