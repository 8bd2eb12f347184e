/*
 * These are the helpers every dxplay command shares, whatever backend it plays on. They cover
 * error messages that clear the status line first, prompts that appear only on a terminal, loading
 * a script with a located error, the exit status after a stop signal, playing a loaded script, and
 * saving a captured slot. PlayScript points a file-wide pointer at its status line for the length
 * of the run, so Error can clear the line before printing. It resets the pointer before the line
 * is destroyed.
 */
#include "tools/dxplay/command_support.h"

#include <unistd.h>

#include <cstdio>

#include "base/script_error.h"
#include "engine/run_control.h"
#include "player/exit_statuses.h"
#include "player/messages.h"
#include "player/status_line.h"
#include "player/stop_signals.h"
#include "texts/dxplay_texts.h"
#include "texts/program_texts.h"
#include "tools/dxplay/dxplay_main_window.h"

namespace dx {
namespace {

// Non-null only inside PlayScript. At any other time Error prints without clearing anything.
StatusLine* g_status = nullptr;  // cleared before the last words of a lost display

}  // namespace

void Error(std::string_view message) {
  if (g_status) g_status->Clear();
  PrintError(message);
}

void Say(std::string_view message, bool quiet) {
  // Prints only when not quiet and only to a terminal, so piped output gets no prompts. The flush
  // happens in every case.
  if (!quiet && isatty(STDOUT_FILENO)) std::printf("%.*s\n", static_cast<int>(message.size()), message.data());
  std::fflush(stdout);
}

std::optional<ScriptFileLines> Load(const std::string& path, ScriptDocument& doc, FileSystem& files) {
  const ScriptFileLoad load = TryReadScriptFile(path, doc, files);
  if (load.error) {
    // An error_line of 0 means the error concerns the whole file, e.g. "a.dxs: message"; otherwise
    // "a.dxs:12: message".
    const std::string where = load.error_line > 0 ? path + ":" + std::to_string(load.error_line) : path;
    Error(where + ": " + FullStopMessage(*load.error));
    return std::nullopt;
  }
  return load.lines;
}

int StatusAfterSignal(int otherwise) {
  const int signal_number = StopSignalNumber();
  // The stop request of `dxplay stop` counts as no signal, so the caller's own status is kept. Any
  // other signal replaces it.
  if (signal_number == 0 || signal_number == kStopRequestSignal) return otherwise;
  return ExitStatusOfSignal(signal_number);
}

int PlayScript(const DxplayOptions& o, const ScriptDocument& doc, ScriptFileLines lines, std::string entry,
               EnginePlatform& platform, RunEvents& events) {
  StatusLine status(stdout, !o.quiet);
  g_status = &status;
  DxplayMainWindow window(doc, lines, std::move(entry), events, status);
  int result = kExitSuccess;
  try {
    // A signal during the wait for the target's focus stops the run before its first line.
    if (StopSignalNumber() == 0) StartRun(window, platform);
    status.Clear();
  } catch (const ScriptError& e) {
    status.Clear();
    std::fprintf(stderr, "%s:%d: %s\n", o.script_path.c_str(), window.CurrentFileLine(),
                 FullStopMessage(e.what()).c_str());
    result = kExitRunFailed;
  } catch (const FocusRefused&) {
    Error(dxplay_texts::kFocusRefused);
    result = kExitNoFocus;
  } catch (const TargetClosed&) {
    status.Clear();
  }
  // Reset while `status` is still alive, so no later Error can reach a destroyed StatusLine.
  g_status = nullptr;
  // A failure status found during the run takes precedence. Only a run that would otherwise
  // succeed becomes target-closed, and only after that can it become stopped.
  if (result == kExitSuccess && events.TargetClosed()) {
    Error(dxplay_texts::TargetClosedMessage(window.CurrentFileLine()));
    result = kExitTargetClosed;
  }
  if (result == kExitSuccess && (events.StopKeyPressed() || StopSignalNumber() == kStopRequestSignal)) {
    result = kExitStopped;
  }
  // A signal other than the stop request overrides every status chosen above.
  return StatusAfterSignal(result);
}

int SaveCapturedSlot(const DxplayOptions& o, const ScriptDocument& doc, FileSystem& files) {
  try {
    const bool location = o.slot == DxplayOptions::Slot::Location;
    SaveSlotIntoScriptFile(o.script_path, doc, {location, o.slot_number}, files);
  } catch (const ScriptError& e) {
    Error(o.script_path + ": " + FullStopMessage(e.what()));
    return kExitFileFailed;
  }
  return kExitSuccess;
}

}  // namespace dx
