#include "x11/layout_watch.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstring>

namespace dx::x11 {
namespace {

// The effective group, as ReadActiveLayout reads it, and the locked
// modifiers, where Num Lock lives; not the modifiers every Shift changes.
constexpr unsigned long kStateDetails = XkbGroupStateMask | XkbModifierLockMask;
// What the layout is read from: the symbols and types of the keys and the
// modifier map; not the explicit components every key whose repeat the run
// turns off changes.
constexpr unsigned long kMapDetails = XkbKeyTypesMask | XkbKeySymsMask | XkbModifierMapMask;
constexpr unsigned kKeyboardEvents = XkbNewKeyboardNotifyMask | XkbNamesNotifyMask;

// Adds `mask` to what this client already selects on the window.
void AddEventMask(Display* display, Window window, long mask) {
  XWindowAttributes attributes{};
  const long current = XGetWindowAttributes(display, window, &attributes) ? attributes.your_event_mask : 0;
  XSelectInput(display, window, current | mask);
}

Bool MatchesLayoutEvent(Display*, XEvent* event, XPointer watch) {
  return reinterpret_cast<LayoutWatch*>(watch)->Notice(*event) ? True : False;
}

}  // namespace

LayoutWatch::LayoutWatch(Display* display) : display_(display) {
  int opcode = 0, event_base = 0, error_base = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  if (!XkbQueryExtension(display, &opcode, &event_base, &error_base, &major, &minor)) return;
  if (!XkbSelectEvents(display, XkbUseCoreKbd, kKeyboardEvents, kKeyboardEvents) ||
      !XkbSelectEventDetails(display, XkbUseCoreKbd, XkbMapNotify, kMapDetails, kMapDetails) ||
      !XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, kStateDetails, kStateDetails)) {
    return;
  }
  rules_names_ = XInternAtom(display, "_XKB_RULES_NAMES", False);
  AddEventMask(display, DefaultRootWindow(display), PropertyChangeMask);
  xkb_event_base_ = event_base;
}

bool LayoutWatch::IsLayoutEvent(const XEvent& event) const {
  if (xkb_event_base_ >= 0 && event.type == xkb_event_base_) {
    XkbAnyEvent any;
    std::memcpy(&any, &event, sizeof any);
    if (any.xkb_type == XkbStateNotify) {
      // The library may have asked for more of the state for itself.
      XkbStateNotifyEvent state;
      std::memcpy(&state, &event, sizeof state);
      return (state.changed & kStateDetails) != 0;
    }
    if (any.xkb_type == XkbMapNotify) {
      XkbMapNotifyEvent map;
      std::memcpy(&map, &event, sizeof map);
      return (map.changed & kMapDetails) != 0;
    }
    return any.xkb_type == XkbNewKeyboardNotify || any.xkb_type == XkbNamesNotify;
  }
  return event.type == PropertyNotify && event.xproperty.window == DefaultRootWindow(display_) &&
         event.xproperty.atom == rules_names_;
}

bool LayoutWatch::Notice(const XEvent& event) {
  if (!IsLayoutEvent(event)) return false;
  stale_ = true;
  return true;
}

void LayoutWatch::TakeArrivedEvents() {
  XEvent event;
  // XCheckIfEvent reads what has arrived without waiting and leaves every
  // other event queued for the run's own event loop.
  while (XCheckIfEvent(display_, &event, MatchesLayoutEvent, reinterpret_cast<XPointer>(this))) {
  }
}

const ActiveLayout& LayoutWatch::Current() {
  if (xkb_event_base_ < 0) {
    stale_ = true;
  } else {
    TakeArrivedEvents();
  }
  if (stale_ || !layout_) {
    stale_ = false;
    layout_ = ReadActiveLayout(display_);
  }
  return *layout_;
}

}  // namespace dx::x11
