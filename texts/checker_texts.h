// What the script check says, ASCII: the findings and hints that the
// window's check list and `dxsim check` show. The checker passes in the
// values (keywords, names, numbers, lines); the wording stands here alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dx::checker_texts {

using std::string_view;

// Wraps the text in single quotes without escaping, so a quote inside the text shows unchanged and
// an empty text becomes "''". Most hints below quote names and lines through this function.
inline std::string Quoted(string_view text) { return "'" + std::string(text) + "'"; }

// The check's own words for its severities, in the report's lines.
inline constexpr string_view kSeverityError = "error";
// The severity words are passed to CountOf as the singular form, so their plural is made by
// appending "s".
inline constexpr string_view kSeverityWarning = "warning";
inline constexpr string_view kSeverityNote = "note";
// The word for a severity that matches none of the three above.
inline constexpr string_view kSeverityUnknown = "?";

// The closing line of a text report: "1 error, 2 warnings".
inline std::string CountOf(int count, string_view word) {
  // Only a count of exactly 1 stays singular, so CountOf(0, "error") gives "0 errors" and
  // CountOf(-1, "warning") gives "-1 warnings".
  return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}
inline std::string ReportCounts(int errors, int warnings) {
  // Notes are not counted. ReportCounts(1, 2) gives "1 error, 2 warnings", and both parts appear
  // even when they are zero.
  return CountOf(errors, kSeverityError) + ", " + CountOf(warnings, kSeverityWarning);
}

// A finding in the window's check list, as dxsim check says it: the
// message, the suggestion if any, the rule's name.
inline std::string CheckListMessage(string_view message, string_view suggestion, string_view rule) {
  // Starts from the message. An empty suggestion adds no parentheses, but the rule's brackets are
  // always added, so CheckListMessage("m", "", "r") gives "m [r]" and an empty rule gives "m []".
  std::string out(message);
  if (!suggestion.empty()) out += " (" + std::string(suggestion) + ")";
  return out + " [" + std::string(rule) + "]";
}

// A line of the script, as the findings name it.
inline std::string LineName(int line) { return "line " + std::to_string(line); }

// Hints that give a whole new line.
inline std::string DidYouMean(string_view line) { return "did you mean " + Quoted(line) + "?"; }
// Takes a finished sentence such as the result of DidYouMean and appends it after the colon
// unchanged.
inline std::string CommentHint(string_view did_you_mean) {
  return "a line that starts with ';' is always a comment: " + std::string(did_you_mean);
}
inline std::string NothingAfterNumber(string_view did_you_mean) {
  return "nothing may follow the number: " + std::string(did_you_mean);
}

// "the blank", "the 2 tabs", "the blanks and tabs": `count` blanks of
// which `tabs` are tabs.
inline std::string BlanksInWords(std::size_t count, std::size_t tabs) {
  // For a count of 1, only tabs == 1 says "the tab". Any other tabs value, including a count
  // larger than 1 given by mistake, says "the blank".
  if (count == 1) return tabs == 1 ? "the tab" : "the blank";
  // No tabs: the number is spelt out, so (3, 0) gives "the 3 blanks". A count of 0 also lands here
  // and gives "the 0 blanks".
  if (tabs == 0) return "the " + std::to_string(count) + " blanks";
  if (tabs == count) return "the " + std::to_string(tabs) + " tabs";
  // For a mix of blanks and tabs, no number is given, so (4, 1) gives "the blanks and tabs".
  return "the blanks and tabs";
}
// `before` and `after` from BlanksInWords, either may be empty.
inline std::string DeleteBlanks(string_view before, string_view after, string_view text, string_view did_you_mean) {
  // Builds the "X before and Y after" phrase, adding " and " only when both parts are present.
  std::string what;
  if (!before.empty()) what = std::string(before) + " before";
  if (!after.empty()) what += (what.empty() ? "" : " and ") + std::string(after) + " after";
  // DeleteBlanks("the blank", "the 2 tabs", "x", h) gives "delete the blank before and the 2 tabs
  // after 'x': " followed by h. With only `after`, the "before" part is left out. When both are
  // empty, two blanks stand between "delete" and the quoted text.
  return "delete " + what + " " + Quoted(text) + ": " + std::string(did_you_mean);
}

