/*
 * Checks a whole script line by line and returns its findings sorted by line and column. Run feeds
 * each line to Line. Line either hands a line that matches no command to the near-miss checks, or
 * sends a recognised command through kRows to its member check and then flags keyword lines that
 * read as prose. The member checks share findings_ and walk_, a ScriptWalk that tracks open
 * blocks, declared names, held keys and buttons, and whether the point has been set. Lines must
 * therefore be fed in document order.
 */
#include "checker/check_script.h"

#include <array>
#include <string>

#include "checker/input_words.h"
#include "checker/near_miss.h"
#include "checker/script_walk.h"
#include "engine/command_table.h"
#include "engine/current_point.h"
#include "base/script_error.h"
#include "base/format_hex.h"
#include "texts/checker_texts.h"

namespace dx::check {
namespace {

namespace txt = checker_texts;

// Key codes are read as uint8_t and stay below this base, so the button ids that Mouse builds from
// it never collide with key codes in walk_'s press and release tracking.
constexpr uint32_t kButtonId = 0x100;  // above every key code

// Only leading blanks are split off, and stripped keeps any trailing ones. "  KEY $41" gives
// stripped "KEY $41" with leading 2. On an all-blank line find returns npos, which is clamped to
// raw.size(), so stripped is empty.
CodeLine MakeCodeLine(int number, std::string_view raw) {
  const std::size_t first = std::min(raw.find_first_not_of(" \t"), raw.size());
  return {number, raw, raw.substr(first), static_cast<int>(first)};
}

class Checker {
 public:
  // A command's half in the checker: what its lines are checked for, and
  // what a run does with one that reads as free text but did not fail.
  struct Row {
    Command command;
    void (Checker::*check)(const CodeLine&);
    std::string (*effect)(const CodeLine&);
  };
  // One row per row of kCommandTable, in its order.
  static const std::array<Row, kCommandTable.size()> kRows;

  // The Checker keeps references to document and options, so it must not outlive them. walk_
  // receives findings_, which is declared before walk_ and so is constructed first.
  Checker(const ScriptDocument& document, const CheckOptions& options)
      : document_(document), options_(options), walk_(findings_, options.first_line) {}

  // Run is rvalue-qualified because Sorted moves the findings out. Lines are numbered from 1.
  std::vector<Diagnostic> Run() && {
    for (std::size_t i = 0; i < document_.code.size(); ++i)
      Line(MakeCodeLine(static_cast<int>(i) + 1, document_.code[i]));
    walk_.Finish(static_cast<int>(document_.code.size()));
    // An empty document gets no missing end-script finding. Otherwise that finding sits at the
    // last line, column 1.
    if (!document_.code.empty() && !saw_endscript_) {
      findings_.Add(
          static_cast<int>(document_.code.size()), 1, Rule::NoEndScript,
          txt::NoEndScript(Name(Command::EndScript)));
    }
    return std::move(findings_).Sorted();
  }

 private:
  // A command that finds its line too short fails with the run's message.
  template <typename Read>
  bool Readable(const CodeLine& line, Read read) {
    try {
      read();
      return true;
    } catch (const ScriptError& e) {
      findings_.Add(line.number, line.EndColumn(), Rule::IncompleteCommand, FullStopMessage(e.what()));
      return false;
    }
  }

  // A line that matches no command goes to the near-miss checks with two declared names: the one
  // DeclaredNameBesides gives for an empty name, and another besides that one. Either may be
  // empty. The near-miss checks use them to complete a suggested block end.
  void Line(const CodeLine& line) {
    const std::optional<Command> command = MatchCommand(line.stripped);
    if (!command) {
      const std::string_view latest = walk_.DeclaredNameBesides({});
      CheckNearMiss(line, {walk_.DeclaredNameBesides(latest), latest}, findings_);
      return;
    }
    // Findings from earlier lines are left out, so ErrorSince sees only what this line's check
    // added. If that includes an error, the prose warning says the run stops there instead of
    // naming the command's effect.
    const std::size_t mark = findings_.Size();
    Dispatch(line, *command);
    const std::string_view word = FirstWordIfText(line, *command);
    if (!word.empty()) {
      findings_.At(line, line.stripped, Rule::CommentReadAsCommand,
                   txt::CommentReadAsCommand(word, Name(*command),
                                             findings_.ErrorSince(mark, line.number)
                                                 ? std::string(txt::kRunStopsWithError)
                                                 : EffectOf(line, *command)),
                   CommentOut(line));
    }
  }

  // kRows is indexed by the enum's numeric value, so each command's value must equal its row's
  // position. The static_assert below ties the row order to kCommandTable.
  static const Row& RowOf(Command command) { return kRows[static_cast<std::size_t>(command)]; }
  void Dispatch(const CodeLine& line, Command command) { (this->*RowOf(command).check)(line); }
  static std::string EffectOf(const CodeLine& line, Command command) { return RowOf(command).effect(line); }

