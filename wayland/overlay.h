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

  // Called by the listeners.
  void PointerEntered(const wl_surface* surface);  // null: it left
  void PointerAt(double x, double y);              // surface-local
  void Button(bool pressed);
  void Key(uint32_t evdev_code, bool pressed);

 private:
  void FollowSeat();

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
};

}  // namespace dx::wayland
