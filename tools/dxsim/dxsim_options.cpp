/*
 * Turns dxsim's arguments (without the program name) into a DxsimOptions. ParseDxsimOptions
 * settles help and version first, then matches the first word against the command table. It hands
 * the remaining words to ReadArguments, which walks them once, splits "--name=value", otherwise
 * takes the next word as the value, and passes each value to ReadRunOption or ReadCheckOption.
 * Words that are not options fill the command's file operands in order. Numbers follow
 * TryStrToInt, the integer rule scripts use, and any failure leaves a message in `error` and
 * returns no options.
 */
#include "tools/dxsim/dxsim_options.h"

#include <algorithm>
#include <utility>

#include "base/integer_rule.h"
#include "texts/dxsim_texts.h"

namespace dx {

namespace t = dxsim_texts;

// A command's own help followed by the part every command shares; Help, Version and anything else
// get the overview, which quotes the default line bound.
std::string DxsimHelp(DxsimOptions::Command command) {
  switch (command) {
    case DxsimOptions::Command::Run: return std::string(t::kRunHelp) + std::string(t::kCommonHelp);
    case DxsimOptions::Command::Resave: return std::string(t::kResaveHelp) + std::string(t::kCommonHelp);
    case DxsimOptions::Command::Check: return std::string(t::kCheckHelp) + std::string(t::kCommonHelp);
    default: break;
  }
  return t::OverviewHelp(kDefaultMaxLines);
}

namespace {

// Numbers on the command line follow the same integer rule as scripts.
bool ReadNumber(std::string_view text, int64_t min, int64_t& value) {
  // Fails on text TryStrToInt rejects and on values below `min`; `value` is left untouched on
  // failure.
  const auto parsed = TryStrToInt(text);
  if (!parsed || *parsed < min) return false;
  value = *parsed;
  return true;
}

bool ReadScreen(const std::string& text, DxsimOptions& o) {
  // Splits at the first 'x' or 'X'; a missing or leading one fails, and each side must be at least
  // 1. "800x600" gives 800 by 600, while "x600" and "800x0" are refused.
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos || x == 0) return false;
  int64_t w = 0;
  int64_t h = 0;
  if (!ReadNumber(std::string_view(text).substr(0, x), 1, w)) return false;
  if (!ReadNumber(std::string_view(text).substr(x + 1), 1, h)) return false;
  o.screen_width = static_cast<int>(w);
  o.screen_height = static_cast<int>(h);
  return true;
}

// For "10,20=255", the comma is at 2 and the equals at 5, so x reads "10", y reads the 2
// characters "20", and the colour reads "255".
std::optional<PixelOverride> ParsePixel(std::string_view text) {
  const std::size_t comma = text.find(',');
  const std::size_t equals = text.find('=');
  // The equals sign must follow the comma, so "5=1,2" is refused.
  if (comma == std::string::npos || equals == std::string::npos || equals < comma) return std::nullopt;
  const auto x = TryStrToInt(text.substr(0, comma));
  const auto y = TryStrToInt(text.substr(comma + 1, equals - comma - 1));
  const auto colour = TryStrToInt(text.substr(equals + 1));
  if (!x || !y || !colour) return std::nullopt;
  return PixelOverride{*x, *y, static_cast<uint32_t>(*colour)};
}

bool ReadPixel(const std::string& text, DxsimOptions& o) {
  const std::optional<PixelOverride> pixel = ParsePixel(text);
  // Adds the pixel only when it parsed; the return tells the caller whether it did.
  if (pixel) o.pixels.push_back(*pixel);
  return pixel.has_value();
}

// "MS:X,Y=COLOUR".
bool ReadTimedPixel(const std::string& text, DxsimOptions& o) {
  // The first colon splits off the delay, which may be 0; "500:10,20=255" changes that pixel 500
  // ms into the run.
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) return false;
  int64_t after = 0;
  if (!ReadNumber(std::string_view(text).substr(0, colon), 0, after)) return false;
  const std::optional<PixelOverride> pixel = ParsePixel(std::string_view(text).substr(colon + 1));
  if (pixel) o.timed_pixels.push_back({static_cast<uint64_t>(after), *pixel});
  return pixel.has_value();
}

