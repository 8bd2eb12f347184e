// The bell of a host without one of its own (the Wayland and portal
// players): the terminal's, when dxplay's errors go to one.
#pragma once

#include <unistd.h>

namespace dx {

inline void RingTerminalBell() {
  if (isatty(STDERR_FILENO)) {
    [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, "\a", 1);
  }
}

}  // namespace dx
