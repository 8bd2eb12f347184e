// The active keyboard layout of a run, read again only once the server has
// said that it may have changed: the group or the locked modifiers, the
// keyboard map, its names or the rules names on the root window. Reading it
// costs two round trips, and a run sends many KEY lines between switches.
#pragma once

#include <optional>

#include "x11/keyboard_map.h"

using Display = struct _XDisplay;
using XEvent = union _XEvent;

namespace dx::x11 {

class LayoutWatch {
 public:
  // Asks the server for the events that say the layout changed.
  explicit LayoutWatch(Display* display);

  // An event the connection delivered to someone else first: true when it
  // was one of the watch's (whoever reads events passes each on here).
  bool Notice(const XEvent& event);

  // The layout now. The events that have already arrived are looked at
  // first, reading what the connection holds without a round trip; the
  // layout is read again only when one of them said it changed.
  const ActiveLayout& Current();

 private:
  bool IsLayoutEvent(const XEvent& event) const;
  void TakeArrivedEvents();

  Display* display_;
  int xkb_event_base_ = -1;  // -1: no XKB events, so the layout is read every time
  unsigned long rules_names_ = 0;
  std::optional<ActiveLayout> layout_;
  bool stale_ = true;
};

}  // namespace dx::x11
