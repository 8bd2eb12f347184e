/*
 * Runs the three dxsim commands that work on a script: run, resave and check. Each one reads the
 * script through ReadInput, either from a file or from all of standard input when the path is "-".
 * A load failure is reported as FILE:LINE: message with the file-failed status. Run puts a
 * SimMainWindow and a TimedPixelPlatform on one SimLog and prepares the simulated screen with
 * LoadScreen. It then either streams each event through an EventPrinter or, with --words, keeps
 * the log and prints it as one "=>" line. Resave picks its writer by the output's extension, and
 * check turns diagnostics from code lines into file lines before printing them as text or JSON.
 */
#include "tools/dxsim/dxsim_commands.h"

#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "checker/check_script.h"
#include "checker/report.h"
#include "engine/run_control.h"
#include "base/script_error.h"
#include "base/file_system.h"
#include "scriptfile/script_file.h"
#include "sim/memory_file_system.h"
#include "sim/sim_main_window.h"
#include "sim/sim_platform.h"
#include "tools/dxsim/dxsim_exit_statuses.h"
#include "tools/dxsim/event_printer.h"
#include "tools/dxsim/run_words.h"
#include "tools/dxsim/timed_pixels.h"
#include "texts/dxsim_texts.h"

namespace dx {
namespace {

using dxsim::kExitFileFailed;
using dxsim::kExitLineBound;
using dxsim::kExitRunFailed;

// Shared by run and resave for a ScriptError that ends the work; it prints one "ErrorBox" line and
// never sets a status itself.
void PrintErrorBox(std::ostream& out, const std::string& message) {
  out << "ErrorBox " << FullStopMessage(message) << '\n';
}

// The --format choice made at parse time; both printers name the input path so every diagnostic
// can be traced to its file.
void PrintDiagnostics(const DxsimOptions& options, const std::vector<check::Diagnostic>& diagnostics,
                      std::ostream& out) {
  if (options.json) {
    check::PrintJson(out, options.input_path, diagnostics);
  } else {
    check::PrintText(out, options.input_path, diagnostics);
  }
}

// Returns "" or what is wrong with the picture.
std::string LoadScreen(const DxsimOptions& options, FileSystem& files, SimPlatform& platform) {
  // Every run setting reaches the platform before the image and single pixels are applied. The
  // --pixel overrides come last, so they paint over whatever the image put at those places.
  platform.SetScreenSize(options.screen_width, options.screen_height);
  platform.SetDefaultColour(options.default_colour);
  platform.SetClock(options.tick_start, options.tick_step);
  platform.RefuseInputAt(options.refuse_input_at);
  if (!options.screen_image.empty()) {
    std::string bytes;
    // A nonzero code from the read becomes the message, so the run never starts on a missing or
    // unreadable image.
    if (uint32_t code = files.ReadWholeFile(options.screen_image, bytes)) return IoErrorMessage(code);
    RgbImage image;
    // Bytes that do not parse as a PPM picture stop the load with the parser's own message.
    if (std::string error = ParsePpm(bytes, image); !error.empty()) return error;
    platform.SetImage(std::move(image));
  }
  for (const auto& p : options.pixels) platform.SetPixel(p.x, p.y, p.colour);
  return {};
}

// The input script into `doc`, where its code stands in the file, and
// what went wrong, if anything.
ScriptFileLoad ReadInput(const DxsimOptions& options, FileSystem& files, ScriptDocument& doc) {
  // Any path other than "-" is read straight from the native file system.
  if (options.input_path != kStandardInput) return TryReadScriptFile(options.input_path, doc, files);
  // Standard input is read to its end and stored under the name "-" in a throwaway in-memory file
  // system. Both sources then share one TryReadScriptFile path, and load messages name "-".
  MemoryFileSystem standard_input;
  std::ostringstream bytes;
  bytes << std::cin.rdbuf();
  standard_input.files[options.input_path] = bytes.str();
  return TryReadScriptFile(options.input_path, doc, standard_input);
}

// FILE:LINE: message, the way editors and compilers point at a line.
std::string LoadFailure(const DxsimOptions& options, const ScriptFileLoad& load) {
  std::string where = options.input_path;
  if (load.error_line > 0) where += ":" + std::to_string(load.error_line);
  return where + ": " + FullStopMessage(*load.error);
}

// Compares the last four characters ignoring ASCII case, so "OUT.DXS" and "out.dxs" both match; a
// path shorter than four characters never does.
bool NamesDxsFile(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ending = path.substr(path.size() - 4);
  for (char& c : ending) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ending == ".dxs";
}

// The outcome word that ends the printed run; "?" only for a value outside the three cases.
const char* OutcomeText(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::NotStarted: return "RunNotStarted";
    case RunOutcome::Ended: return "RunEnded";
    case RunOutcome::LineBoundReached: return "LineBoundReached";
  }
  return "?";
}

}  // namespace

namespace {

// The last word of the --words line, in the manual's spelling; "..." marks a run cut short by the
// line bound.
const char* EndingWords(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Ended: return "end";
    case RunOutcome::LineBoundReached: return "...";
    case RunOutcome::NotStarted: return "not started";
  }
  return "?";
}

// Only reaching the line bound gives a nonzero status; a run that ended or never started exits 0.
int ExitStatusOf(RunOutcome outcome) { return outcome == RunOutcome::LineBoundReached ? kExitLineBound : 0; }

