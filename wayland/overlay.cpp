/*
 * Shows a dimmed full-screen layer surface on every output and waits for a click or a key press on
 * it. The constructor makes one OverlaySheet per output and commits it empty; each configure
 * answer then creates and attaches a shared-memory buffer. Seat callbacks feed Overlay's pointer
 * and keyboard state, and Wait dispatches the connection until the chosen result is in and every
 * button and key is up, re-checking the seat after each dispatch. The destructor releases the
 * devices and surfaces and round-trips so the compositor has removed them before it returns.
 */
#include "wayland/overlay.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cmath>
#include <string>

#include <xkbcommon/xkbcommon.h>

#include "wayland/connection.h"
#include "wayland/seat_keymap.h"
#include "wlr-layer-shell-unstable-v1-client.h"

namespace dx::wayland {

// One output's sheet: its surface, the buffer it shows, and where the
// output lies in the layout.
struct OverlaySheet {
  Overlay* overlay = nullptr;
  int64_t x = 0, y = 0;  // the output's logical origin
  wl_surface* surface = nullptr;
  zwlr_layer_surface_v1* layer = nullptr;
  // Made on the first configure with a non-zero size and reused by later configures.
  wl_buffer* buffer = nullptr;
  wl_shm* shm = nullptr;
  bool closed = false;
};

namespace {

// Linux input codes: KEY_ESC.
constexpr uint32_t kEscape = 1;
// Premultiplied ARGB: a quarter black, so the desktop shows through dimmed.
constexpr uint32_t kDim = 0x40000000;

// Fills a width by height ARGB8888 buffer with kDim in an anonymous memfd: 1920 by 1080 gives a
// 7680-byte stride and 8294400 bytes. Once the buffer exists, the protocol allows destroying the
// pool and the local mapping and fd. Null when the memfd cannot be made, sized or mapped.
wl_buffer* DimBuffer(wl_shm* shm, uint32_t width, uint32_t height) {
  const std::size_t stride = std::size_t{width} * 4, size = stride * height;
  const int fd = memfd_create("dxplay-overlay", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
    if (fd >= 0) close(fd);
    return nullptr;
  }
  void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (pixels == MAP_FAILED) {
    close(fd);
    return nullptr;
  }
  auto* p = static_cast<uint32_t*>(pixels);
  for (std::size_t i = 0; i < size / 4; ++i) p[i] = kDim;
  munmap(pixels, size);
  wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(size));
  wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, static_cast<int32_t>(width), static_cast<int32_t>(height),
                                                static_cast<int32_t>(stride), WL_SHM_FORMAT_ARGB8888);
  wl_shm_pool_destroy(pool);
  close(fd);
  return buffer;
}

// Each configure is acked before the commit. The buffer is made once, from the first configure
// with both sides set, and attached again on each later one.
void Configure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t width, uint32_t height) {
  auto& sheet = *static_cast<OverlaySheet*>(data);
  zwlr_layer_surface_v1_ack_configure(layer, serial);
  if (sheet.buffer == nullptr && width > 0 && height > 0) sheet.buffer = DimBuffer(sheet.shm, width, height);
  if (sheet.buffer != nullptr) wl_surface_attach(sheet.surface, sheet.buffer, 0, 0);
  wl_surface_commit(sheet.surface);
}
// Only marks the sheet; its objects are still destroyed in ~Overlay.
void Closed(void* data, zwlr_layer_surface_v1*) { static_cast<OverlaySheet*>(data)->closed = true; }
constexpr zwlr_layer_surface_v1_listener kLayerListener = {Configure, Closed};

// The pointer and keyboard listeners get the Overlay itself as data.
Overlay& Of(void* data) { return *static_cast<Overlay*>(data); }

// Enter both picks the sheet under the pointer and records the surface-local position.
void PointerEnter(void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t x, wl_fixed_t y) {
  Of(data).PointerEntered(surface);
  Of(data).PointerAt(wl_fixed_to_double(x), wl_fixed_to_double(y));
}
void PointerLeave(void* data, wl_pointer*, uint32_t, wl_surface*) { Of(data).PointerEntered(nullptr); }
void PointerMotion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
  Of(data).PointerAt(wl_fixed_to_double(x), wl_fixed_to_double(y));
}
// Only press or release is passed on; the button number is dropped, so any button counts.
void PointerButton(void* data, wl_pointer*, uint32_t, uint32_t, uint32_t, uint32_t state) {
  Of(data).Button(state == WL_POINTER_BUTTON_STATE_PRESSED);
}
// Scroll and frame events are unused, but every slot of the listener gets a function.
void PointerAxis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
void PointerFrame(void*, wl_pointer*) {}
void PointerAxisSource(void*, wl_pointer*, uint32_t) {}
void PointerAxisStop(void*, wl_pointer*, uint32_t, uint32_t) {}
void PointerAxisDiscrete(void*, wl_pointer*, uint32_t, int32_t) {}
void PointerAxisValue120(void*, wl_pointer*, uint32_t, int32_t) {}
constexpr wl_pointer_listener kPointerListener = {PointerEnter,      PointerLeave,      PointerMotion,
                                                  PointerButton,     PointerAxis,       PointerFrame,
                                                  PointerAxisSource, PointerAxisStop,   PointerAxisDiscrete,
                                                  PointerAxisValue120};

