// The recorder: the memo's "Record" entry and F9 start it, the stop hot key
// (or the go button) ends it. Meanwhile the window is out of the topmost
// band, so that the user reaches the windows below, and low-level hooks
// see every button and key on the desktop. At the end the shared condenser
// makes the lines, which go in at the memo's caret as one undoable edit.
#include <windows.h>

#include <string>
#include <vector>

#include "recorder/condense.h"
#include "recorder/input_log.h"
#include "texts/program_texts.h"
#include "ui/layout.h"
#include "ui/memo_insert.h"
#include "ui/unitmain.h"
#include "win32/input_hooks.h"
#include "win32/system_commands.h"

namespace dx::ui {
namespace {

bool Inside(const RECT& r, const RecordedPoint& p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The press and release of the left button on `button` that ended the
// recording are the user's way to stop, not part of the script.
void DropTrailingClickOn(HWND button, std::vector<RecordedInput>& inputs) {
  RECT place{};
  GetWindowRect(button, &place);
  while (!inputs.empty() && !inputs.back().IsKey() && inputs.back().button == RecordedButton::Left &&
         Inside(place, inputs.back().at)) {
    inputs.pop_back();
  }
}

std::vector<RecordedInput> InputsOf(const std::vector<win::HookedEvent>& events) {
  std::vector<RecordedInput> inputs;
  inputs.reserve(events.size());
  win::HookClock clock;
  for (const win::HookedEvent& event : events) {
    if (const auto input = win::RecordedInputOf(event, clock)) inputs.push_back(*input);
  }
  return inputs;
}

}  // namespace

bool TFormMain::RecordingOffered() const { return runDepth_ == 0 && !hooks_; }

void TFormMain::RecordClick() {
  if (!RecordingOffered()) return;
  if (!stopKeyHeld_) {
    win::ShowMessageBox(hwnd_, kRecordingNeedsStopKeyMessage, win::BoxIcon::Error);
    return;
  }
  auto hooks = std::make_unique<win::InputHooks>();
  if (!hooks->Start({StopCombination(), hwnd_, kStopKeySeenMessage})) {
    win::ShowMessageBox(hwnd_, kRecordingRefusedMessage, win::BoxIcon::Error);
    return;
  }
  hooks_ = std::move(hooks);
  wasTopmost_ = (GetWindowLongW(hwnd_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  SetWindowPos(hwnd_, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetStatusText(RecordingStatus(StopCombinationName()));
}

void TFormMain::FinishRecording(RecordingEnd end) {
  if (!hooks_) return;
  hooks_->Stop();
  std::vector<RecordedInput> inputs = InputsOf(hooks_->Take());
  hooks_.reset();
  if (end == RecordingEnd::GoButton) DropTrailingClickOn(Control(layout::IdBGO), inputs);
  InputLog log(StopCombination());
  for (const RecordedInput& input : inputs) {
    if (!log.Add(input)) break;
  }
  log.StopHere();
  CondenseOptions options;
  options.endscript = false;
  std::vector<std::string> lines = CondenseRecording(log.Inputs(), options).lines;
  if (wasTopmost_) SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (lines.empty()) {
    SetStatusText(kStatusRecordingEmpty);
    return;
  }
  // Into an empty code page the recording goes as a whole script.
  HWND memo = Control(layout::IdMemo);
  if (MemoIsBlank(memo)) lines.push_back("ENDSCRIPT");
  InsertLinesAtCaret(memo, lines);
  SetStatusText(kStatusRecordingInserted);
}

void TFormMain::AbandonRecording() { hooks_.reset(); }

}  // namespace dx::ui
