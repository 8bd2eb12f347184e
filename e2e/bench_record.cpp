// The recorder's cost: the program's CPU time while it records and nothing
// happens (10 s; beside it the same wait before the recording), and a burst of 10,000 key events recorded without loss:
// every press of the burst must come out as its KEY line.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e/app.h"
#include "e2e/dialogs.h"
#include "e2e/hotkey.h"
#include "e2e/input.h"
#include "e2e/modes.h"
#include "e2e/remote.h"
#include "e2e/target.h"
#include "e2e/wait.h"
#include "texts/program_texts.h"
#include "ui/layout.h"

namespace dxe {

namespace {

// Each CPU reading is taken over this wait, so CPU milliseconds times 100 divided by 10,000 gives
// a percent: 50 ms of CPU is 0.5 %.
constexpr int kIdleMs = 10000;
constexpr int kBurstPresses = 5000;  // a down and an up each

double CpuMs(HANDLE process) {
  FILETIME created, ended, kernel, user;
  if (!GetProcessTimes(process, &created, &ended, &kernel, &user)) return -1;
  // FILETIME counts 100-nanosecond units, so dividing by 10,000 gives milliseconds.
  auto ms = [](FILETIME t) { return double((ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0; };
  return ms(kernel) + ms(user);
}

int CountLines(const std::wstring& text, const std::wstring& line) {
  int count = 0;
  // The search restarts after each match, so occurrences are counted without overlap.
  for (size_t at = 0; (at = text.find(line, at)) != std::wstring::npos; at += line.size()) ++count;
  return count;
}

struct Figures {
  // Every figure starts at -1, and a run that stops early leaves -1 in the figures it did not
  // reach.
  double not_recording_cpu_percent = -1;  // the same wait before the recording, for comparison
  double idle_cpu_percent = -1;
  double burst_send_ms = -1;
  double stop_to_inserted_ms = -1;
  int presses_recorded = -1;
};

Figures OneRun(App& app, Target& target) {
  Figures f;
  app.SetText("Memo", L"endscript");
  BringToFront(target.Hwnd());
  const double before = CpuMs(app.Process());
  PumpFor(kIdleMs);
  f.not_recording_cpu_percent = (CpuMs(app.Process()) - before) * 100.0 / kIdleMs;
  if (!app.ShowPage(dx::layout::IdPageCode)) return f;
  HWND memo = app.Control("Memo");
  const RECT box = RectIn(memo, nullptr);
  ClickAt((box.left + box.right) / 2, (box.top + box.bottom) / 2, 1);
  if (!WaitUntil([&] { return FocusOf(app.Main()) == memo; }, kTimeoutMs)) return f;
  // Puts the caret at the start of the memo before F9 starts recording.
  Send(memo, EM_SETSEL, 0, 0);
  PressKeys({VK_F9});
  if (!WaitUntil([&] { return app.Status().rfind(Widen(dx::kStatusRecordingPrefix), 0) == 0; }, kTimeoutMs))
    return f;
  // The target takes the foreground so the burst's keys go to it rather than to the program.
  BringToFront(target.Hwnd());
  const double cpu0 = CpuMs(app.Process());
  PumpFor(kIdleMs);
  f.idle_cpu_percent = (CpuMs(app.Process()) - cpu0) * 100.0 / kIdleMs;
  std::vector<INPUT> burst;
  for (int i = 0; i < 2 * kBurstPresses; ++i) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = 'A';
    // Even entries press 'A' and odd ones release it, giving 5,000 down-and-up pairs.
    input.ki.dwFlags = i % 2 ? KEYEVENTF_KEYUP : 0;
    burst.push_back(input);
  }
  const double t0 = NowMs();
  SendInput(UINT(burst.size()), burst.data(), sizeof(INPUT));
  f.burst_send_ms = NowMs() - t0;
  PumpFor(200);
  const double t1 = NowMs();
  PressCombo(kDefaultStop);
  // Waits up to 60 s, since turning a 10,000-event burst into lines can outlast the usual timeout.
  if (!WaitUntil([&] { return app.Status() == Widen(dx::kStatusRecordingInserted); }, 60000)) return f;
  f.stop_to_inserted_ms = NowMs() - t1;
  // Each recorded press of 'A' should yield one such line, so a full run counts 5,000.
  f.presses_recorded = CountLines(app.Text("Memo"), L"KEY $41 PRESS");
  return f;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  // For an even count this takes the upper of the two middle values. The -1 of a run that stopped
  // early is sorted in like any other value.
  return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int RunRecordBench(const std::wstring& exe, int runs) {
  Report report;
  App app;
  if (!app.StartForBenchmark(exe, report)) return 1;
  Target target(L"dxdriver record target", 600, 380, 300, 200);
  std::vector<double> before, idle, send, stop;
  int lost_runs = 0;
  std::printf("%-6s %16s %14s %14s %18s %16s\n", "run", "not recording %", "idle CPU %", "burst sent ms",
              "stop to lines ms", "presses of 5000");
  for (int i = 0; i < runs; ++i) {
    const Figures f = OneRun(app, target);
    std::printf("%-6d %16.2f %14.2f %14.0f %18.0f %16d\n", i + 1, f.not_recording_cpu_percent, f.idle_cpu_percent,
                f.burst_send_ms, f.stop_to_inserted_ms, f.presses_recorded);
    // A run that stopped early also counts as a loss, since its count stays -1.
    if (f.presses_recorded != kBurstPresses) ++lost_runs;
    before.push_back(f.not_recording_cpu_percent);
    idle.push_back(f.idle_cpu_percent);
    send.push_back(f.burst_send_ms);
    stop.push_back(f.stop_to_inserted_ms);
  }
  std::printf("median %16.2f %14.2f %14.0f %18.0f   runs with a loss: %d\n", Median(before), Median(idle),
              Median(send), Median(stop), lost_runs);
  CloseAllDialogs(app.Pid());
  app.Stop(report);
  // The exit code is 1 when any run lost presses, or when the program did not start (returned
  // above).
  return lost_runs ? 1 : 0;
}

}  // namespace dxe