  // The operands decide the effect of a prose-like MOUSE line: a move, a button action, or
  // otherwise a repeat of the last mouse event.
  static std::string MouseEffect(const CodeLine& line) {
    const MouseOperands operands = ReadMouseOperands(line.stripped);
    if (operands.action == kMoveAction) return std::string(txt::kEffectMove);
    if (operands.button != nullptr && IsButtonAction(operands.button_action)) return std::string(txt::kEffectButton);
    return std::string(txt::kEffectLastMouseEvent);
  }
  static std::string OpensBlock(Command block) { return txt::OpensBlock(Name(block)); }
  static std::string ClosesBlock(Command block) { return txt::ClosesBlock(Name(block)); }
  static std::string LongEffect(const CodeLine& line) {
    return txt::DeclaresVariable(TextAfterKeyword(line.stripped, Command::Long));
  }

  void EndScript(const CodeLine& line) {
    saw_endscript_ = true;
    walk_.EndScript(line);
  }
  void EndLoop(const CodeLine& line) { walk_.Close(line, Command::Loop); }
  void Long(const CodeLine& line) { walk_.Declare(line, TextAfterKeyword(line.stripped, Command::Long)); }
  void Beep(const CodeLine&) {}
  void Repeat(const CodeLine& line) { walk_.Open(line, Command::Repeat); }
  void UntilEqual(const CodeLine& line) { Until(line, Command::Until); }
  void UntilDifferent(const CodeLine& line) { Until(line, Command::UntilNe); }

  // Once any line sets the point, point_set stays true for the rest of the walk. Before that, a
  // location that leaves the point unchanged gets a finding on its slot operand.
  void Location(const CodeLine& line, std::string_view location) {
    const PointUse use = CheckLocation(line, location, document_, options_.screen, findings_);
    if (use == PointUse::Set) walk_.point_set = true;
    if (use == PointUse::Unchanged && !walk_.point_set) {
      findings_.At(line, ReadLocationOperand(location).slot, Rule::SlotBeforeMove,
                   txt::NoLocationSlotBeforeMove(location, kLocationSlotCount), txt::UseLocationSlot(kLocationSlotCount));
    }
  }

  void Mouse(const CodeLine& line) {
    MouseOperands operands;
    if (!Readable(line, [&] { operands = ReadMouseOperands(line.stripped); })) return;
    if (operands.action == kMoveAction) return Location(line, operands.position);
    // Without a usable button action the line is reported as an unknown action, except when it
    // reads as prose, because Line then reports it as a comment read as a command.
    if (operands.button == nullptr || !IsButtonAction(operands.button_action)) {
      if (FirstWordIfText(line, Command::Mouse).empty()) CheckMouseAction(line, operands, findings_);
      return;
    }
    // A down action marks the button held, and up or click releases it. Any other action leaves
    // the walk unchanged.
    const uint32_t id = kButtonId + operands.button->down;
    const std::string what = txt::MouseButtonName(operands.button->letter);
    if (operands.button_action == kDownAction) walk_.Press(line, id, what);
    if (operands.button_action == kUpAction || operands.button_action == kClickAction) walk_.Release(id);
  }

  void Key(const CodeLine& line) {
    KeyOperands operands;
    if (!Readable(line, [&] { operands = ReadKeyOperands(line.stripped); })) return;
    const std::optional<uint8_t> code = CheckKeyCode(line, operands, document_, findings_);
    if (!code) return;
    CheckKeyWords(line, operands, findings_);
    // Only a Down reading marks the key held, named by its code in two hex digits. Every other
    // reading releases it.
    if (KeyEventsOf(operands.rest) == KeyEvents::Down) {
      walk_.Press(line, *code, txt::KeyName(FormatHex(*code, 2)));
    } else {
      walk_.Release(*code);
    }
  }

  // "DELAY -500": the end of the wait lies before its start.
  void Delay(const CodeLine& line) {
    const std::string_view text = TextAfterKeyword(line.stripped, Command::Delay);
    const std::optional<int32_t> ms = CheckNumber(line, text, findings_);
    if (!ms || *ms >= 0) return;
    // The suggestion deletes the minus sign, so "DELAY -500" becomes "DELAY 500". INT32_MIN gets
    // no suggestion because 2147483648 does not fit in int32_t.
    const std::string_view sign = text.substr(text.find('-'), 1);
    findings_.At(line, text, Rule::NegativeDelay,
                 std::string(txt::kNegativeDelay),
                 *ms == INT32_MIN ? Suggestion() : DidYouMean(line, line.Rewritten(sign, "")));
  }

  void Loop(const CodeLine& line) {
    const std::string_view count_text = TextAfterKeyword(line.stripped, Command::Loop);
    const std::optional<int32_t> count = CheckNumber(line, count_text, findings_);
    if (count && *count <= 0) {
      findings_.At(line, count_text, Rule::LoopCountNotPositive,
                   txt::LoopCountNotPositive(*count));
    }
    // The block opens even when the count is bad, so that the matching end-loop line still finds
    // it.
    walk_.Open(line, Command::Loop);
  }