// What a line that reads as text but is a command does.
inline constexpr string_view kRunStopsWithError = "the run stops on it with an error";
inline constexpr string_view kEffectMove = "it moves the mouse";
inline constexpr string_view kEffectButton = "it uses a mouse button";
inline constexpr string_view kEffectLastMouseEvent = "it sends the last mouse event again";
inline constexpr string_view kEffectKey = "it sends key events";
inline constexpr string_view kEffectEndScript = "it ends the run";
inline constexpr string_view kEffectDelay = "it waits";
inline constexpr string_view kEffectBeep = "it beeps";
inline constexpr string_view kEffectGetColor = "it reads a pixel's colour";
inline std::string OpensBlock(string_view block) { return "it opens a " + std::string(block) + " block"; }
inline std::string ClosesBlock(string_view block) { return "it closes a " + std::string(block) + " block"; }
inline std::string DeclaresVariable(string_view name) { return "it declares a variable named " + Quoted(name); }
inline std::string CommentReadAsCommand(string_view word, string_view command, string_view effect) {
  // CommentReadAsCommand("w", "C", kEffectDelay) gives "starts with 'w', so it is read as a C
  // command: it waits". The word is quoted; the command name is not.
  return "starts with " + Quoted(word) + ", so it is read as a " + std::string(command) + " command: " +
         std::string(effect);
}

inline std::string NoEndScript(string_view endscript) {
  // The end-script keyword is passed in, so the wording stays the same whatever spelling the
  // checker uses.
  return "no " + std::string(endscript) + " line: after its last line the script starts over until it is stopped";
}

// Locations.
inline std::string NoLocationSlotBeforeMove(string_view slot, int slot_count) {
  // The slot is passed as text, so a non-number can be shown as typed. slot_count sets the printed
  // range "1..N".
  return "slot " + std::string(slot) + " is no location slot (1.." + std::to_string(slot_count) +
         "), so the current point is used, and no earlier line has set it";
}
// Suggests both a numbered slot and literal coordinates, using the sample '.640.480' as the
// coordinate form.
inline std::string UseLocationSlot(int slot_count) {
  return "use a slot from 1 to " + std::to_string(slot_count) + " or coordinates such as '.640.480'";
}
inline std::string OffScreen(int32_t x, int32_t y, int32_t width, int32_t height) {
  // Prints the point and screen size as given. OffScreen(-5, 20, 1920, 1080) gives "the point
  // -5,20 lies outside the 1920x1080 screen".
  return "the point " + std::to_string(x) + "," + std::to_string(y) + " lies outside the " + std::to_string(width) +
         "x" + std::to_string(height) + " screen";
}
// "location slot 3 x holds 'abc'", "key slot 5 is empty".
inline constexpr string_view kLocationSlotKind = "location";
inline constexpr string_view kKeySlotKind = "key";
// The field texts start with a blank so that they can be glued onto the slot number. A key slot
// passes an empty field.
inline constexpr string_view kXField = " x";
inline constexpr string_view kYField = " y";
inline std::string SlotHolds(string_view kind, int32_t slot, string_view field, string_view text) {
  // SlotHolds(kLocationSlotKind, 3, kXField, "abc") gives "location slot 3 x holds 'abc'".
  const std::string slot_name = std::string(kind) + " slot " + std::to_string(slot) + std::string(field);
  // Empty text is reported as "is empty", not quoted, so SlotHolds(kKeySlotKind, 5, "", "") gives
  // "key slot 5 is empty".
  return text.empty() ? slot_name + " is empty" : slot_name + " holds " + Quoted(text);
}

// What is held down: "the mouse button L", "the key $41".
inline std::string MouseButtonName(char letter) { return std::string("the mouse button ") + letter; }
// The '$' is added here, so hex_code comes without it. Both this and MouseButtonName give the
// `what` that HeldAtEnd takes.
inline std::string KeyName(string_view hex_code) { return "the key $" + std::string(hex_code); }
inline std::string HeldAtEnd(string_view what) {
  return std::string(what) + " is pressed down here and not released before the end of the script";
}

