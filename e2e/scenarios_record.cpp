// The recorder through the real window: F9 in the memo (or its "Record"
// entry) starts it, the driver clicks, types and drags in a target of its
// own, the stop hot key ends it; the lines inserted at the caret are what a
// person would write, the checker passes them, and played with "go" against
// a fresh target they give the same buttons and keys at the same points.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/crlf_lines.h"
#include "checker/check_script.h"
#include "e2e/hotkey.h"
#include "e2e/input.h"
#include "e2e/remote.h"
#include "e2e/scenario.h"
#include "e2e/text.h"
#include "e2e/wait.h"
#include "texts/program_texts.h"
#include "ui/layout.h"

namespace dxe {

namespace {

// Status texts are widened from the program's own strings. kStatusRecording names the default stop
// combination, so StartRecording only matches while that combination is the stop key.
const std::wstring kStatusInserted = Widen(dx::kStatusRecordingInserted);
const std::wstring kStatusEmpty = Widen(dx::kStatusRecordingEmpty);
const std::wstring kStatusRecording = Widen(dx::RecordingStatus(ComboName(kDefaultStop)));

// Delays are the hooks' time stamps, rounded to 10 ms: within this of the
// pauses the driver made between its inputs.
constexpr double kDelaySlackMs = 30;

bool IsTopmost(HWND top) { return (GetWindowLongW(top, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

INPUT Key(WORD vk, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

INPUT Mouse(POINT p, DWORD buttons) {
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute coordinates span 0 to 65535 across the screen, and the added half step aims at the
  // pixel's middle. For example, x 512 on a 1024-wide screen gives (512*65536+32768)/1024 = 32800.
  input.mi.dx = LONG((p.x * 65536LL + 32768) / sw);
  input.mi.dy = LONG((p.y * 65536LL + 32768) / sh);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
  return input;
}

// One action of the session: its inputs go in one SendInput, so that they
// carry one time stamp give or take a millisecond.
double SendAction(std::vector<INPUT> inputs) {
  // The time is taken just before SendInput; the pauses expected in the recording are differences
  // of these times.
  const double at = NowMs();
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
  return at;
}

// The coordinate suffix compared after MOUSE GO; for example, {650, 440} gives ".650.440".
std::string Pos(POINT p) { return "." + std::to_string(p.x) + "." + std::to_string(p.y); }

// Puts the caret at `offset` of the memo, as a user does: the code page, a
// click into the memo, then the place.
bool CaretInMemo(Session& s, int offset) {
  App& app = s.app;
  Report& r = s.ctx.report;
  if (!r.Expect(app.ShowPage(dx::layout::IdPageCode), "the code page shows")) return false;
  HWND memo = app.Control("Memo");
  const RECT box = RectIn(memo, nullptr);
  ClickAt((box.left + box.right) / 2, (box.top + box.bottom) / 2, 1);
  if (!r.Expect(WaitUntil([&] { return FocusOf(app.Main()) == memo; }, kTimeoutMs), "the memo has the focus"))
    return false;
  // Offset 0 puts the caret before the memo's text, so the recorded lines land ahead of its
  // endscript line.
  Send(memo, EM_SETSEL, WPARAM(offset), LPARAM(offset));
  return true;
}

enum class Start { F9, Menu };

bool StartRecording(Session& s, Start how) {
  App& app = s.app;
  Report& r = s.ctx.report;
  if (how == Start::F9) {
    PressKeys({VK_F9});
  } else {
    HWND memo = app.Control("Memo");
    const RECT box = RectIn(memo, nullptr);
    RightClickAt((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    // #32768 is the system class of popup menus; only menus of the program's process count.
    const bool shown = WaitUntil([&] { return !TopWindows(L"#32768", app.Pid()).empty(); }, kTimeoutMs);
    if (r.Expect(shown, "a right click on the memo opens its context menu")) PressKeys({'R'});
  }
  return r.Expect(app.WaitStatus(kStatusRecording, kTimeoutMs), "the status bar says that it records",
                  Narrow(app.Status()));
}

std::vector<std::wstring> MemoLines(App& app) {
  std::vector<std::wstring> lines;
  const std::wstring text = app.Text("Memo");
  size_t from = 0;
  // Splits on CRLF, so "a CRLF b" gives a and b. A trailing CRLF adds an empty last line, and an
  // empty memo gives one empty line.
  for (size_t at; (at = text.find(L"\r\n", from)) != std::wstring::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  lines.push_back(text.substr(from));
  return lines;
}

// The buttons and keys a target got, without moves, activation and characters.
std::vector<Event> Presses(const std::vector<Event>& events) {
  std::vector<Event> kept;
  for (const Event& e : events) {
    // Only buttons and keys are compared, so the replay's moves, activation and characters need
    // not match the session's.
    if (e.kind != Ev::Move && e.kind != Ev::Activate && e.kind != Ev::Char) kept.push_back(e);
  }
  return kept;
}

std::string Described(const std::vector<Event>& events) {
  std::string out;
  for (const Event& e : events) {
    out += std::string(out.empty() ? "" : " ") + EvName(e.kind);
    // Kinds from Ev::KeyDown on are keys and show their code after a colon; the others are buttons
    // and show their position after @.
    out += e.kind >= Ev::KeyDown ? ":" + std::to_string(e.code) : "@" + std::to_string(e.x) + "," + std::to_string(e.y);
  }
  return out;
}

bool SamePresses(const std::vector<Event>& a, const std::vector<Event>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const bool key = a[i].kind >= Ev::KeyDown;
    // Each place must hold the same kind; then keys are compared by code and buttons by position,
    // and timing is not compared.
    if (a[i].kind != b[i].kind || (key ? a[i].code != b[i].code : (a[i].x != b[i].x || a[i].y != b[i].y)))
      return false;
  }
  return true;
}

// A line of the expected recording: the text, or a DELAY of about `pause` ms.
struct Expected {
  std::string line;
  // A negative pause means the line is compared as text; otherwise the line must be a DELAY within
  // kDelaySlackMs of pause.
  double pause = -1;
};

void RecordAndReplay(Context& ctx, const void*) {
  Session s(ctx);
  if (!s.ok) return;
  Report& r = ctx.report;
  App& app = s.app;
  auto target = MakeTarget();
  app.SetText("Memo", L"endscript");
  // The window was in the topmost band (as after a capture): it leaves it
  // while recording and comes back to it.
  SetWindowPos(app.Main(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Confirms the topmost style before recording, so the later checks can see the window leave the
  // band and return to it.
  r.Expect(WaitUntil([&] { return IsTopmost(app.Main()); }, kTimeoutMs), "the main window is topmost first");
  if (!CaretInMemo(s, 0) || !StartRecording(s, Start::F9)) return;
  r.Expect(WaitUntil([&] { return !IsTopmost(app.Main()); }, kTimeoutMs), "recording, the window is not topmost");

  // Points in the target's client area, made screen points, all inside the 380 by 340 target; p3
  // to p4 is the drag.
  const POINT p1 = target->ToScreen(50, 60), p2 = target->ToScreen(200, 150), p3 = target->ToScreen(100, 100),
              p4 = target->ToScreen(250, 200);
  // The leading move puts the cursor at p1, so the down and up form one left click there.
  const double click = SendAction({Mouse(p1, 0), Mouse(p1, MOUSEEVENTF_LEFTDOWN), Mouse(p1, MOUSEEVENTF_LEFTUP)});
  r.Expect(target->WaitInFront(kTimeoutMs), "the click brings the target to the front", ForegroundText());
  // Tops the pause after the click up to 400 ms, since the wait for the target took part of it.
  PumpFor(400 - int(NowMs() - click));
  // Shift is held across H only, so the expected lines are KEY $10, KEY $48 PRESS, KEY $10 UP,
  // then KEY $49 PRESS: the hex codes of the virtual keys sent.
  const double typed = SendAction({Key(VK_SHIFT, false), Key('H', false), Key('H', true), Key(VK_SHIFT, true),
                             Key('I', false), Key('I', true)});
  PumpFor(300);
  const double ctrl_a = SendAction({Key(VK_CONTROL, false), Key('A', false), Key('A', true), Key(VK_CONTROL, true)});
  PumpFor(500);
  const double right = SendAction({Mouse(p2, 0), Mouse(p2, MOUSEEVENTF_RIGHTDOWN), Mouse(p2, MOUSEEVENTF_RIGHTUP)});
  PumpFor(300);
  const double press = SendAction({Mouse(p3, 0), Mouse(p3, MOUSEEVENTF_LEFTDOWN)});
  PumpFor(400);
  const POINT mid{(p3.x + p4.x) / 2, (p3.y + p4.y) / 2};
  // The move through mid gives a real drag path, yet the expected lines hold only MOUSE GO p4 and
  // MOUSE LU, so that move must leave no line of its own.
  const double release = SendAction({Mouse(mid, 0), Mouse(p4, 0), Mouse(p4, MOUSEEVENTF_LEFTUP)});
  PumpFor(300);
  // Taken before the stop key, so the combination that ends the recording is not among the presses
  // the replay must repeat.
  const std::vector<Event> recorded = Presses(target->Events());
  PressCombo(kDefaultStop);
  r.Expect(app.WaitStatus(kStatusInserted, kTimeoutMs), "the stop key ends the recording", Narrow(app.Status()));
  r.Expect(WaitUntil([&] { return IsTopmost(app.Main()); }, kTimeoutMs), "the window is back in the topmost band");
  r.Expect(WaitUntil([&] { return InFront(app.Main()); }, kTimeoutMs), "the window is in front again",
           ForegroundText());

  // Pauses are gaps between action times. For example, a click at 1000 ms and typing at 1400 ms
  // expect a DELAY of about 400, so DELAY 390 passes.
  const Expected expected[] = {
      {"MOUSE GO " + Pos(p1)}, {"MOUSE LC"}, {"", typed - click}, {"KEY $10"}, {"KEY $48 PRESS"}, {"KEY $10 UP"},
      {"KEY $49 PRESS"}, {"", ctrl_a - typed}, {"KEY $11"}, {"KEY $41 PRESS"}, {"KEY $11 UP"}, {"", right - ctrl_a},
      {"MOUSE GO " + Pos(p2)}, {"MOUSE RC"}, {"", press - right}, {"MOUSE GO " + Pos(p3)}, {"MOUSE LD"},
      {"", release - press}, {"MOUSE GO " + Pos(p4)}, {"MOUSE LU"}, {"endscript"},
  };
  const std::vector<std::wstring> lines = MemoLines(app);
  std::string all;
  for (const std::wstring& line : lines) all += Narrow(line) + " / ";
  r.Note("recorded: " + all);
  // A wrong count ends the scenario here, so neither the checker nor the replay runs on a
  // recording that does not line up.
  if (!r.ExpectInt(long(lines.size()), long(std::size(expected)), "lines in the memo")) return;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Expected& e = expected[i];
    const std::string line = Narrow(lines[i]);
    if (e.pause < 0) {
      r.ExpectText(lines[i], Widen(e.line), "line " + std::to_string(i + 1));
      continue;
    }
    // rfind at position 0 tests for the DELAY prefix; atof then reads the number after its six
    // characters.
    const bool is_delay = line.rfind("DELAY ", 0) == 0;
    const double delay = is_delay ? std::atof(line.c_str() + 6) : -1;
    r.Expect(is_delay && std::abs(delay - e.pause) <= kDelaySlackMs,
             "line " + std::to_string(i + 1) + " is a DELAY of the pause, " + std::to_string(int(e.pause)) + " ms",
             line);
  }

  dx::ScriptDocument document;
  document.code = dx::DocumentLines(Narrow(app.Text("Memo")));
  dx::check::CheckOptions options;
  // The checker gets this screen's size, since the MOUSE GO lines carry absolute screen pixels.
  options.screen = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const auto findings = dx::check::CheckScript(document, options);
  r.Expect(findings.empty(), "the checker finds nothing in the recording",
           findings.empty() ? "" : findings.front().message);

  // The replay, against a fresh target at the same place.
  target.reset();
  target = MakeTarget(L"dxdriver replay target");
  app.SetText("EditWin", target->Entry());
  app.Click("BGO");
  r.Expect(app.WaitStatus(kStatusStopped, kTimeoutMs), "the replay runs to its ENDSCRIPT", Narrow(app.Status()));
  // The run's last input may reach the target just after the run has ended.
  WaitUntil([&] { return Presses(target->Events()).size() >= recorded.size(); }, 3000);
  const std::vector<Event> replayed = Presses(target->Events());
  r.Expect(SamePresses(recorded, replayed), "the replay gives the target the recorded buttons and keys",
           "recorded: " + Described(recorded) + "\n  replayed: " + Described(replayed));
}

// How the short recordings end and what they must leave.
enum class End { StopKey, GoButton, RefusedInRun };

struct RecordCase {
  const char* name;
  const char* what;
  Start start;
  bool click;  // one click into the target while recording
  End end;
};

const RecordCase kCases[] = {
    {"record_nothing", "started from the memo's menu and stopped at once: nothing goes in", Start::Menu, false,
     End::StopKey},
    {"record_go_ends", "go during a recording ends it without its own click and starts no run", Start::F9, true,
     End::GoButton},
    {"record_refused_in_run", "F9 in the memo while a script runs starts no recording", Start::F9, false,
     End::RefusedInRun},
};

void RecordShort(Context& ctx, const void* row) {
  const RecordCase& c = *static_cast<const RecordCase*>(row);
  Session s(ctx);
  if (!s.ok) return;
  Report& r = ctx.report;
  App& app = s.app;
  auto target = MakeTarget();
  app.SetText("Memo", L"endscript");
  // This case never records: it starts a long DELAY run and checks that F9 changes neither the
  // status nor the memo.
  if (c.end == End::RefusedInRun) {
    app.SetText("Memo", L"DELAY 600000\r\nENDSCRIPT");
    app.SetText("EditWin", target->Entry());
    app.Click("BGO");
    if (!r.Expect(app.WaitStatus(kStatusActive, kTimeoutMs), "the run starts")) return;
    // Posted straight to the memo, so it reaches the memo wherever the keyboard focus is during
    // the run; the lParam's low word is a repeat count of 1.
    PostMessageW(app.Control("Memo"), WM_KEYDOWN, VK_F9, 1);
    PumpFor(500);
    r.ExpectText(app.Status(), kStatusActive, "the status bar after F9 during the run");
    PressCombo(kDefaultStop);
    r.Expect(app.WaitStatus(kStatusStopped, kTimeoutMs), "the stop key stops the run", Narrow(app.Status()));
    r.ExpectText(app.Text("Memo"), L"DELAY 600000\r\nENDSCRIPT", "the memo after the run");
    return;
  }
  if (!CaretInMemo(s, 0) || !StartRecording(s, c.start)) return;
  const POINT p = target->ToScreen(70, 80);
  if (c.click) {
    ClickAt(p.x, p.y, 1);
    r.Expect(WaitUntil([&] { return target->Find(Ev::LUp) >= 0; }, kTimeoutMs), "the click reaches the target");
  }
  if (c.end == End::StopKey) {
    // Events are cleared before the stop key, so the note below shows only what the target got
    // after it.
    target->ClearEvents();
    PressCombo(kDefaultStop);
    // A click leaves something recorded, so the inserted status follows; with no click the empty
    // status follows. On failure the note lists dialogs, menus and the foreground.
    if (!r.Expect(app.WaitStatus(c.click ? kStatusInserted : kStatusEmpty, kTimeoutMs), "the stop key ends it",
                  Narrow(app.Status())))
      r.Note("boxes " + std::to_string(TopWindows(L"#32770", app.Pid()).size()) + ", menus " +
             std::to_string(TopWindows(L"#32768", app.Pid()).size()) + ", foreground " + ForegroundText() +
             ", target got " + target->Describe());
  } else {
    const RECT go = RectIn(app.Control("BGO"), nullptr);
    // A real click on BGO rather than a message, so its input passes while recording; the memo
    // check below requires that it is not written.
    ClickAt((go.left + go.right) / 2, (go.top + go.bottom) / 2, 1);
    if (!r.Expect(app.WaitStatus(kStatusInserted, kTimeoutMs), "go ends the recording", Narrow(app.Status())))
      r.Note("boxes " + std::to_string(TopWindows(L"#32770", app.Pid()).size()) + ", menus " +
             std::to_string(TopWindows(L"#32768", app.Pid()).size()) + ", foreground " + ForegroundText());
    PumpFor(300);
    r.Expect(app.Status() == kStatusInserted && app.Text("BGO") == kCaptionGo, "no run starts",
             Narrow(app.Status()));
  }
  // The click at p gives exactly two lines before endscript; with no click the memo is unchanged.
  const std::wstring want = c.click ? L"MOUSE GO " + Widen(Pos(p)) + L"\r\nMOUSE LC\r\nendscript" : L"endscript";
  r.ExpectText(app.Text("Memo"), want, "the memo after the recording");
}

}  // namespace

void AddRecordScenarios(std::vector<Scenario>& out) {
  out.push_back({"record_and_replay", "clicks, typing, Ctrl+A, a drag recorded; checked; replayed to the same events",
                 RecordAndReplay});
  for (const RecordCase& c : kCases) out.push_back({c.name, c.what, RecordShort, &c});
}

}  // namespace dxe