// KeymapTextOf reads the map from the fd; when it yields nothing, the previous map and Num Lock
// mask stay.
void KeyboardKeymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
  if (auto text = KeymapTextOf(format, fd, size)) Of(data).Keymap(std::move(*text));
}
void KeyboardEnter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
void KeyboardLeave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
void KeyboardKey(void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t key, uint32_t state) {
  Of(data).Key(key, state == WL_KEYBOARD_KEY_STATE_PRESSED);
}
// Only the locked mask is kept, so Num Lock can be read at the moment a key is pressed.
void KeyboardModifiers(void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t locked, uint32_t) {
  Of(data).LockedModifiers(locked);
}
void KeyboardRepeat(void*, wl_keyboard*, int32_t, int32_t) {}
constexpr wl_keyboard_listener kKeyboardListener = {KeyboardKeymap, KeyboardEnter,     KeyboardLeave,
                                                    KeyboardKey,    KeyboardModifiers, KeyboardRepeat};

// release exists only from the version in the constant; older proxies are freed on the client side
// alone.
void Release(wl_pointer* p) {
  if (wl_pointer_get_version(p) >= WL_POINTER_RELEASE_SINCE_VERSION) wl_pointer_release(p);
  else wl_pointer_destroy(p);
}
void Release(wl_keyboard* k) {
  if (wl_keyboard_get_version(k) >= WL_KEYBOARD_RELEASE_SINCE_VERSION) wl_keyboard_release(k);
  else wl_keyboard_destroy(k);
}

}  // namespace

// Layer shell and compositor make the sheets, shm their buffers, and the seat gives the input.
bool Overlay::Offered(const Connection& connection) {
  const Globals& g = connection.Global();
  return g.layer_shell != nullptr && g.compositor != nullptr && g.shm != nullptr && g.seat != nullptr;
}

