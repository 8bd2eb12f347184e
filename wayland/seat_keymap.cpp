#include "wayland/seat_keymap.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include "wayland/connection.h"

namespace dx::wayland {
namespace {

void Keymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
  *static_cast<std::optional<std::string>*>(data) = KeymapTextOf(format, fd, size);
}
void Enter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
void Leave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
void Key(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void Modifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void RepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}
constexpr wl_keyboard_listener kListener = {Keymap, Enter, Leave, Key, Modifiers, RepeatInfo};

}  // namespace

std::optional<std::string> KeymapTextOf(uint32_t format, int fd, uint32_t size) {
  std::optional<std::string> text;
  if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
    void* at = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (at != MAP_FAILED) {
      // The map ends with a NUL that is not part of the text.
      const std::string_view bytes(static_cast<const char*>(at), size);
      text = std::string(bytes.substr(0, bytes.find('\0')));
      munmap(at, size);
    }
  }
  close(fd);
  return text;
}

std::optional<std::string> ReadSeatKeymap(Connection& connection) {
  const Globals& g = connection.Global();
  if (g.seat == nullptr || (g.seat_capabilities & WL_SEAT_CAPABILITY_KEYBOARD) == 0) return std::nullopt;
  std::optional<std::string> text;
  wl_keyboard* keyboard = wl_seat_get_keyboard(g.seat);
  wl_keyboard_add_listener(keyboard, &kListener, &text);
  // The map is sent as the keyboard is made.
  connection.Roundtrip();
  if (wl_keyboard_get_version(keyboard) >= WL_KEYBOARD_RELEASE_SINCE_VERSION) {
    wl_keyboard_release(keyboard);
  } else {
    wl_keyboard_destroy(keyboard);
  }
  return text;
}

}  // namespace dx::wayland
