// The keyboard map the compositor gives its clients: the map of the seat's
// keyboard, sent to every client that asks the seat for a keyboard. It is
// how a client learns the layout the user types with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dx::wayland {

class Connection;

// The text of a map a wl_keyboard.keymap event hands over (the fd is
// closed); nothing for another format.
std::optional<std::string> KeymapTextOf(uint32_t format, int fd, uint32_t size);

// The seat keyboard's map as XKB text; nothing when the seat has no
// keyboard or the compositor sends no XKB map.
std::optional<std::string> ReadSeatKeymap(Connection& connection);

}  // namespace dx::wayland
