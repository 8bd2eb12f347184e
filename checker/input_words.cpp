/*
 * Checks the operand words of MOUSE and KEY lines and builds hints for them. A mouse line with an
 * unknown action gets a suggested line derived from words such as "RIGHT DOWN" or "MOVE 3", or the
 * comment form when its words name no action. Key lines are checked in a fixed order: a '+'
 * combination, then a word glued to the code, then PRESS or UP buried in a longer word. At most
 * one of these is reported per line.
 */
#include "checker/input_words.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/command_table.h"
#include "engine/keyword_rule.h"
#include "texts/checker_texts.h"

namespace dx::check {
namespace {

namespace txt = checker_texts;

constexpr std::string_view kMouseWords[] = {"LEFT", "RIGHT", "MIDDLE", "BUTTON",  "CLICK", "CLICKS", "DOUBLECLICK",
                                            "DOUBLE", "DOWN", "UP",    "PRESS", "RELEASE", "MOVE", "MOVETO", "GOTO"};

// Matches substrings of the upper-cased tokens, so "RIGHTCLICK" mentions both RIGHT and CLICK.
bool Mentions(const std::vector<std::string_view>& tokens, std::string_view word) {
  return std::any_of(tokens.begin(), tokens.end(),
                     [&](std::string_view t) { return AsciiUpper(t).find(word) != std::string::npos; });
}

// A button and its action ("LC", "rd") or a move ("GO 1"): what the line
// says, only one blank too many or too few behind MOUSE.
bool IsMouseAction(std::string_view text) {
  const std::string upper = AsciiUpper(text);
  if (upper.starts_with(kMoveWord)) {
    return upper.size() > kMoveWord.size() && (upper[kMoveWord.size()] == ' ' || upper[kMoveWord.size()] == '.');
  }
  // A button phrase is a button letter and an action letter, followed by nothing or a blank. "LC"
  // passes, while "LCX" fails on its third character.
  const bool button = upper.size() >= 2 && FindButton(upper[0]) != nullptr && IsButtonAction(upper[1]);
  return button && (upper.size() == 2 || IsBlank(upper[2]));
}

// Every token made of mouse words, written together or apart: "RIGHTCLICK",
// "left-click", "DOUBLE_CLICK".
bool IsMouseWordRun(std::string_view token) {
  if (IsMouseWord(token)) return true;
  // Hyphens and underscores are dropped, then the longest list word at the front is removed again
  // and again. "left-click" becomes "LEFTCLICK", then "CLICK", then nothing. Any remainder that
  // begins no list word fails the token.
  std::string rest = AsciiUpper(token);
  std::erase_if(rest, [](char c) { return c == '-' || c == '_'; });
  while (!rest.empty()) {
    std::size_t longest = 0;
    for (std::string_view word : kMouseWords) {
      if (rest.starts_with(word)) longest = std::max(longest, word.size());
    }
    if (longest == 0) return false;
    rest.erase(0, longest);
  }
  return true;
}

// The line people mean by words such as "CLICK", "RIGHT DOWN" or "MOVE 3";
// the comment style when the words mean no mouse action.
Suggestion MouseWordsHint(const CodeLine& line) {
  // prefix is the leading blanks plus the MOUSE keyword. after is what follows the keyword's bare
  // name, so an action that merely lacks a blank, or has one too many, comes back unchanged behind
  // a single blank.
  const std::string prefix =
      std::string(line.raw.substr(0, static_cast<std::size_t>(line.leading))) + Name(Command::Mouse);
  const std::string_view after =
      TrimLeft(line.stripped.substr(std::min(CommandName(Command::Mouse).size(), line.stripped.size())));
  if (IsMouseAction(after)) return DidYouMean(line, prefix + " " + std::string(after));
  const std::vector<std::string_view> tokens = Tokens(TextAfterKeyword(line.stripped, Command::Mouse));
  // A token not built from mouse words means the line is prose, so the hint is to comment it out.
  if (tokens.empty() || !std::all_of(tokens.begin(), tokens.end(), IsMouseWordRun)) return CommentOut(line);
  const std::string first = AsciiUpper(tokens[0]);
  if (first == "MOVE" || first == "MOVETO" || first == "GOTO") {
    // A move keeps the second token as its operand, or 1 when there is none.
    return DidYouMean(line, prefix + " " + std::string(kMoveWord) + " " + std::string(tokens.size() > 1 ? tokens[1] : "1"));
  }
  // The left button and a click are the defaults. RIGHT wins over MIDDLE, and DOWN or PRESS win
  // over UP or RELEASE, so "RIGHT DOWN" gives 'R' followed by the down action letter.
  const char button = Mentions(tokens, "RIGHT") ? 'R' : Mentions(tokens, "MIDDLE") ? 'M' : 'L';
  const char action = Mentions(tokens, "DOWN") || Mentions(tokens, "PRESS")  ? kDownAction
                      : Mentions(tokens, "UP") || Mentions(tokens, "RELEASE") ? kUpAction
                                                                              : kClickAction;
  Suggestion hint = DidYouMean(line, prefix + " " + button + action);
  if (Mentions(tokens, "DOUBLE")) hint.text += txt::kDoubleClickNote;
  return hint;
}

std::string ButtonLetters() {
  std::string letters;
  for (const MouseButton& b : kMouseButtons) letters += b.letter;
  return txt::Enumerated(letters);
}

std::string ButtonActionLetters() { return txt::Enumerated(std::string_view(kButtonActions, std::size(kButtonActions))); }

std::string KeyEventsInWords(KeyEvents events) {
  return std::string(txt::kKeyEventsInWords[static_cast<int>(events)]);
}

// "KEY $41PRESS": the character behind the code is skipped unseen, and
// what it began may then mean something else.
bool CheckGluedWord(const CodeLine& line, const KeyOperands& operands, Findings& findings) {
  // skipped indexes the first character after the key code in stripped. A blank there, or the end
  // of the line, means nothing was glued on.
  const auto skipped =
      static_cast<std::size_t>(operands.code_text.data() + operands.code_text.size() - line.stripped.data());
  if (skipped >= line.stripped.size() || IsBlank(line.stripped[skipped])) return false;
  const std::string_view word = line.stripped.substr(skipped);
  const KeyEvents read = KeyEventsOf(operands.rest);
  // If the glued-on text reads as the same events, skipping its first character changed nothing.
  // Otherwise the suggestion inserts a blank through an empty view at that position.
  if (read == KeyEventsOf(word)) return false;
  findings.At(line, word, Rule::GluedKeyWord,
              txt::GluedKeyWord(line.stripped[skipped], operands.rest, KeyEventsInWords(read)),
              DidYouMean(line, line.Rewritten(line.stripped.substr(skipped, 0), " ")));
  return true;
}

// "KEY $41 SETUP": the run looks for PRESS, then UP, anywhere in the words.
void CheckWordInside(const CodeLine& line, const KeyOperands& operands, Findings& findings) {
  const KeyEvents read = KeyEventsOf(operands.rest);
  // A Down reading needs no check. For the other readings, the deciding word must stand between
  // blanks or line ends: "KEY $41 SETUP" finds UP inside SETUP, and the operands are rewritten to
  // just that word.
  if (read == KeyEvents::Down) return;
  const std::string upper = AsciiUpper(operands.rest);
  const std::string_view found = read == KeyEvents::DownUp ? kPressWord : kUpWord;
  const std::size_t at = upper.find(found);
  const std::size_t end = at + found.size();
  if ((at == 0 || IsBlank(upper[at - 1])) && (end == upper.size() || IsBlank(upper[end]))) return;
  findings.At(line, operands.rest, Rule::KeyWordInside,
              txt::KeyWordInside(found, TrimRight(operands.rest), KeyEventsInWords(read)),
              DidYouMean(line, line.Rewritten(operands.rest, found)));
}

// "KEY $11+$41 PRESS": the '+' is skipped like any character behind the
// code, so only the first key is sent.
bool CheckCombination(const CodeLine& line, const KeyOperands& operands, Findings& findings) {
  // code_end is the index just past the key code, and only a '+' right there counts. second runs
  // to the next blank or '+', and first is the code text from the key-code column. The finding
  // covers everything from the '+' on, and the hint puts one key on each line.
  const std::size_t code_end =
      static_cast<std::size_t>(operands.code_text.data() + operands.code_text.size() - line.stripped.data());
  if (code_end >= line.stripped.size() || line.stripped[code_end] != '+') return false;
  const std::string_view after = line.stripped.substr(code_end + 1);
  const std::string_view second = after.substr(0, std::min(after.find_first_of(" \t+"), after.size()));
  const std::string first(line.stripped.substr(IndexOf(kKeyCodeColumn), code_end - IndexOf(kKeyCodeColumn)));
  const std::string keyword = Name(Command::Key);
  const std::string lead(line.raw.substr(0, static_cast<std::size_t>(line.leading)));
  findings.At(line, line.stripped.substr(code_end), Rule::KeyCombination,
              txt::KeyCombination(first, KeyEventsInWords(KeyEventsOf(operands.rest))),
              txt::OneKeyALine(lead, keyword, first, second));
  return true;
}

}  // namespace

bool IsMouseWord(std::string_view token) {
  // A token starting with a digit, '$', '-', '+' or '.' counts as a number. Any other token must
  // equal a list word, ignoring case.
  const bool number = !token.empty() && std::string_view("0123456789$-+.").find(token[0]) != std::string_view::npos;
  return number || std::find(std::begin(kMouseWords), std::end(kMouseWords), AsciiUpper(token)) != std::end(kMouseWords);
}

void CheckMouseAction(const CodeLine& line, const MouseOperands& operands, Findings& findings) {
  const bool after_button = operands.button != nullptr;
  // The reported letter is at the button-action column when a known button was read, and at the
  // mouse-action column otherwise.
  const std::string_view letter =
      line.stripped.substr(IndexOf(after_button ? kButtonActionColumn : kMouseActionColumn), 1);
  const std::string read = after_button
                               ? txt::UnknownButtonAction(operands.button->letter, letter, ButtonActionLetters())
                               : txt::UnknownMouseAction(letter, kMoveAction, kMoveWord, ButtonLetters());
  findings.At(line, letter, Rule::UnknownMouseAction, txt::SendsLastMouseEvent(read), MouseWordsHint(line));
}


void CheckKeyWords(const CodeLine& line, const KeyOperands& operands, Findings& findings) {
  if (CheckCombination(line, operands, findings)) return;
  if (!CheckGluedWord(line, operands, findings)) CheckWordInside(line, operands, findings);
}

}  // namespace dx::check
