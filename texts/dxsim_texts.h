// What dxsim prints besides its trace, UTF-8: its usage and help on
// standard output, its command-line messages on standard error behind the
// program's name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "texts/option_texts.h"

namespace dx::dxsim_texts {

using option_texts::BadOptionValue;
using option_texts::MissingValue;
using option_texts::UnexpectedArgument;
using option_texts::UnknownCommand;
using option_texts::UnknownWord;

// The program's name, which the command-line messages on standard error are printed behind.
inline constexpr std::string_view kProgramName = "dxsim";

// The full synopsis of every command. OverviewHelp begins with it, and its first four lines are
// the same text that kRunHelp starts with, so a new run option belongs in both.
inline constexpr std::string_view kUsage =
    "usage: dxsim run FILE [--screen WxH] [--pixel X,Y=COLOUR]... [--pixel-at MS:X,Y=COLOUR]...\n"
    "                      [--screen-image FILE.ppm]\n"
    "                      [--default-colour COLOUR] [--window TEXT] [--max-lines N]\n"
    "                      [--tick-start MS] [--tick-step MS] [--refuse-input-at N] [--words]\n"
    "       dxsim resave IN OUT\n"
    "       dxsim check FILE [--screen WxH] [--format text|json] [--werror]\n"
    "       dxsim --help | --version\n";

// A one-line form of the synopsis that names the three commands and points to --help for
// everything else.
inline constexpr std::string_view kUsageHint =
    "usage: dxsim run|check FILE [options], dxsim resave IN OUT; dxsim --help tells more\n";

// Begins with a newline, which leaves a blank line above it when it follows a command's help. It
// holds the rules for FILE, '=' values and '--' that all three commands share.
inline constexpr std::string_view kCommonHelp =
    "\n"
    "  FILE is a .dxs file or a plain script; '-' reads it from standard input.\n"
    "  An option's value may follow an '=': --screen=1920x1080. '--' ends the options.\n";

// The example after --words shows the one-line form: the operations are separated by '; ' and the
// line closes with 'end'.
inline constexpr std::string_view kRunHelp =
    "usage: dxsim run FILE [--screen WxH] [--pixel X,Y=COLOUR]... [--pixel-at MS:X,Y=COLOUR]...\n"
    "                      [--screen-image FILE.ppm]\n"
    "                      [--default-colour COLOUR] [--window TEXT] [--max-lines N]\n"
    "                      [--tick-start MS] [--tick-step MS] [--refuse-input-at N] [--words]\n"
    "  plays the script on a simulated desktop and prints every operation.\n"
    "  Exit status: 0 the run ended, 1 a line failed, 2 the file does not load,\n"
    "  3 the line bound (--max-lines, 0: none) ended a script that would go on.\n"
    "  --words prints the run as one line in the manual's words instead:\n"
    "  => move 100,200; left down; left up; wait 500; end\n"
    "  --pixel-at MS:X,Y=COLOUR changes a pixel MS milliseconds into the run.\n"
    "  Quote a COLOUR with '$' in a shell: --pixel '100,200=$FF'.\n";

// Only OUT's ending picks the written form: 'a.dxs' gets the .dxs form, while 'a.txt' or a name
// with no ending gets a plain script.
inline constexpr std::string_view kResaveHelp =
    "usage: dxsim resave IN OUT\n"
    "  reads a script and writes it as the program saves it; OUT ending in .dxs gets\n"
    "  the .dxs form, any other name a plain script. A file that does not load, or\n"
    "  would lose lines, is not written (exit status 2).\n";

// With --werror a warning also gives exit status 1, as an error does.
inline constexpr std::string_view kCheckHelp =
    "usage: dxsim check FILE [--screen WxH] [--format text|json] [--werror]\n"
    "  reports every line that would fail, do nothing or run away, as FILE:LINE:COLUMN.\n"
    "  Exit status: 0 no error, 1 an error (--werror: also a warning), 2 the file does\n"
    "  not load.\n";

// The bound is a parameter, so the run line shows whatever the caller passes. With 1000 it reads
// 'a run ends after 1000 lines unless --max-lines N says otherwise'.
inline std::string OverviewHelp(int64_t default_max_lines) {
  return std::string(kUsage) +
         "\n"
         "  run     plays the script on a simulated desktop and prints every operation;\n"
         "          a run ends after " +
         std::to_string(default_max_lines) +
         " lines unless --max-lines N says otherwise\n"
         "          (0: no bound)\n"
         "  resave  reads a script file and writes it again as the program saves it\n"
         "  check   reports every line that would fail, do nothing or run away\n"
         "\n"
         "dxsim COMMAND --help tells more of one command.\n";
}

inline constexpr std::string_view kMissingCommand = "missing command";
// FILE, IN or OUT.
inline std::string MissingOperand(std::string_view what) { return "missing " + std::string(what); }
// Joins the shared unknown-option text with the command's name, e.g. ("--werror", "run") gives
// "unknown option '--werror' for run".
inline std::string UnknownOptionFor(std::string_view option, std::string_view command) {
  return option_texts::UnknownOption(option) + " for " + std::string(command);
}
// A shell puts nothing in place of an unquoted "$FF".
inline std::string UnquotedColourHint(std::string_view example) {
  // Starts with ': ' so that it can stand behind another message. With kPixelExample it ends "as
  // in --pixel '100,200=$FF'".
  return ": quote a colour with '$' in a shell, as in " + std::string(example);
}
inline constexpr std::string_view kPixelExample = "--pixel '100,200=$FF'";
inline constexpr std::string_view kDefaultColourExample = "--default-colour '$FF'";

// What is wrong with the picture --screen-image names.
inline constexpr std::string_view kNotBinaryPpm = "not a binary PPM (P6) image";
inline constexpr std::string_view kBadImageSize = "bad image size";
// A P6 header states its largest sample value. Above 255 each sample takes two bytes, and this
// message turns such an image down.
inline constexpr std::string_view kPpmSamplesTooDeep = "only PPM images with samples up to 255 are supported";
inline constexpr std::string_view kBadPpmHeader = "bad PPM header";
inline constexpr std::string_view kPpmTruncated = "PPM image data is truncated";

// Behind "LineBoundReached" in the trace.
inline std::string LineBoundNote(int64_t max_lines) {
  // Starts with a space so that it can follow the trace word directly. With 1000 it gives " after
  // 1000 lines (--max-lines N changes the bound, 0 removes it)".
  return " after " + std::to_string(max_lines) + " lines (--max-lines N changes the bound, 0 removes it)";
}

}  // namespace dx::dxsim_texts