// Numbers.
inline constexpr string_view kNegativeDelay =
    "a negative wait waits no time: the run only lets the window work once and goes on";
// LoopCountNotPositive(0) gives "a count of 0 still runs the block once". The number is printed as
// given, including a negative one.
inline std::string LoopCountNotPositive(int32_t count) {
  return "a count of " + std::to_string(count) + " still runs the block once";
}

// Variables and the REPEAT block's conditions.
inline std::string StoresNothing(string_view getcolor) { return std::string(getcolor) + " stores nothing"; }
inline constexpr string_view kComparesAsZero = "it compares as 0";
// MissingSecondName("C", "a") gives "C compares two variables, and this line names only 'a': the
// second name is empty and compares as 0".
inline std::string MissingSecondName(string_view command, string_view name) {
  return std::string(command) + " compares two variables, and this line names only " + Quoted(name) +
         ": the second name is empty and compares as 0";
}
inline std::string DeclareSecondName(string_view long_keyword, string_view fresh, string_view repeat,
                                     string_view getcolor, string_view completed) {
  // Every keyword is passed in. The keyword and the fresh name are joined with a blank and quoted
  // as one piece, and `completed` is the whole corrected line, quoted unchanged.
  return "declare a second variable with " + Quoted(std::string(long_keyword) + " " + std::string(fresh)) +
         " before the " + std::string(repeat) + ", read it with " + std::string(getcolor) + " and write " +
         Quoted(completed);
}
inline std::string ComparesWithItself(string_view command, string_view name) {
  // The hint for a condition that names the same variable on both sides.
  return std::string(command) + " compares " + Quoted(name) + " with itself: the block never ends";
}
inline std::string ConditionNeverChanges(string_view getcolor, string_view first, string_view second) {
  // The hint for a condition whose two variables are never read inside the block.
  return "no " + std::string(getcolor) + " inside the block reads " + Quoted(first) + " or " + Quoted(second) +
         ": the condition never changes, so the block ends after one run or never";
}
inline std::string ReadBetween(string_view getcolor, string_view repeat) {
  // Names no variable itself; it follows ConditionNeverChanges, which has already named both.
  return "read one of them with " + std::string(getcolor) + " between " + std::string(repeat) + " and this line";
}
inline std::string Undeclared(string_view long_keyword, string_view name, string_view consequence) {
  // `consequence` completes the sentence after the semicolon, for example kComparesAsZero, which
  // gives "no earlier K declares 'x'; it compares as 0".
  return "no earlier " + std::string(long_keyword) + " declares " + Quoted(name) + "; " + std::string(consequence);
}
inline std::string DeclaredOtherwise(string_view name, string_view long_keyword, string_view declared) {
  // Explains a near miss: because names are compared byte for byte, a declared 'x' does not match
  // a use of 'X' or 'x '.
  return Quoted(name) + " is not declared; names are compared byte for byte, and " + std::string(long_keyword) +
         " declared " + Quoted(declared);
}
inline std::string WithEndBlankOn(string_view line_name) { return " with a blank at its end on " + std::string(line_name); }
inline std::string DeleteEndBlank(string_view line_name, string_view corrected) {
  // `line_name` is usually the result of LineName, and `corrected` is the name without its
  // trailing blank.
  return "delete the blank at the end of " + std::string(line_name) + ", so that it reads " + Quoted(corrected);
}