// --words: the whole run as one "=>" line, in the manual's words.
int RunInManualWords(SimMainWindow& window, SimPlatform& platform, SimLog& log, const DxsimOptions& options,
                     const RunOptions& run_options, std::ostream& out) {
  // The words are built from the whole log after the run, so events are kept rather than printed
  // as they come.
  log.SetKeeping(true);
  std::string ending;
  // Stays at run-failed only when a ScriptError cuts the run short; the error still becomes the
  // line's last word, after everything done before it.
  int status = kExitRunFailed;
  try {
    const RunOutcome outcome = StartRun(window, platform, run_options);
    ending = EndingWords(outcome);
    status = ExitStatusOf(outcome);
  } catch (const ScriptError& e) {
    ending = "error " + FullStopMessage(e.what());
  }
  out << "=> " << RunInWords(log.Events(), ending, options.screen_width, options.screen_height) << '\n';
  return status;
}

}  // namespace

int RunScriptFile(const DxsimOptions& options, std::ostream& out) {
  NativeFileSystem files;
  ScriptDocument doc;
  if (const ScriptFileLoad load = ReadInput(options, files, doc); load.error) {
    out << "LoadFailed " << LoadFailure(options, load) << '\n';
    return kExitFileFailed;
  }
  SimLog log;
  SimMainWindow window(log);
  // The platform gets the timed pixels and the tick start so it can change those pixels at their
  // times during the run.
  TimedPixelPlatform platform(log, options.timed_pixels, options.tick_start);
  if (std::string error = LoadScreen(options, files, platform); !error.empty()) {
    out << "ScreenImageError " << error << '\n';
    return kExitFileFailed;
  }
  window.SetDocument(doc);
  window.SetTargetWindowText(options.window_text);
  RunOptions run_options;
  run_options.MaxLines = options.max_lines;
  // --words takes its own path from here; the live printer below is never set up for it.
  if (options.words) return RunInManualWords(window, platform, log, options, run_options, out);

  EventPrinter printer(out, options.screen_width, options.screen_height);
  // Without --words nothing is kept: each event goes to the printer as soon as it is logged, and
  // the listener holds the printer by reference for the rest of this call.
  log.SetKeeping(false);
  log.SetListener([&](const SimEvent& e) { printer.Print(e); });
  try {
    const RunOutcome outcome = StartRun(window, platform, run_options);
    // Flushed before the outcome line, and likewise before the error box, so every buffered event
    // prints ahead of the ending.
    printer.Flush();
    out << OutcomeText(outcome);
    if (outcome == RunOutcome::LineBoundReached) {
      out << dxsim_texts::LineBoundNote(options.max_lines);
    }
    out << '\n';
    return ExitStatusOf(outcome);
  } catch (const ScriptError& e) {
    printer.Flush();
    PrintErrorBox(out, e.what());
    return kExitRunFailed;
  }
}

int ResaveScriptFile(const DxsimOptions& options, std::ostream& out) {
  NativeFileSystem files;
  ScriptDocument doc;
  // The strict reading: a file that would lose lines is not written.
  if (const ScriptFileLoad load = ReadInput(options, files, doc); load.error) {
    out << "LoadFailed " << LoadFailure(options, load) << '\n';
    return kExitFileFailed;
  }
  try {
    // A name ending in .dxs gets WriteScriptFile; any other name gets the plain writer.
    if (NamesDxsFile(options.output_path)) {
      WriteScriptFile(doc, options.output_path, files);
    } else {
      WritePlainScriptFile(doc, options.output_path, files);
    }
  } catch (const ScriptError& e) {
    PrintErrorBox(out, e.what());
    // A failed write counts as a file failure, not a run failure.
    return kExitFileFailed;
  }
  return 0;
}

int CheckScriptFile(const DxsimOptions& options, std::ostream& out) {
  NativeFileSystem files;
  ScriptDocument doc;
  // Unlike run and resave, check keeps the load's line map after success to place its diagnostics
  // in the file.
  const ScriptFileLoad load = ReadInput(options, files, doc);
  const ScriptFileLines& lines = load.lines;
  if (load.error) {
    // A load error with a line points at column 1; one without a line gets column 0 as well.
    const int column = load.error_line > 0 ? 1 : 0;
    PrintDiagnostics(options, {{load.error_line, column, check::Rule::UnreadableFile, FullStopMessage(*load.error), {}}},
                     out);
    return kExitFileFailed;
  }
  check::CheckOptions check_options;
  check_options.screen = {options.screen_width, options.screen_height};
  check_options.first_line = lines.first_code_line;
  std::vector<check::Diagnostic> diagnostics = check::CheckScript(doc, check_options);
  // Editors, grep -n and compilers count the lines of the whole file.
  for (check::Diagnostic& d : diagnostics) {
    if (d.line > 0) d.line = lines.FileLineOfCode(d.line - 1);
  }
  PrintDiagnostics(options, diagnostics, out);
  const check::Counts counts = check::CountOf(diagnostics);
  // Any error fails the check; warnings fail it only with --werror, and both cases give
  // kExitRunFailed.
  return counts.errors > 0 || (options.werror && counts.warnings > 0) ? kExitRunFailed : 0;
}

}  // namespace dx
