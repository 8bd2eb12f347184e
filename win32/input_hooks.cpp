#include "win32/input_hooks.h"

#include <atomic>

#include "keylayout/layout_assignment.h"

namespace dx::win {
namespace {

// The hook procedures get no context: the one running set of hooks.
std::atomic<InputHooks*> g_hooks{nullptr};

// A hook thread that does not report within this has failed to start.
constexpr DWORD kStartWaitMs = 5000;

}  // namespace

int64_t HookClock::Milliseconds(DWORD time) {
  if (last_) elapsed_ += static_cast<int32_t>(time - *last_);
  last_ = time;
  return elapsed_;
}

std::optional<RecordedInput> RecordedInputOf(const HookedEvent& event, HookClock& clock) {
  RecordedInput input;
  switch (event.message) {
    case WM_LBUTTONDOWN: input.kind = RecordedKind::ButtonDown; input.button = RecordedButton::Left; break;
    case WM_LBUTTONUP: input.kind = RecordedKind::ButtonUp; input.button = RecordedButton::Left; break;
    case WM_RBUTTONDOWN: input.kind = RecordedKind::ButtonDown; input.button = RecordedButton::Right; break;
    case WM_RBUTTONUP: input.kind = RecordedKind::ButtonUp; input.button = RecordedButton::Right; break;
    case WM_MBUTTONDOWN: input.kind = RecordedKind::ButtonDown; input.button = RecordedButton::Middle; break;
    case WM_MBUTTONUP: input.kind = RecordedKind::ButtonUp; input.button = RecordedButton::Middle; break;
    case WM_KEYDOWN: case WM_SYSKEYDOWN: input.kind = RecordedKind::KeyDown; break;
    case WM_KEYUP: case WM_SYSKEYUP: input.kind = RecordedKind::KeyUp; break;
    default: return std::nullopt;
  }
  input.time_ms = clock.Milliseconds(event.time);
  if (input.IsKey()) {
    if (event.vk == 0 || event.vk > 0xFF) return std::nullopt;
    input.vk = keylayout::SlotCode(static_cast<uint8_t>(event.vk));
  } else {
    // Screen pixels are counted from the primary monitor's top-left already.
    input.at = {event.point.x, event.point.y};
  }
  return input;
}

namespace {

// The left and right keys of each modifier, with the modifier's bit.
struct ModifierKey {
  DWORD vk;
  unsigned side;
  unsigned modifier;
};
constexpr ModifierKey kModifierKeys[] = {
    {VK_LCONTROL, 0x01, kModifierControl}, {VK_RCONTROL, 0x02, kModifierControl},
    {VK_LMENU, 0x04, kModifierAlt},        {VK_RMENU, 0x08, kModifierAlt},
    {VK_LSHIFT, 0x10, kModifierShift},     {VK_RSHIFT, 0x20, kModifierShift},
};

}  // namespace

void HeldModifiers::ReadCurrent() {
  sides_ = 0;
  for (const ModifierKey& key : kModifierKeys) {
    if (GetAsyncKeyState(static_cast<int>(key.vk)) & 0x8000) sides_ |= key.side;
  }
}

bool HeldModifiers::Follow(DWORD vk, bool down) {
  // Injected input may name a modifier without its side.
  const DWORD left = vk == VK_CONTROL ? VK_LCONTROL : vk == VK_MENU ? VK_LMENU : vk == VK_SHIFT ? VK_LSHIFT : vk;
  for (const ModifierKey& key : kModifierKeys) {
    if (key.vk != left) continue;
    sides_ = down ? (sides_ | key.side) : (sides_ & ~key.side);
    return true;
  }
  return false;
}

unsigned HeldModifiers::Modifiers() const {
  unsigned modifiers = 0;
  for (const ModifierKey& key : kModifierKeys) {
    if (sides_ & key.side) modifiers |= key.modifier;
  }
  return modifiers;
}

bool InputHooks::Start(const StopAnnouncement& stop) {
  if (thread_ || g_hooks.load() != nullptr) return false;
  ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!ready_) return false;
  g_hooks = this;
  installed_ = false;
  stop_ = stop;
  thread_ = CreateThread(nullptr, 0, &InputHooks::ThreadMain, this, 0, &threadId_);
  const bool reported = thread_ && WaitForSingleObject(ready_, kStartWaitMs) == WAIT_OBJECT_0;
  CloseHandle(ready_);
  ready_ = nullptr;
  if (!reported || !installed_) {
    Stop();
    return false;
  }
  return true;
}

void InputHooks::Stop() {
  if (thread_) {
    // The thread's loop ends at WM_QUIT and removes the hooks on its way out.
    while (!PostThreadMessageW(threadId_, WM_QUIT, 0, 0) && WaitForSingleObject(thread_, 10) == WAIT_TIMEOUT) {
    }
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    thread_ = nullptr;
  }
  InputHooks* self = this;
  g_hooks.compare_exchange_strong(self, nullptr);
}

std::vector<HookedEvent> InputHooks::Take() {
  std::vector<HookedEvent> taken;
  AcquireSRWLockExclusive(&lock_);
  taken.swap(events_);
  ReleaseSRWLockExclusive(&lock_);
  return taken;
}

// The stop combination is exactly its modifiers and its key, as for the
// system's hot keys; the window hears of it by a posted message, so the
// hook does not wait for the window.
void InputHooks::WatchForStop(DWORD vk, bool down) {
  if (held_.Follow(vk, down) || !down || vk != stop_.stop.key) return;
  if (held_.Modifiers() == stop_.stop.modifiers && stop_.window) PostMessageW(stop_.window, stop_.message, 0, 0);
}

void InputHooks::Push(const HookedEvent& event) {
  AcquireSRWLockExclusive(&lock_);
  events_.push_back(event);
  ReleaseSRWLockExclusive(&lock_);
}

DWORD WINAPI InputHooks::ThreadMain(void* param) {
  auto* self = static_cast<InputHooks*>(param);
  // A message queue first, so that the WM_QUIT of Stop finds it.
  MSG message;
  PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  self->held_.ReadCurrent();
  HINSTANCE module = GetModuleHandleW(nullptr);
  HHOOK mouse = SetWindowsHookExW(WH_MOUSE_LL, &InputHooks::MouseProc, module, 0);
  HHOOK keyboard = SetWindowsHookExW(WH_KEYBOARD_LL, &InputHooks::KeyboardProc, module, 0);
  self->installed_ = mouse && keyboard;
  SetEvent(self->ready_);
  if (self->installed_) {
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  }
  if (mouse) UnhookWindowsHookEx(mouse);
  if (keyboard) UnhookWindowsHookEx(keyboard);
  return 0;
}

LRESULT CALLBACK InputHooks::MouseProc(int code, WPARAM wParam, LPARAM lParam) {
  // Moves are not kept: only where a button went down or up matters.
  if (code == HC_ACTION && wParam != WM_MOUSEMOVE) {
    if (InputHooks* hooks = g_hooks.load()) {
      const auto& data = *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
      hooks->Push({static_cast<UINT>(wParam), data.time, data.pt, 0});
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK InputHooks::KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    if (InputHooks* hooks = g_hooks.load()) {
      const auto& data = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
      hooks->Push({static_cast<UINT>(wParam), data.time, {}, data.vkCode});
      hooks->WatchForStop(data.vkCode, (data.flags & LLKHF_UP) == 0);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace dx::win