// Blocks.
inline std::string CrossedBlocks(string_view opener, string_view line, string_view inner, string_view inner_line) {
  // The hint for a closer that matches an outer block while an inner one is still open. Both lines
  // are passed in already named, as from LineName.
  return "this closes the " + std::string(opener) + " of " + std::string(line) + " while the " + std::string(inner) +
         " of " + std::string(inner_line) + " is still open; the highlight goes out of step with the run";
}
inline std::string CloseInnerFirst(string_view inner) { return "close the " + std::string(inner) + " block first"; }
inline std::string ClosedAfterEndScript(string_view opener, string_view line, string_view endscript,
                                        string_view endscript_line) {
  // The hint for a block whose closer stands after an end-script line inside it, so the run ends
  // before the block can repeat.
  return "this closes the " + std::string(opener) + " block of " + std::string(line) + " after the " +
         std::string(endscript) + " on " + std::string(endscript_line) +
         ", which ends the run in the block's first pass, so the block never repeats";
}
inline std::string MoveEndScriptBelow(string_view endscript) {
  return "move the " + std::string(endscript) + " line below this one";
}
// Starts with a blank and sits in parentheses, so it can follow a closer's name directly, as in
// "UNTIL (or ...)".
inline std::string OrCloser(string_view closer) { return " (or " + std::string(closer) + ")"; }
inline std::string AboveEndScript(string_view endscript, string_view line) {
  // AboveEndScript and BehindLastLine give the `where` of CloseWith, which writes "close it with "
  // + closer + " " + where.
  return "above the " + std::string(endscript) + " on " + std::string(line);
}
inline std::string BehindLastLine(string_view last_line) {
  return "behind the block's last line (at the latest behind " + std::string(last_line) + ")";
}
inline std::string UnclosedBlock(string_view opener) {
  // The finding for a block still open at the end of the script, usually followed by CloseWith.
  return "this " + std::string(opener) + " block is still open at the end of the script";
}
inline std::string CloseWith(string_view closer, string_view where) {
  return "close it with " + std::string(closer) + " " + std::string(where);
}
inline std::string EndScriptInBlock(string_view endscript, string_view opener, string_view line, string_view closer) {
  // The hint for an end-script line inside a block that has no closer, so the run ends during the
  // block's first pass.
  return std::string(endscript) + " stands inside the " + std::string(opener) + " block of " + std::string(line) +
         ", which no " + std::string(closer) + " closes: the run ends in the block's first pass";
}

// Keywords the run does not know.
inline std::string MissingBlank(string_view keyword) {
  // The keyword is quoted as typed. The text says the line does nothing, as opposed to the
  // kRunStopsWithError case.
  return Quoted(keyword) + " is no command without the blank behind it; the line does nothing";
}
inline std::string SplitKeyword(string_view keyword) {
  return Quoted(keyword) + " split by a blank is no command; the line does nothing";
}
inline std::string MisspeltKeyword(string_view word) { return Quoted(word) + " is no keyword; the line does nothing"; }
inline std::string ForeignKeyword(string_view word, string_view how) {
  return Quoted(word) + " is no keyword, so the line does nothing; " + std::string(how);
}
// ForeignWait gives the `how` for ForeignKeyword. With a delay keyword D it reads "a wait is D and
// the milliseconds".
inline std::string ForeignWait(string_view delay) { return "a wait is " + std::string(delay) + " and the milliseconds"; }
inline std::string ForeignBlockEnd(string_view repeat, string_view until, string_view until_ne) {
  // Another `how` for ForeignKeyword, naming both closers of a REPEAT block and when each one ends
  // the loop.
  return "a " + std::string(repeat) + " block ends with " + std::string(until) +
         " and two variables (until they are equal) or " + std::string(until_ne) + " (until they differ)";
}
// The UNTIL operands a hint writes when fewer than two names are declared.
inline constexpr string_view kExampleNames = "a b";

// Mouse lines.
inline constexpr string_view kDoubleClickNote = " (a double click is that line twice)";
inline std::string UnknownButtonAction(char button, string_view letter, string_view actions) {
  // std::string(1, button) turns the single button char into text. `actions` is a ready-made list,
  // such as one from Enumerated.
  return "after the button " + std::string(1, button) + " the run reads " + Quoted(letter) + ", which is none of " +
         std::string(actions);
}
inline std::string UnknownMouseAction(string_view letter, char move, string_view move_word, string_view buttons) {
  // The move letter is shown with its word in parentheses before the button list, as in "which is
  // none of M (move), L, R and M".
  return "the run reads " + Quoted(letter) + " as the mouse action, which is none of " + std::string(1, move) + " (" +
         std::string(move_word) + "), " + std::string(buttons);
}
inline std::string SendsLastMouseEvent(string_view read) {
  // Appended to a sentence such as the result of UnknownMouseAction, to say the line repeats the
  // last mouse event.
  return std::string(read) + ", so the line sends the last mouse event again";
}
// "A, B and C".
inline std::string Enumerated(string_view letters) {
  // Each char is one item. Enumerated("LRM") gives "L, R and M", Enumerated("LR") gives "L and R",
  // one letter gives itself, and an empty view gives "".
  std::string out;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // Before the last item, " and " is used; before every other item after the first, ", " is
    // used.
    if (i > 0) out += i + 1 == letters.size() ? " and " : ", ";
    out += letters[i];
  }
  return out;
}

