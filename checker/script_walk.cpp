/*
 * Carries a script's structural state across its lines. Open, Close and EndScript keep a stack of
 * LOOP and REPEAT blocks with a separate index per kind, so blocks closed in crossed order can
 * still be reported and matched. Declare files each LONG name three ways: by its exact spelling,
 * by a folded form, and under near-miss keys. CheckDeclared then falls back from exact to folded
 * to near matches when a name is used. Finish must run last: it reports blocks still open and
 * inputs still held.
 */
#include "checker/script_walk.h"

#include <algorithm>

#include "texts/program_texts.h"
#include "texts/checker_texts.h"
#include "engine/keyword_rule.h"
#include "base/script_error.h"

namespace dx::check {
namespace {

namespace txt = checker_texts;

// Every opener other than LOOP is treated as REPEAT and closed by UNTIL.
Command CloserOf(Command opener) { return opener == Command::Loop ? Command::EndLoop : Command::Until; }

}  // namespace

// Strips only trailing blanks, so "Count  " and "COUNT" fold alike, while a leading or inner blank
// keeps two names apart.
std::string ScriptWalk::Folded(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return AsciiUpper(name);
}

void ScriptWalk::Open(const CodeLine& line, Command opener) {
  (opener == Command::Loop ? loops_ : repeats_).push_back(blocks_.size());
  blocks_.push_back({opener, line.number, line.ColumnOf(line.stripped)});
}

void ScriptWalk::DropClosedTop() {
  while (!blocks_.empty() && blocks_.back().closed) blocks_.pop_back();
}

int ScriptWalk::Close(const CodeLine& line, Command opener) {
  std::vector<std::size_t>& open = opener == Command::Loop ? loops_ : repeats_;
  // A closer with no open block of its kind is reported and returns 0. Nothing on either stack
  // changes.
  if (open.empty()) {
    findings_.At(line, line.stripped, Rule::NoOpenBlock,
                 WithFullStop(NoOpenBlockMessage(line.stripped, CommandName(opener))).Bytes());
    return 0;
  }
  const std::size_t index = open.back();
  open.pop_back();
  Block& block = blocks_[index];
  // After each close, DropClosedTop leaves an open block on top. So if this block is not last, an
  // inner block opened later is still open. In LOOP, REPEAT, ENDLOOP, the ENDLOOP finds index 0
  // with REPEAT at 1 and reports the crossing.
  if (index + 1 != blocks_.size()) {
    const Block& inner = blocks_.back();
    findings_.At(line, line.stripped, Rule::CrossedBlocks,
                 txt::CrossedBlocks(Name(opener), LineName(block.line), Name(inner.opener), LineName(inner.line)),
                 txt::CloseInnerFirst(Name(inner.opener)));
  }
  // The block stays in blocks_ while an open block sits above it. In the example above, UNTIL then
  // closes index 1, and DropClosedTop pops both.
  block.closed = true;
  if (block.endscript != 0) {
    findings_.At(line, line.stripped, Rule::ClosedAfterEndScript,
                 txt::ClosedAfterEndScript(Name(opener), LineName(block.line), Name(Command::EndScript),
                                           LineName(block.endscript)),
                 txt::MoveEndScriptBelow(Name(Command::EndScript)));
  }
  DropClosedTop();
  return block.line;
}

// Longer names are not looked at for near misses: the keys of a name grow
// with the square of its length.
constexpr std::size_t kLongestNearName = 32;

void ScriptWalk::Declare(const CodeLine& line, std::string_view name) {
  // A repeated exact spelling changes nothing, so folded_, near_ and latest_ keep the first
  // declaration's line.
  if (!declared_.insert(std::string(name)).second) return;
  const std::string folded = Folded(name);
  const bool end_blanks = !name.empty() && name.back() == ' ';
  // emplace leaves an existing entry alone, so "Total" then "TOTAL" keeps "Total" as the folded
  // match.
  folded_.emplace(folded, Declared{std::string(name), line.number,
                                   end_blanks ? std::string(TrimRight(line.raw)) : std::string()});
  if (folded.size() <= kLongestNearName) {
    // "ABC" gives the keys "BC", "AC" and "AB". Each maps to the first declared name that produced
    // it.
    for (std::size_t i = 0; i < folded.size(); ++i) near_.emplace(folded.substr(0, i) + folded.substr(i + 1), name);
  }
  if (name.find(' ') != std::string_view::npos) return;  // no use as a suggested operand
  latest_[1] = std::move(latest_[0]);
  latest_[0] = std::string(name);
}

std::string_view ScriptWalk::DeclaredNameBesides(std::string_view other) const {
  return latest_[0] != other ? latest_[0] : latest_[1];
}

std::string_view ScriptWalk::NearName(std::string_view name) const {
  const std::string folded = Folded(name);
  if (folded.size() > kLongestNearName) return {};
  std::vector<std::string_view> candidates;
  // There are three ways to share a key: the used name minus one character equals a declared name
  // (extra letter), it equals a declared name minus one (missing letter), or both lose the same
  // position (one letter changed: "TOTEL" and "TOTAL" both give "TOTL").
  if (const auto it = near_.find(folded); it != near_.end()) candidates.push_back(it->second);
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const std::string key = folded.substr(0, i) + folded.substr(i + 1);
    if (const auto it = folded_.find(key); it != folded_.end()) candidates.push_back(it->second.name);
    if (const auto it = near_.find(key); it != near_.end()) candidates.push_back(it->second);
  }
  for (const std::string_view candidate : candidates) {
    // A shared key does not prove one edit, since "AB" and "BA" both give "A". OneEditApart
    // decides, and the first candidate it accepts wins.
    if (OneEditApart(folded, Folded(candidate))) return candidate;
  }
  return {};
}