// Names that reach here were already matched against kRunOptions, so the final else only catches a
// number an option cannot take.
bool ReadRunOption(const std::string& name, const std::string& value, DxsimOptions& o) {
  int64_t n = 0;
  if (name == "--screen") return ReadScreen(value, o);
  if (name == "--pixel") return ReadPixel(value, o);
  if (name == "--pixel-at") return ReadTimedPixel(value, o);
  if (name == "--screen-image") {
    o.screen_image = value;
    return true;
  }
  if (name == "--window") {
    o.window_text = value;
    return true;
  }
  if (name == "--default-colour") {
    const auto colour = TryStrToInt(value);
    if (!colour) return false;
    o.default_colour = static_cast<uint32_t>(*colour);
    return true;
  }
  // Every remaining option needs a whole number of at least 0, and the number is read before the
  // name is matched.
  if (!ReadNumber(value, 0, n)) return false;
  // A --max-lines of 0 is accepted and means no bound. For --tick-step and --refuse-input-at, 0
  // falls to the final else and is refused.
  if (name == "--max-lines") o.max_lines = n;
  else if (name == "--tick-start") o.tick_start = static_cast<uint64_t>(n);
  else if (name == "--tick-step" && n > 0) o.tick_step = static_cast<uint64_t>(n);
  else if (name == "--refuse-input-at" && n > 0) o.refuse_input_at = static_cast<uint64_t>(n);
  else return false;
  return true;
}

// Only --screen and --format reach here, so any other name is taken as --format, whose value must
// be "text" or "json".
bool ReadCheckOption(const std::string& name, const std::string& value, DxsimOptions& o) {
  if (name == "--screen") return ReadScreen(value, o);
  if (value != "text" && value != "json") return false;
  o.json = value == "json";
  return true;
}

// The options of each command, all of them with a value.
constexpr std::string_view kRunOptions[] = {"--screen",     "--pixel",      "--pixel-at",     "--screen-image", "--default-colour",
                                            "--window",     "--max-lines",  "--tick-start",   "--tick-step",
                                            "--refuse-input-at"};
constexpr std::string_view kCheckOptions[] = {"--screen", "--format"};

// A lone "-" is not an option, so it becomes an operand that names standard input.
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

