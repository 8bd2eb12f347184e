// dxsim's command line and the words it prints after each input record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input_record.h"
#include "tools/dxsim/dxsim_options.h"
#include "tools/dxsim/event_printer.h"

namespace dx {
namespace {

// "COMMAND input output max_lines json werror", or "error: TEXT".
std::string Parsed(const std::vector<std::string>& args) {
  // When parsing fails, the text left in `error` becomes the whole answer, so each error row pins
  // down the exact message a user sees.
  std::string error;
  const std::optional<DxsimOptions> o = ParseDxsimOptions(args, error);
  if (!o) return "error: " + error;
  // The array is indexed by the command's enum value, so its order has to follow the order of the
  // enumerators in DxsimOptions::Command, and a new command needs an entry here.
  static const char* const kCommands[] = {"run", "resave", "check", "help", "version"};
  // Empty paths still keep their separating spaces. That is why "run a.dxs  1000000 text" has two
  // spaces, and why help and version rows, with no input and no output, have three.
  return std::string(kCommands[static_cast<int>(o->command)]) + " " + o->input_path + " " + o->output_path + " " +
         std::to_string(o->max_lines) + " " + (o->json ? "json" : "text") + (o->werror ? " werror" : "");
}

// Each row is an argument vector and its flattened result. The rows fix these rules: max_lines
// defaults to 1000000; -h or --help turns any command line into help; "=" joins an option to its
// value; "--" ends options, so a later "--help" is just a surplus argument; and an option known to
// one command is refused by another.
TEST(DxsimOptions, EachCommandLineIsReadOrNamedForWhatIsWrong) {
  struct Row {
    std::vector<std::string> args;
    std::string parsed;
  } rows[] = {
      {{"run", "a.dxs"}, "run a.dxs  1000000 text"},
      {{"run", "a.dxs", "--max-lines", "0"}, "run a.dxs  0 text"},
      {{"run", "--max-lines", "5", "a.dxs"}, "run a.dxs  5 text"},
      {{"run", "a.dxs", "--refuse-input-at", "3"}, "run a.dxs  1000000 text"},
      {{"resave", "a.dxs", "b.dxs"}, "resave a.dxs b.dxs 1000000 text"},
      {{"check", "a.dxs", "--werror", "--format", "json"}, "check a.dxs  1000000 json werror"},
      {{"--help"}, "help   1000000 text"},
      {{"check", "a.dxs", "-h"}, "help   1000000 text"},
      {{"--version"}, "version   1000000 text"},
      {{}, "error: missing command"},
      {{"play", "a.dxs"}, "error: unknown command 'play'"},
      {{"--bogus"}, "error: unknown option '--bogus'"},
      {{"run", "a.dxs", "--bogus", "1"}, "error: unknown option '--bogus' for run"},
      {{"check", "a.dxs", "--max-lines", "1"}, "error: unknown option '--max-lines' for check"},
      {{"resave", "a.dxs", "--screen", "1x1"}, "error: unknown option '--screen' for resave"},
      {{"run", "a.dxs", "extra.dxs"}, "error: unexpected argument 'extra.dxs'"},
      {{"resave", "a.dxs", "b.dxs", "c.dxs"}, "error: unexpected argument 'c.dxs'"},
      {{"run", "a.dxs", "--screen"}, "error: missing value for --screen"},
      {{"run"}, "error: missing FILE"},
      {{"resave", "a.dxs"}, "error: missing OUT"},
      {{"run", "a.dxs", "--max-lines=5"}, "run a.dxs  5 text"},
      {{"check", "--format=json", "a.txt"}, "check a.txt  1000000 json"},
      {{"run", "--", "--odd.dxs"}, "run --odd.dxs  1000000 text"},
      {{"run", "-"}, "run -  1000000 text"},
      {{"run", "a.dxs", "--", "--help"}, "error: unexpected argument '--help'"},
      {{"run", "a.dxs", "--pixel", "100,200="},
       "error: bad value for --pixel: '100,200=': quote a colour with '$' in a shell, as in --pixel '100,200=$FF'"},
      {{"run", "a.dxs", "--pixel-at", "500:1,2=$FF"}, "run a.dxs  1000000 text"},
      {{"run", "a.dxs", "--pixel-at", "1,2=$FF"}, "error: bad value for --pixel-at: '1,2=$FF'"},
      {{"check", "a.dxs", "--words"}, "error: unknown option '--words' for check"},
      {{"run", "a.dxs", "--werror=1"}, "error: unknown option '--werror' for run"},
      {{"run", "a.dxs", "--screen", "wide"}, "error: bad value for --screen: 'wide'"},
      {{"check", "a.dxs", "--format", "xml"}, "error: bad value for --format: 'xml'"},
  };
  // The expected text is streamed with a failure so the report shows which row broke.
  for (const Row& row : rows) EXPECT_EQ(Parsed(row.args), row.parsed) << row.parsed;
  std::string error;
  // help_for keeps the command whose help was asked for: Check after "check --help", Help for a
  // bare "--help". The result is dereferenced directly, so these lines need parsing to succeed.
  EXPECT_EQ(ParseDxsimOptions({"check", "--help"}, error)->help_for, DxsimOptions::Command::Check);
  EXPECT_EQ(ParseDxsimOptions({"--help"}, error)->help_for, DxsimOptions::Command::Help);
  // The manual's waits need a clock of 1 ms a read, unless another is asked for.
  EXPECT_EQ(ParseDxsimOptions({"run", "a.dxs", "--words"}, error)->tick_step, 1u);
  // An explicit --tick-step replaces the default step of 1 that --words gets.
  EXPECT_EQ(ParseDxsimOptions({"run", "a.dxs", "--tick-step", "5", "--words"}, error)->tick_step, 5u);
}

// Records are built from raw field values, and each expected label shows how RecordLabel reads
// them: absolute versus relative moves, each button action joined by ", ", a bare mouse record,
// and keys as two hex digits with their direction and an "extended" note.
TEST(RecordLabel, NamesWhatTheBytesMean) {
  struct Row {
    uint32_t type;
    int32_t dx_or_vk;
    int32_t dy;
    uint32_t flags;
    std::string label;
  } rows[] = {
      {InputRecord::kTypeMouse, 6400, 17067, kMouseMove | kMouseAbsolute, "move 100,200"},
      {InputRecord::kTypeMouse, 5, -3, kMouseMove, "move by 5,-3"},
      {InputRecord::kTypeMouse, 0, 0, kMouseLeftDown, "left down"},
      {InputRecord::kTypeMouse, 0, 0, kMouseRightDown | kMouseRightUp, "right down, right up"},
      {InputRecord::kTypeMouse, 0, 0, kMouseMiddleUp, "middle up"},
      {InputRecord::kTypeMouse, 0, 0, 0, "mouse, no action"},
      {InputRecord::kTypeKeyboard, 0x0D, 0, kKeyUp, "key 0D up"},
      {InputRecord::kTypeKeyboard, 0x41, 0, 0, "key 41 down"},
      {InputRecord::kTypeKeyboard, 0x25, 0, kKeyExtended | kKeyUp, "key 25 up, extended"},
  };
  for (const Row& row : rows) {
    InputRecord record;
    record.SetType(row.type);
    // A keyboard record takes only the vk and the key flags, so the dy column is unused for it.
    if (row.type == InputRecord::kTypeKeyboard) {
      record.SetKeyVk(static_cast<uint16_t>(row.dx_or_vk));
      record.SetKeyFlags(row.flags);
    } else {
      record.SetMouseDx(row.dx_or_vk);
      record.SetMouseDy(row.dy);
      record.SetMouseFlags(row.flags);
    }
    // With a 1024x768 screen, the first row's absolute 6400,17067 comes out as 100,200. That fits
    // a 65536-wide scale: 6400*1024/65536 = 100, and 17067*768/65536 ≈ 200.
    EXPECT_EQ(RecordLabel(record, 1024, 768), row.label);
  }
}

}  // namespace
}  // namespace dx