void ScriptWalk::ReportSimilar(const CodeLine& line, std::string_view name, const Declared& similar) {
  std::string message = txt::DeclaredOtherwise(name, Name(Command::Long), similar.name);
  Suggestion hint;
  // Folded matches differ only in letter case or trailing blanks. Here the declaration carries the
  // blank, so the hint rewrites the declaring line rather than the use.
  if (!similar.line_without_end_blanks.empty() && TrimRight(similar.name) == name) {
    // A name that ends in a blank cannot be written where a blank ends the
    // name: the declaration is what to change.
    message += txt::WithEndBlankOn(LineName(similar.line));
    hint = Suggestion(txt::DeleteEndBlank(LineName(similar.line), similar.line_without_end_blanks),
                      {similar.line, similar.line_without_end_blanks});
  } else if (TrimRight(name) == similar.name) {
    // Here the use has trailing blanks that the declared name lacks.
    hint = DeleteBlanksAround(line, name);
  } else {
    hint = DidYouMean(line, line.Rewritten(name, similar.name));
  }
  findings_.At(line, name, Rule::VariableNameMismatch, std::move(message), std::move(hint));
}

bool ScriptWalk::CheckDeclared(const CodeLine& line, std::string_view name, std::string_view consequence) {
  // Only an exact spelling passes. Every other outcome reports a finding and returns false.
  if (declared_.count(std::string(name)) != 0) return true;
  if (const auto similar = folded_.find(Folded(name)); similar != folded_.end()) {
    ReportSimilar(line, name, similar->second);
    return false;
  }
  const std::string_view near = NearName(name);
  findings_.At(
      line, name, Rule::UndeclaredVariable,
      txt::Undeclared(Name(Command::Long), name, consequence),
      near.empty() ? Suggestion() : DidYouMean(line, line.Rewritten(name, near)));
  return false;
}

bool ScriptWalk::ReadSince(std::string_view name, int line) const {
  const auto it = last_read_.find(std::string(name));
  // Strictly later: a read on the same line as `line` does not count.
  return it != last_read_.end() && it->second > line;
}

void ScriptWalk::Press(const CodeLine& line, uint32_t id, std::string what) {
  // try_emplace keeps the first press of an id, so a second press before a release leaves the
  // earlier line and column as the place reported by Finish.
  held_.try_emplace(id, Held{line.number, line.ColumnOf(line.stripped), std::move(what)});
}

void ScriptWalk::EndScript(const CodeLine& line) {
  for (Block& block : blocks_) {
    // Only open blocks without an ENDSCRIPT yet are marked, so each keeps the first ENDSCRIPT
    // inside it.
    if (block.closed || block.endscript != 0) continue;
    block.endscript = line.number;
    block.endscript_column = line.ColumnOf(line.stripped);
  }
}

void ScriptWalk::Finish(int last_line) {
  int endscript_told = 0;  // one finding for an ENDSCRIPT inside several blocks
  for (const Block& block : blocks_) {
    if (block.closed) continue;
    const std::string closer =
        Name(CloserOf(block.opener)) + (block.opener == Command::Repeat ? txt::OrCloser(Name(Command::UntilNe)) : "");
    // Its end belongs where the block's lines end: before the ENDSCRIPT
    // that would otherwise end the run inside it, else at the latest
    // behind the script's last line.
    const std::string where = block.endscript != 0
                                  ? txt::AboveEndScript(Name(Command::EndScript), LineName(block.endscript))
                                  : txt::BehindLastLine(LineName(last_line));
    findings_.Add(block.line, block.column, Rule::UnclosedBlock,
                  txt::UnclosedBlock(Name(block.opener)), txt::CloseWith(closer, where));
    // Only a change from the previous report is told. Unclosed blocks met in a row that share one
    // ENDSCRIPT give one finding, at the first of them.
    if (block.endscript != 0 && block.endscript != endscript_told) {
      endscript_told = block.endscript;
      findings_.Add(block.endscript, block.endscript_column, Rule::EndScriptInBlock,
                    txt::EndScriptInBlock(Name(Command::EndScript), Name(block.opener), LineName(block.line),
                                          Name(CloserOf(block.opener))));
    }
  }
  // Every id still pressed at the end is reported at its first press. The order follows the
  // unordered map, not the script.
  for (const auto& [id, held] : held_) {
    findings_.Add(held.line, held.column, Rule::HeldAtEnd,
                  txt::HeldAtEnd(held.what));
  }
}

}  // namespace dx::check