template <std::size_t N>
bool Lists(const std::string_view (&names)[N], const std::string& name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The words behind the command: options and their values, and the files
// the command names in `paths` (`wanted` of them, by the names in `what`).
bool ReadArguments(const std::vector<std::string>& args, DxsimOptions& o, std::vector<std::string>& paths,
                   const std::vector<std::string_view>& what, std::string& error) {
  // Word 0 is the command itself, so the walk starts at 1.
  const bool run = o.command == DxsimOptions::Command::Run;
  const bool check = o.command == DxsimOptions::Command::Check;
  bool options_ended = false;
  bool tick_step_given = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string arg = args[i];
    // Only the first "--" ends the options; any later "--" is taken as an operand.
    if (!options_ended && arg == "--") {
      options_ended = true;
      continue;
    }
    if (options_ended || !IsOption(arg)) {
      // One more operand than the command names is an error, e.g. a third path after resave's IN
      // and OUT.
      if (paths.size() == what.size()) {
        error = t::UnexpectedArgument(arg);
        return false;
      }
      paths.push_back(arg);
      continue;
    }
    // "--screen=1920x1080": the value behind the "=".
    std::optional<std::string> attached;
    // Only long options split at "="; a short word such as "-a=b" is kept whole and then fails as
    // unknown.
    if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
      attached = arg.substr(equals + 1);
      arg.resize(equals);
    }
    // "--words=..." has a value, so it skips this branch and is refused below, since --words is in
    // neither list.
    if (run && arg == "--words" && !attached) {
      o.words = true;
      // The manual's waits are told from a clock that moves 1 ms a read.
      if (!tick_step_given) o.tick_step = 1;
      continue;
    }
    // "--tick-step 5 --words" keeps 5 because of this flag. "--words --tick-step 5" also ends at
    // 5, because the later value overwrites the 1.
    if (run && arg == "--tick-step") tick_step_given = true;
    if (check && arg == "--werror" && !attached) {
      o.werror = true;
      continue;
    }
    // An option of the other command is unknown here too; resave has neither list, so every option
    // is refused for it.
    if (!(run && Lists(kRunOptions, arg)) && !(check && Lists(kCheckOptions, arg))) {
      error = t::UnknownOptionFor(arg, args[0]);
      return false;
    }
    std::string value;
    if (attached) {
      value = *attached;
    } else if (i + 1 >= args.size()) {
      error = t::MissingValue(arg);
      return false;
    } else {
      // The next word is taken even when it starts with "-", so "--window -x" sets the window text
      // to "-x".
      value = args[++i];
    }
    if (!(run ? ReadRunOption(arg, value, o) : ReadCheckOption(arg, value, o))) {
      error = t::BadOptionValue(arg, value);
      // A shell puts nothing in place of an unquoted "$FF".
      if ((arg == "--pixel" || arg == "--pixel-at") && (value.empty() || value.back() == '=')) {
        error += t::UnquotedColourHint(t::kPixelExample);
      } else if (arg == "--default-colour" && value.empty()) {
        error += t::UnquotedColourHint(t::kDefaultColourExample);
      }
      return false;
    }
  }
  // Too few operands names the first one missing, e.g. "OUT" for resave given one path.
  if (paths.size() < what.size()) {
    error = t::MissingOperand(what[paths.size()]);
    return false;
  }
  return true;
}

// One command word, its Command, and the names of its operands; the count of names is how many
// paths ReadArguments demands.
struct CommandRow {
  std::string_view word;
  DxsimOptions::Command command;
  std::vector<std::string_view> paths;
};

}  // namespace

std::optional<DxsimOptions> ParseDxsimOptions(const std::vector<std::string>& args, std::string& error) {
  DxsimOptions o;
  if (args.empty()) {
    error = t::kMissingCommand;
    return std::nullopt;
  }
  // "--help" or "-h" anywhere before the first "--" wins over every other word, including bad
  // ones; after "--" they are operands.
  const auto options_end = std::find(args.begin(), args.end(), "--");
  if (std::find(args.begin(), options_end, "--help") != options_end ||
      std::find(args.begin(), options_end, "-h") != options_end) {
    o.command = DxsimOptions::Command::Help;
    for (const auto& [word, command] : {std::pair{"run", DxsimOptions::Command::Run},
                                        std::pair{"resave", DxsimOptions::Command::Resave},
                                        std::pair{"check", DxsimOptions::Command::Check}}) {
      // Set only when the first word names a command, so "dxsim --help" keeps Help and shows the
      // overview.
      if (args[0] == word) o.help_for = command;
    }
    return o;
  }
  // --version counts only as the first word; elsewhere it is an unknown option.
  if (args[0] == "--version") {
    o.command = DxsimOptions::Command::Version;
    return o;
  }
  const CommandRow commands[] = {
      {"run", DxsimOptions::Command::Run, {"FILE"}},
      {"resave", DxsimOptions::Command::Resave, {"IN", "OUT"}},
      {"check", DxsimOptions::Command::Check, {"FILE"}},
  };
  for (const CommandRow& row : commands) {
    if (args[0] != row.word) continue;
    o.command = row.command;
    std::vector<std::string> paths;
    if (!ReadArguments(args, o, paths, row.paths, error)) return std::nullopt;
    // ReadArguments has checked that the operand count matches the row, and each row names at
    // least one operand.
    o.input_path = paths[0];
    if (paths.size() > 1) o.output_path = paths[1];
    return o;
  }
  // An unknown first word that looks like an option is reported differently from an unknown
  // command name.
  error = IsOption(args[0]) ? t::UnknownWord(args[0]) : t::UnknownCommand(args[0]);
  return std::nullopt;
}

}  // namespace dx