Overlay::Overlay(Connection& connection) : connection_(connection) {
  const Globals& g = connection.Global();
  for (const auto& output : connection.OutputObjects()) {
    auto sheet = std::make_unique<OverlaySheet>();
    sheet->overlay = this;
    sheet->x = output->info.x;
    sheet->y = output->info.y;
    sheet->shm = g.shm;
    sheet->surface = wl_compositor_create_surface(g.compositor);
    // Each sheet goes on the overlay layer of its own output.
    sheet->layer = zwlr_layer_shell_v1_get_layer_surface(g.layer_shell, sheet->surface, output->output,
                                                         ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "dxplay-capture");
    zwlr_layer_surface_v1_add_listener(sheet->layer, &kLayerListener, sheet.get());
    // The whole output, not moved aside for panels' zones.
    zwlr_layer_surface_v1_set_anchor(sheet->layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP |
                                                       ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                       ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                       ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    zwlr_layer_surface_v1_set_exclusive_zone(sheet->layer, -1);
    // Value 1 asks for the keyboard focus while the sheet is shown, so key presses reach the
    // overlay.
    zwlr_layer_surface_v1_set_keyboard_interactivity(sheet->layer, 1);
    // The first commit has no buffer, which asks the compositor for a configure with the size.
    wl_surface_commit(sheet->surface);
    sheets_.push_back(std::move(sheet));
  }
  // Hooks up pointer and keyboard if the seat already has them; Wait calls this again after each
  // dispatch.
  FollowSeat();
  // The first round trip brings the sizes, whose answer attaches the
  // buffers; after the second the sheets are shown.
  connection_.Roundtrip();
  connection_.Roundtrip();
}

// Devices go first, then each layer surface before its wl_surface; the round trip makes sure the
// compositor has handled the destroys before the caller goes on.
Overlay::~Overlay() {
  if (pointer_ != nullptr) Release(pointer_);
  if (keyboard_ != nullptr) Release(keyboard_);
  for (auto& sheet : sheets_) {
    zwlr_layer_surface_v1_destroy(sheet->layer);
    wl_surface_destroy(sheet->surface);
    if (sheet->buffer != nullptr) wl_buffer_destroy(sheet->buffer);
  }
  connection_.Roundtrip();
}

// A seat gains its pointer or keyboard when a device appears (the first
// virtual one on a seat without devices): the sheets listen from then on.
void Overlay::FollowSeat() {
  const Globals& g = connection_.Global();
  if (pointer_ == nullptr && (g.seat_capabilities & WL_SEAT_CAPABILITY_POINTER) != 0) {
    pointer_ = wl_seat_get_pointer(g.seat);
    wl_pointer_add_listener(pointer_, &kPointerListener, this);
  }
  if (keyboard_ == nullptr && (g.seat_capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0) {
    keyboard_ = wl_seat_get_keyboard(g.seat);
    wl_keyboard_add_listener(keyboard_, &kKeyboardListener, this);
  }
  // A lost capability releases the device and clears its press count, since its releases will
  // never arrive and Wait would otherwise never end.
  if (pointer_ != nullptr && (g.seat_capabilities & WL_SEAT_CAPABILITY_POINTER) == 0) {
    Release(pointer_);
    pointer_ = nullptr;
    buttons_down_ = 0;
  }
  if (keyboard_ != nullptr && (g.seat_capabilities & WL_SEAT_CAPABILITY_KEYBOARD) == 0) {
    Release(keyboard_);
    keyboard_ = nullptr;
    keys_down_ = 0;
  }
}

// A null surface, as on leave, or one that is no sheet's leaves under_ null, so a press there
// records no click.
void Overlay::PointerEntered(const wl_surface* surface) {
  under_ = nullptr;
  for (const auto& sheet : sheets_) {
    if (surface != nullptr && sheet->surface == surface) under_ = sheet.get();
  }
}

void Overlay::PointerAt(double x, double y) {
  x_ = x;
  y_ = y;
}

// Every press counts toward buttons_down_ for Wait, but only the first press over a sheet, before
// a cancel and outside a key wait, sets the click. The point is the sheet's output origin plus the
// floored surface position: origin (1920, 0) and position (10.7, 5.2) give (1930, 5).
void Overlay::Button(bool pressed) {
  if (!pressed) {
    if (buttons_down_ > 0) --buttons_down_;
    return;
  }
  ++buttons_down_;
  if (want_key_ || clicked_ || cancelled_ || under_ == nullptr) return;
  clicked_ = true;
  click_ = {under_->x + static_cast<int64_t>(std::floor(x_)), under_->y + static_cast<int64_t>(std::floor(y_))};
}

// Escape cancels instead of being recorded. After a key or a cancel, and once a click is in when
// no key is wanted, presses only count toward the release wait.
void Overlay::Key(uint32_t evdev_code, bool pressed) {
  if (!pressed) {
    if (keys_down_ > 0) --keys_down_;
    return;
  }
  ++keys_down_;
  if (cancelled_ || keyed_ || (clicked_ && !want_key_)) return;
  if (evdev_code == kEscape) {
    cancelled_ = true;
    return;
  }
  keyed_ = true;
  key_ = evdev_code;
  // Num Lock is on when the map has a Num Lock bit and it is locked at this press.
  key_num_lock_ = num_lock_mask_ != 0 && (locked_mods_ & num_lock_mask_) != 0;
}

// Compiles the map only to find the Num Lock modifier's bit. A map that does not compile, lacks
// the modifier or puts it at index 32 or above leaves the mask 0, and Key then reports Num Lock
// off.
void Overlay::Keymap(std::string text) {
  keymap_text_ = std::move(text);
  num_lock_mask_ = 0;
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
  xkb_keymap* map = context != nullptr ? xkb_keymap_new_from_string(context, keymap_text_.c_str(),
                                                                     XKB_KEYMAP_FORMAT_TEXT_V1,
                                                                     XKB_KEYMAP_COMPILE_NO_FLAGS)
                                       : nullptr;
  const xkb_mod_index_t index = map != nullptr ? xkb_keymap_mod_get_index(map, XKB_MOD_NAME_NUM) : XKB_MOD_INVALID;
  if (index != XKB_MOD_INVALID && index < 32) num_lock_mask_ = 1u << index;
  xkb_keymap_unref(map);
  xkb_context_unref(context);
}

// The loop ends only when done, which is clicked_ or keyed_, holds or Escape cancelled, and every
// button and key is up. woken is checked before each dispatch, so an outside wake returns Woken
// even while a key is held. Each dispatch waits at most one second.
OverlayResult Overlay::Wait(int wake_fd, const std::function<bool()>& woken, const bool& done) {
  constexpr uint64_t kWaitMs = 1000;
  // The release too, so that it does not reach the window underneath.
  while (!((done || cancelled_) && buttons_down_ == 0 && keys_down_ == 0)) {
    if (woken()) return OverlayResult::Woken;
    connection_.Dispatch(kWaitMs, wake_fd);
    FollowSeat();
  }
  // Any end that is not a cancel gives Clicked, key waits included.
  return cancelled_ ? OverlayResult::Cancelled : OverlayResult::Clicked;
}

OverlayResult Overlay::WaitForClick(int wake_fd, const std::function<bool()>& woken, LayoutPoint& point) {
  // point is set whatever the result; it holds a click only when Clicked is returned.
  const OverlayResult result = Wait(wake_fd, woken, clicked_);
  point = click_;
  return result;
}

OverlayResult Overlay::WaitForKey(int wake_fd, const std::function<bool()>& woken, uint32_t& evdev_code,
                                  bool& num_lock) {
  // Clicks pass by: only a key ends this wait.
  want_key_ = true;
  // keyed_ is the done flag here; evdev_code and num_lock are set whatever the result.
  const OverlayResult result = Wait(wake_fd, woken, keyed_);
  evdev_code = key_;
  num_lock = key_num_lock_;
  return result;
}

}  // namespace dx::wayland