// Key lines. What a KEY line sends, by its key events (down and up, up,
// down).
inline constexpr string_view kKeyEventsInWords[] = {"the key goes down and up", "the key only goes up",
                                                    "the key only goes down"};
inline std::string GluedKeyWord(char skipped, string_view read, string_view events) {
  // `events` is normally one of kKeyEventsInWords: index 0 for down and up, 1 for only up, 2 for
  // only down. The skipped char is quoted as a one-char string.
  return "the run skips the " + Quoted(std::string(1, skipped)) + " right behind the key code and reads " +
         Quoted(read) + ", so " + std::string(events);
}
inline std::string KeyWordInside(string_view found, string_view words, string_view events) {
  // The hint for a key word found inside a longer word; both are quoted, then the resulting key
  // events follow.
  return "the run finds " + Quoted(found) + " inside " + Quoted(words) + ", so " + std::string(events);
}
inline std::string KeyCombination(string_view first, string_view events) {
  // `first` is printed as given, with no '$' added here, so the caller passes it already marked.
  return "'+' joins no keys: the run skips it and sends only the key " + std::string(first) + ", and " +
         std::string(events);
}
// `lead` the line's indentation, `second` the other key's code or "".
inline std::string OneKeyALine(string_view lead, string_view keyword, string_view first, string_view second) {
  // The indentation, the keyword and a blank form the prefix of all three suggested lines, so they
  // line up with the line being checked.
  const std::string key = std::string(lead) + std::string(keyword) + " ";
  // OneKeyALine("  ", "KEY", "$11", "") suggests '  KEY $11', '  KEY $41 PRESS' and '  KEY $11
  // UP'. An empty `second` falls back to the literal "$41".
  return "hold the first key down, press the other, let the first go, one line each: " + Quoted(key + std::string(first)) +
         ", " + Quoted(key + std::string(second.empty() ? "$41" : second) + " PRESS") + ", " +
         Quoted(key + std::string(first) + " UP");
}
inline std::string NoSuchKeySlot(string_view marked, int slot_count, int code, string_view hex_code) {
  // The code is printed twice: in decimal through to_string, and after '$' as the given hex_code,
  // which the caller must convert itself.
  return Quoted(marked) + " names no key slot (there are " + std::to_string(slot_count) + "), so the run sends " +
         std::to_string(code) + " itself as the key code, that is $" + std::string(hex_code);
}
inline std::string DecimalKeyCode(string_view digits, int slot_count, int code, string_view hex_code, char key) {
  // DecimalKeyCode("41", n, 41, "29", k) says the run sends 41 in decimal, that is $29, and not
  // the key k, whose code $41 is hexadecimal. Decimal 41 is hex 29.
  return Quoted(digits) + " is no key slot (there are " + std::to_string(slot_count) + "), so the run sends " +
         std::to_string(code) + " itself as the key code, in decimal: that is $" + std::string(hex_code) +
         ", not the key " + std::string(1, key) + ", whose code $" + std::string(digits) + " is hexadecimal";
}
inline std::string SlotKeyIsHex(string_view slot_said, char key, string_view digits, string_view did_you_mean) {
  // `slot_said` is a finished clause, such as from SlotHolds, and the did-you-mean sentence closes
  // the hint.
  return std::string(slot_said) + "; the key " + std::string(1, key) + " is $" + std::string(digits) + ": " +
         std::string(did_you_mean);
}

}  // namespace dx::checker_texts