  void GetColor(const CodeLine& line) {
    GetColorOperands operands;
    if (!Readable(line, [&] { operands = ReadGetColorOperands(line.stripped); })) return;
    // The location is checked either way. Only a declared name is recorded as read from the
    // screen, which is the read that Until later looks for with ReadSince.
    const bool declared = walk_.CheckDeclared(line, operands.name, txt::StoresNothing(Name(Command::GetColor)));
    Location(line, operands.location);
    if (declared) walk_.ReadFromScreen(operands.name, line.number);
  }

  void Until(const CodeLine& line, Command command) {
    const OperandPair names = SplitAtFirstBlank(TextAfterKeyword(line.stripped, command));
    walk_.CheckDeclared(line, names.first, txt::kComparesAsZero);
    // With one name, the raw line, trimmed on the right, is completed by another declared name or
    // by a fresh name that differs from the first. "UNTIL a" with x declared becomes "UNTIL a x".
    if (names.second.empty() && !names.first.empty()) {
      const std::string other(walk_.DeclaredNameBesides(names.first));
      // With no other variable declared, a name to type in would only be
      // reported next as undeclared: the hint gives both lines.
      const std::string fresh = names.first == "b" ? "c" : "b";
      const std::string completed = std::string(TrimRight(line.raw)) + " " + (other.empty() ? fresh : other);
      findings_.Add(line.number, line.EndColumn(), Rule::MissingSecondName,
                    txt::MissingSecondName(Name(command), names.first),
                    other.empty() ? Suggestion(txt::DeclareSecondName(Name(Command::Long), fresh, Name(Command::Repeat),
                                                                      Name(Command::GetColor), TrimLeft(completed)))
                                  : DidYouMean(line, completed));
    } else {
      walk_.CheckDeclared(line, names.second, txt::kComparesAsZero);
    }
    // Close returns 0 when no REPEAT was open, and the loop checks are then skipped. Otherwise its
    // value marks where the block opened, for ReadSince.
    const int opened = walk_.Close(line, Command::Repeat);
    if (opened == 0) return;
    if (names.second.empty()) return;  // said above
    // The not-equal form on a single name is reported as endless, because a value never differs
    // from itself. With two different names, the condition is reported as never changing when
    // neither name was read from the screen since the block opened.
    const bool same = names.first == names.second;
    if (same && command == Command::UntilNe) {
      findings_.At(line, line.stripped, Rule::EndlessRepeat,
                   txt::ComparesWithItself(Name(command), names.first));
    } else if (!same && !walk_.ReadSince(names.first, opened) && !walk_.ReadSince(names.second, opened)) {
      findings_.At(
          line, line.stripped, Rule::EndlessRepeat,
          txt::ConditionNeverChanges(Name(Command::GetColor), names.first, names.second),
          txt::ReadBetween(Name(Command::GetColor), Name(Command::Repeat)));
    }
  }

  const ScriptDocument& document_;
  const CheckOptions& options_;
  Findings findings_;
  ScriptWalk walk_;
  bool saw_endscript_ = false;
};

// Captureless lambdas convert to the plain function pointers that the effect field holds, which
// keeps the table constexpr.
constexpr std::array<Checker::Row, kCommandTable.size()> Checker::kRows = {{
    {Command::Mouse, &Checker::Mouse, MouseEffect},
    {Command::Key, &Checker::Key, [](const CodeLine&) { return std::string(txt::kEffectKey); }},
    {Command::EndScript, &Checker::EndScript, [](const CodeLine&) { return std::string(txt::kEffectEndScript); }},
    {Command::Delay, &Checker::Delay, [](const CodeLine&) { return std::string(txt::kEffectDelay); }},
    {Command::Loop, &Checker::Loop, [](const CodeLine&) { return OpensBlock(Command::Loop); }},
    {Command::EndLoop, &Checker::EndLoop, [](const CodeLine&) { return ClosesBlock(Command::Loop); }},
    {Command::Long, &Checker::Long, LongEffect},
    {Command::Beep, &Checker::Beep, [](const CodeLine&) { return std::string(txt::kEffectBeep); }},
    {Command::GetColor, &Checker::GetColor, [](const CodeLine&) { return std::string(txt::kEffectGetColor); }},
    {Command::Repeat, &Checker::Repeat, [](const CodeLine&) { return OpensBlock(Command::Repeat); }},
    {Command::Until, &Checker::UntilEqual, [](const CodeLine&) { return ClosesBlock(Command::Repeat); }},
    {Command::UntilNe, &Checker::UntilDifferent, [](const CodeLine&) { return ClosesBlock(Command::Repeat); }},
}};

// Row i must name the same command as kCommandTable[i]. Reordering one table without the other
// fails the build.
constexpr bool RowsFollowTheCommandTable() {
  for (std::size_t i = 0; i < kCommandTable.size(); ++i) {
    if (Checker::kRows[i].command != kCommandTable[i].command) return false;
  }
  return true;
}
static_assert(RowsFollowTheCommandTable(), "the checker's rows must follow kCommandTable");

}  // namespace

std::vector<Diagnostic> CheckScript(const ScriptDocument& document, const CheckOptions& options) {
  return Checker(document, options).Run();
}

}  // namespace dx::check
