/*
 * Keeps a recording's inputs until the stop. Add tracks which keys are down to know the modifiers
 * held, and ends the log when the stop key is pressed with exactly its modifiers held. Either way
 * of stopping then pops the modifier presses left at the log's end. DropInterruptKey replays the
 * key states over the whole log to find a final Ctrl+C and cut it off with what follows.
 */
#include "recorder/input_log.h"

#include <array>

namespace dx {
namespace {

constexpr uint8_t kInterruptKey = 0x43;  // C, with Ctrl

// Which modifiers are down after the inputs, counted from their own downs
// and ups (a key already down when the recording began counts as up).
class HeldKeys {
 public:
  void Apply(const RecordedInput& input) {
    if (input.IsKey()) down_[input.vk] = input.kind == RecordedKind::KeyDown;
  }
  bool IsDown(uint8_t vk) const { return down_[vk]; }
  unsigned ModifierBits() const {
    unsigned bits = 0;
    for (unsigned vk = 0; vk < down_.size(); ++vk) {
      if (down_[vk]) bits |= ModifierBitOfKey(static_cast<uint8_t>(vk));
    }
    return bits;
  }

 private:
  std::array<bool, 256> down_{};
};

}  // namespace

// Each modifier bit has three codes here; any other code gives 0 and never counts as a modifier.
unsigned ModifierBitOfKey(uint8_t vk) {
  switch (vk) {
    case 0x10: case 0xA0: case 0xA1: return kModifierShift;
    case 0x11: case 0xA2: case 0xA3: return kModifierControl;
    case 0x12: case 0xA4: case 0xA5: return kModifierAlt;
    default: return 0;
  }
}

bool InputLog::Add(const RecordedInput& input) {
  if (stopped_) return false;
  // The held modifiers must equal the stop key's modifiers: with one more modifier held, the press
  // is kept as an ordinary input.
  if (input.kind == RecordedKind::KeyDown && input.vk == stop_key_.key && held_modifiers_ == stop_key_.modifiers) {
    stopped_ = true;
    DropTrailingModifiers(stop_key_.modifiers);
    return false;
  }
  inputs_.push_back(input);
  if (input.IsKey()) {
    key_down_[input.vk] = input.kind == RecordedKind::KeyDown;
    held_modifiers_ = 0;
    // Recounted from all 256 keys, so with two codes of one modifier down, releasing one of them
    // keeps the bit.
    for (unsigned vk = 0; vk < key_down_.size(); ++vk) {
      if (key_down_[vk]) held_modifiers_ |= ModifierBitOfKey(static_cast<uint8_t>(vk));
    }
  }
  return true;
}

void InputLog::StopHere() {
  if (stopped_) return;
  stopped_ = true;
  DropTrailingModifiers(stop_key_.modifiers);
}

void InputLog::DropTrailingModifiers(unsigned bits) {
  while (!inputs_.empty()) {
    const RecordedInput& last = inputs_.back();
    // Stops at the first input that is not such a press, so a modifier pressed before other inputs
    // stays in the log.
    if (last.kind != RecordedKind::KeyDown || (ModifierBitOfKey(last.vk) & bits) == 0) return;
    inputs_.pop_back();
  }
}

void InputLog::DropInterruptKey() {
  HeldKeys held;
  std::size_t cut = inputs_.size();
  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    const RecordedInput& input = inputs_[i];
    // held still reflects only the inputs before i, since Apply comes after this check.
    if (input.kind == RecordedKind::KeyDown && input.vk == kInterruptKey &&
        (held.ModifierBits() & kModifierControl) != 0) {
      cut = i;
    } else if (cut < i && !(input.kind == RecordedKind::KeyUp &&
                            (input.vk == kInterruptKey || ModifierBitOfKey(input.vk) != 0))) {
      cut = inputs_.size();  // something else came after that Ctrl+C
    }
    held.Apply(input);
  }
  // For Ctrl down, C down, C up, Ctrl up, cut is 1 and the two ups keep it; the log shrinks to the
  // Ctrl press, which DropTrailingModifiers then removes as well.
  if (cut == inputs_.size()) return;
  inputs_.resize(cut);
  DropTrailingModifiers(kModifierControl);
}

}  // namespace dx
