// The user's buttons and keys on the whole desktop, seen through low-level
// mouse and keyboard hooks. The hooks live on a thread of their own with its
// own message loop, so that a busy window never delays them (the system
// drops a hook that answers late); each hook only copies its event into a
// guarded queue and passes it on at once.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "recorder/recorded_input.h"
#include "texts/key_combination.h"

namespace dx::win {

// One event as a hook saw it: its message, the system's time stamp, and the
// point (buttons, in screen pixels) or the virtual-key code (keys).
struct HookedEvent {
  UINT message = 0;
  DWORD time = 0;
  POINT point{};
  DWORD vk = 0;
};

// The recorder's view of a hooked event, its time counted on by `clock`
// past the 32-bit wrap; nothing for events a script has no line for (the
// wheel, further buttons). Shift, Ctrl and Alt of either side get their
// generic codes, as a key slot stores them.
class HookClock {
 public:
  int64_t Milliseconds(DWORD time);

 private:
  std::optional<DWORD> last_;
  int64_t elapsed_ = 0;
};
std::optional<RecordedInput> RecordedInputOf(const HookedEvent& event, HookClock& clock);

// Where the keyboard hook announces the stop combination: the hook sees a
// key before the system's hot-key processing does, so the stop reaches the
// window even when the system's hot-key message comes late or not at all.
struct StopAnnouncement {
  KeyCombination stop;
  HWND window = nullptr;
  UINT message = 0;
};

// Which of Ctrl, Alt and Shift (either side) are down, as the keyboard hook
// sees them go down and up, in the bits of KeyCombination::modifiers.
class HeldModifiers {
 public:
  // Starts from the keys down now, so that a modifier held across the
  // start of a recording counts.
  void ReadCurrent();
  // Follows a key event; false when the key is no modifier.
  bool Follow(DWORD vk, bool down);
  unsigned Modifiers() const;

 private:
  unsigned sides_ = 0;  // one bit per left and right modifier key
};

class InputHooks {
 public:
  InputHooks() = default;
  ~InputHooks() { Stop(); }
  InputHooks(const InputHooks&) = delete;
  InputHooks& operator=(const InputHooks&) = delete;

  // Starts the hook thread and waits until both hooks are in place; false
  // (and nothing running) when either cannot be installed. One set of hooks
  // at a time in the process. A press of `stop` is posted as its message.
  bool Start(const StopAnnouncement& stop);
  // Removes the hooks and ends their thread; the events seen stay to Take.
  void Stop();
  bool Running() const { return thread_ != nullptr; }
  // The events seen so far, oldest first; they are handed out once.
  std::vector<HookedEvent> Take();

 private:
  static DWORD WINAPI ThreadMain(void* self);
  static LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam);
  void Push(const HookedEvent& event);
  void WatchForStop(DWORD vk, bool down);

  HANDLE thread_ = nullptr;
  DWORD threadId_ = 0;
  HANDLE ready_ = nullptr;
  bool installed_ = false;
  StopAnnouncement stop_;
  HeldModifiers held_;  // touched by the hook thread only
  SRWLOCK lock_ = SRWLOCK_INIT;
  std::vector<HookedEvent> events_;
};

}  // namespace dx::win
