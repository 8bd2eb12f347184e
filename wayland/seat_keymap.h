// The keyboard map the compositor gives its clients: the map of the seat's
// keyboard, sent to every client that asks the seat for a keyboard. It is
// how a client learns the layout the user types with.
#pragma once

#include <optional>
#include <string>

namespace dx::wayland {

class Connection;

// The seat keyboard's map as XKB text; nothing when the seat has no
// keyboard or the compositor sends no XKB map.
std::optional<std::string> ReadSeatKeymap(Connection& connection);

}  // namespace dx::wayland
