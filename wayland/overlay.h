// The click of a capture on a wlroots compositor: a dim layer-shell
// surface on the overlay layer of every output, above every window, with
// the keyboard to itself, takes the user's next click (and its release, so
// that neither reaches the window underneath) or Escape. Its position is
// in the layout's logical pixels: the output's logical origin plus the
// surface-local point, which is logical on a scaled output too.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct wl_keyboard;
struct wl_pointer;
struct wl_surface;

namespace dx::wayland {

class Connection;
struct OverlaySheet;

struct LayoutPoint {
  int64_t x = 0;
  int64_t y = 0;
};

enum class OverlayResult { Clicked, Cancelled, Woken };

class Overlay {
 public:
  // The compositor must offer the layer shell, wl_compositor and wl_shm.
  static bool Offered(const Connection& connection);
  // Returns once the sheets are shown.
  explicit Overlay(Connection& connection);
  // Takes the sheets down and waits until the compositor has.
  ~Overlay();
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;

  // Waits for a click (Clicked, `point` set), Escape (Cancelled) or until
  // `woken` holds after `wake_fd` became readable (Woken).
  OverlayResult WaitForClick(int wake_fd, const std::function<bool()>& woken, LayoutPoint& point);
  // The same for the first key pressed (Clicked: `evdev_code` set, with
  // whether Num Lock was on); Escape as that key cancels.
  OverlayResult WaitForKey(int wake_fd, const std::function<bool()>& woken, uint32_t& evdev_code, bool& num_lock);
  // The map of the keyboard that reached the sheets, as XKB text.
  const std::string& KeymapText() const { return keymap_text_; }

  // Called by the listeners.
  void PointerEntered(const wl_surface* surface);  // null: it left
  void PointerAt(double x, double y);              // surface-local
  void Button(bool pressed);
  void Key(uint32_t evdev_code, bool pressed);
  void Keymap(std::string text);
  void LockedModifiers(uint32_t locked) { locked_mods_ = locked; }

 private:
  void FollowSeat();
  OverlayResult Wait(int wake_fd, const std::function<bool()>& woken, const bool& done);

  Connection& connection_;
  std::vector<std::unique_ptr<OverlaySheet>> sheets_;
  wl_pointer* pointer_ = nullptr;
  wl_keyboard* keyboard_ = nullptr;
  const OverlaySheet* under_ = nullptr;
  double x_ = 0, y_ = 0;
  int buttons_down_ = 0;
  int keys_down_ = 0;
  bool clicked_ = false;
  bool cancelled_ = false;
  LayoutPoint click_;
  bool want_key_ = false;
  bool keyed_ = false;
  uint32_t key_ = 0;
  bool key_num_lock_ = false;
  std::string keymap_text_;
  uint32_t num_lock_mask_ = 0;
  uint32_t locked_mods_ = 0;
};

}  // namespace dx::wayland
