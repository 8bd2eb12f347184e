/*
 * Opens the compositor connection and keeps its state. A registry listener binds each wanted
 * global into Globals as the compositor announces it. Each wl_output becomes an Output whose
 * listeners fill its OutputInfo: the scale comes from wl_output, and the rectangle and name from
 * xdg-output. Open runs two round trips, so outputs announced at start are hooked to xdg-output
 * only once the manager is known, while later outputs are hooked at once in AddOutput. Flush,
 * Roundtrip and the dispatch calls drive the event queue, and any socket or protocol failure goes
 * through Lost, which hands a message to the replaceable handler and then exits.
 */
#include "wayland/connection.h"

#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "texts/dxplay_texts.h"
#include "texts/wayland_texts.h"
#include "virtual-keyboard-unstable-v1-client.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client.h"
#include "wlr-layer-shell-unstable-v1-client.h"
#include "wlr-screencopy-unstable-v1-client.h"
#include "wlr-virtual-pointer-unstable-v1-client.h"
#include "xdg-output-unstable-v1-client.h"

namespace dx::wayland {
namespace {

namespace t = wayland_texts;

// Exit status for a lost compositor, used by the default handler and as the fallback after any
// handler returns.
constexpr int kExitNoDisplay = 3;

// Prints the program name and message to stderr and leaves with _Exit, which skips atexit handlers
// and static destructors, so no destructor runs against a connection that is gone.
void DefaultLost(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", dxplay_texts::kProgramName.data(), message.c_str());
  std::_Exit(kExitNoDisplay);
}

// Current lost handler; SetCompositorLostHandler replaces it, and null there restores DefaultLost.
void (*g_lost)(const std::string&) = DefaultLost;

// EPROTO means the compositor ended the connection with a protocol error, so the message names the
// offending interface ("?" when libwayland reports none) and the error code; any other errno gives
// the generic lost message.
[[noreturn]] void Lost(wl_display* display) {
  std::string message(t::kCompositorLostMessage);
  if (wl_display_get_error(display) == EPROTO) {
    const wl_interface* interface = nullptr;
    uint32_t id = 0;
    const uint32_t code = wl_display_get_protocol_error(display, &interface, &id);
    message = t::ProtocolErrorMessage(interface != nullptr ? interface->name : "?", code);
  }
  g_lost(message);
  std::_Exit(kExitNoDisplay);  // a handler that returns still ends the process
}

// Binds at the lower of the advertised and the wanted version: offered 5 and wanted 3 binds
// version 3, so no request or event newer than this code knows is used, and it never asks for more
// than is offered.
template <typename T>
T* Bind(wl_registry* registry, uint32_t name, const wl_interface* interface, uint32_t offered, uint32_t wanted) {
  return static_cast<T*>(wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

// Registry callbacks get the Connection as user data, set in Open, and forward to its members.
void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
  static_cast<Connection*>(data)->AddGlobal(registry, name, interface, version);
}

void OnGlobalRemove(void* data, wl_registry*, uint32_t name) { static_cast<Connection*>(data)->RemoveGlobal(name); }

constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

// Stores the capability bitmask; Overlay::FollowSeat reads it after each dispatch to add or
// release its pointer and keyboard.
void SeatCapabilities(void* data, wl_seat*, uint32_t capabilities) {
  static_cast<Globals*>(data)->seat_capabilities = capabilities;
}
void SeatName(void*, wl_seat*, const char*) {}
constexpr wl_seat_listener kSeatListener = {SeatCapabilities, SeatName};

// wl_output: only the integer scale is read; positions and sizes come
// from xdg-output, which gives them in logical pixels.
void OutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
                    int32_t) {}
void OutputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void OutputDone(void*, wl_output*) {}
// Only the integer scale is kept; the listener data is the Output the event belongs to.
void OutputScale(void* data, wl_output*, int32_t factor) { static_cast<Output*>(data)->info.scale = factor; }
#ifdef WL_OUTPUT_NAME_SINCE_VERSION
// Headers that know the wl_output name and description events need these slots filled, although
// binding at most version 2 means they are not sent.
void OutputName(void*, wl_output*, const char*) {}
void OutputDescription(void*, wl_output*, const char*) {}
constexpr wl_output_listener kOutputListener = {OutputGeometry, OutputMode,  OutputDone,
                                                OutputScale,    OutputName,  OutputDescription};
#else
constexpr wl_output_listener kOutputListener = {OutputGeometry, OutputMode, OutputDone, OutputScale};
#endif

// Logical position in the compositor's layout; with XdgSize it gives the rectangle Outputs()
// reports.
void XdgPosition(void* data, zxdg_output_v1*, int32_t x, int32_t y) {
  auto& info = static_cast<Output*>(data)->info;
  info.x = x;
  info.y = y;
}
// A zero width or height here, or no size event at all, keeps the output out of Outputs().
void XdgSize(void* data, zxdg_output_v1*, int32_t width, int32_t height) {
  auto& info = static_cast<Output*>(data)->info;
  info.width = width;
  info.height = height;
}
void XdgDone(void*, zxdg_output_v1*) {}
// The name is copied into info.name, which OutputNamed matches against.
void XdgName(void* data, zxdg_output_v1*, const char* name) { static_cast<Output*>(data)->info.name = name; }
void XdgDescription(void*, zxdg_output_v1*, const char*) {}
constexpr zxdg_output_v1_listener kXdgOutputListener = {XdgPosition, XdgSize, XdgDone, XdgName, XdgDescription};

}  // namespace

// Null restores the default, so Lost always has a handler to call.
void SetCompositorLostHandler(void (*handler)(const std::string& message)) {
  g_lost = handler != nullptr ? handler : DefaultLost;
}

// libwayland connects to the socket itself; the variable is read only to name the socket in the
// error, and wayland-0 is the name shown when it is unset.
std::unique_ptr<Connection> Connection::Open(std::string& error) {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    error = t::NoCompositorMessage(name != nullptr ? name : "wayland-0");
    return nullptr;
  }
  std::unique_ptr<Connection> connection(new Connection(display));
  connection->registry_ = wl_display_get_registry(display);
  // The listener data is the Connection itself, so it must stay at this heap address for the
  // registry's life, which the unique_ptr guarantees.
  wl_registry_add_listener(connection->registry_, &kRegistryListener, connection.get());
  // The first round trip lists the globals, the second their outputs' details.
  connection->Roundtrip();
  // By now the xdg-output manager is known if it is offered, even when it was announced after some
  // outputs. Each start-up output is hooked here, and listening_ then lets AddOutput hook later
  // outputs directly.
  for (auto& output : connection->outputs_) connection->ListenToOutput(*output);
  connection->listening_ = true;
  // Receives the position, size and name events requested just above, so Outputs() is complete
  // when Open returns.
  connection->Roundtrip();
  return connection;
}

// Destroys every proxy before disconnecting; the flush sends the destroy requests still queued.
Connection::~Connection() {
  for (auto& o : outputs_) {
    if (o->xdg_output != nullptr) zxdg_output_v1_destroy(o->xdg_output);
    wl_output_destroy(o->output);
  }
  if (toplevel_manager_ != nullptr) zwlr_foreign_toplevel_manager_v1_destroy(toplevel_manager_);
  if (globals_.screencopy_manager != nullptr) zwlr_screencopy_manager_v1_destroy(globals_.screencopy_manager);
  if (globals_.layer_shell != nullptr) {
    // Its destroy request came with version 3.
    if (zwlr_layer_shell_v1_get_version(globals_.layer_shell) >= ZWLR_LAYER_SHELL_V1_DESTROY_SINCE_VERSION) {
      zwlr_layer_shell_v1_destroy(globals_.layer_shell);
    } else {
      // Older versions have no destroy request, so only the client-side proxy is freed.
      wl_proxy_destroy(reinterpret_cast<wl_proxy*>(globals_.layer_shell));
    }
  }
  if (globals_.compositor != nullptr) wl_compositor_destroy(globals_.compositor);
  if (globals_.keyboard_manager != nullptr) zwp_virtual_keyboard_manager_v1_destroy(globals_.keyboard_manager);
  if (globals_.pointer_manager != nullptr) zwlr_virtual_pointer_manager_v1_destroy(globals_.pointer_manager);
  if (globals_.xdg_output_manager != nullptr) zxdg_output_manager_v1_destroy(globals_.xdg_output_manager);
  if (globals_.shm != nullptr) wl_shm_destroy(globals_.shm);
  if (globals_.seat != nullptr) wl_seat_destroy(globals_.seat);
  if (registry_ != nullptr) wl_registry_destroy(registry_);
  wl_display_flush(display_);
  wl_display_disconnect(display_);
}

// Each known interface is bound as it is announced, and seat and outputs also get listeners. Only
// the first seat announced is kept, and unknown interfaces are ignored.
void Connection::AddGlobal(wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
  const std::string_view i = interface;
  Globals& g = globals_;
  if (i == wl_seat_interface.name && g.seat == nullptr) {
    // Version 3: a keyboard asked for its map can be released.
    g.seat = Bind<wl_seat>(registry, name, &wl_seat_interface, version, 3);
    wl_seat_add_listener(g.seat, &kSeatListener, &globals_);
  } else if (i == wl_shm_interface.name) {
    g.shm = Bind<wl_shm>(registry, name, &wl_shm_interface, version, 1);
  } else if (i == wl_output_interface.name) {
    AddOutput(registry, name, version);
  } else if (i == zxdg_output_manager_v1_interface.name) {
    g.xdg_output_manager = Bind<zxdg_output_manager_v1>(registry, name, &zxdg_output_manager_v1_interface, version, 3);
  } else if (i == zwlr_virtual_pointer_manager_v1_interface.name) {
    g.pointer_manager =
        Bind<zwlr_virtual_pointer_manager_v1>(registry, name, &zwlr_virtual_pointer_manager_v1_interface, version, 1);
  } else if (i == zwp_virtual_keyboard_manager_v1_interface.name) {
    g.keyboard_manager =
        Bind<zwp_virtual_keyboard_manager_v1>(registry, name, &zwp_virtual_keyboard_manager_v1_interface, version, 1);
  } else if (i == zwlr_screencopy_manager_v1_interface.name) {
    // Records the version actually bound, at most 3, because ProbeCompositor requires 3: an offer
    // of version 2 records 2, and screencopy is then reported missing.
    g.screencopy_version = std::min<uint32_t>(version, 3);
    g.screencopy_manager =
        Bind<zwlr_screencopy_manager_v1>(registry, name, &zwlr_screencopy_manager_v1_interface, version, 3);
  } else if (i == wl_compositor_interface.name) {
    g.compositor = Bind<wl_compositor>(registry, name, &wl_compositor_interface, version, 4);
  } else if (i == zwlr_layer_shell_v1_interface.name) {
    g.layer_shell = Bind<zwlr_layer_shell_v1>(registry, name, &zwlr_layer_shell_v1_interface, version, 3);
  } else if (i == zwlr_foreign_toplevel_manager_v1_interface.name) {
    // Bound when windows are asked for: once bound, the compositor creates
    // an object for every window.
    toplevel_global_ = name;
    // Only the name and version are kept; ToplevelManager binds on demand, and both it and
    // OffersToplevels treat a name of 0 as none announced.
    toplevel_version_ = version;
  }
}

// Each Output has its own heap block, so the pointer its listeners hold stays valid as outputs_
// grows or shrinks.
void Connection::AddOutput(wl_registry* registry, uint32_t name, uint32_t version) {
  auto output = std::make_unique<Output>();
  output->global_name = name;
  output->output = Bind<wl_output>(registry, name, &wl_output_interface, version, 2);
  wl_output_add_listener(output->output, &kOutputListener, output.get());
  // An output announced after the start gets its xdg-output at once.
  if (listening_) ListenToOutput(*output);
  outputs_.push_back(std::move(output));
}

void Connection::ListenToOutput(Output& output) {
  // Without an xdg-output manager the output gets no rectangle or name and Outputs() skips it. An
  // output already hooked is left alone, so a repeat call is harmless.
  if (globals_.xdg_output_manager == nullptr || output.xdg_output != nullptr) return;
  output.xdg_output = zxdg_output_manager_v1_get_xdg_output(globals_.xdg_output_manager, output.output);
  zxdg_output_v1_add_listener(output.xdg_output, &kXdgOutputListener, &output);
}

// Only outputs are removed here; a removed global of any other kind is ignored. The output's
// proxies are destroyed before its Output is freed.
void Connection::RemoveGlobal(uint32_t name) {
  const auto it = std::find_if(outputs_.begin(), outputs_.end(), [name](const auto& o) { return o->global_name == name; });
  if (it == outputs_.end()) return;
  if ((*it)->xdg_output != nullptr) zxdg_output_v1_destroy((*it)->xdg_output);
  wl_output_destroy((*it)->output);
  outputs_.erase(it);
}

// The first call binds from the stored global at most version 3, and later calls return the same
// proxy. With no global announced it stays null.
zwlr_foreign_toplevel_manager_v1* Connection::ToplevelManager() {
  if (toplevel_manager_ == nullptr && toplevel_global_ != 0) {
    toplevel_manager_ = Bind<zwlr_foreign_toplevel_manager_v1>(
        registry_, toplevel_global_, &zwlr_foreign_toplevel_manager_v1_interface, toplevel_version_, 3);
  }
  return toplevel_manager_;
}

// Returns copies of only those outputs whose xdg-output size has arrived with both sides positive.
std::vector<OutputInfo> Connection::Outputs() const {
  std::vector<OutputInfo> infos;
  for (const auto& o : outputs_) {
    if (o->info.width > 0 && o->info.height > 0) infos.push_back(o->info);
  }
  return infos;
}

// First output whose xdg-output name matches; null when none does, including before names have
// arrived.
const Output* Connection::OutputNamed(const std::string& name) const {
  for (const auto& o : outputs_) {
    if (o->info.name == name) return o.get();
  }
  return nullptr;
}

// wl_display_flush fails with EAGAIN when the socket buffer is full. It then waits without timeout
// for POLLOUT and retries. Any other flush error, or a poll failure other than an interrupt,
// counts as a lost compositor.
void Connection::Flush() {
  while (wl_display_flush(display_) < 0) {
    if (errno != EAGAIN) Lost(display_);
    pollfd fd{wl_display_get_fd(display_), POLLOUT, 0};
    if (poll(&fd, 1, -1) < 0 && errno != EINTR) Lost(display_);
  }
}

// Flushing first sends the sync request and everything before it even when the socket was full.
void Connection::Roundtrip() {
  Flush();
  if (wl_display_roundtrip(display_) < 0) Lost(display_);
}

// Follows libwayland's prepare_read rule: queued events are dispatched until prepare_read
// succeeds, then after the flush the display fd, and wake_fd if not negative, is polled. A
// readable, hung-up or failed display fd leads to read_events; otherwise, on a timeout, wake fd or
// poll error, the read must be cancelled. Queued events are dispatched either way.
void Connection::Dispatch(uint64_t wait_ms, int wake_fd) {
  while (wl_display_prepare_read(display_) != 0) {
    if (wl_display_dispatch_pending(display_) < 0) Lost(display_);
  }
  Flush();
  pollfd fds[] = {{wl_display_get_fd(display_), POLLIN, 0}, {wake_fd, POLLIN, 0}};
  // poll takes an int timeout, so wait_ms is clamped to INT_MAX: UINT64_MAX becomes about 24.8
  // days rather than a negative value, which poll would take as no timeout.
  const int ready = poll(fds, wake_fd >= 0 ? 2 : 1, static_cast<int>(std::min<uint64_t>(wait_ms, INT_MAX)));
  if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
    if (wl_display_read_events(display_) < 0) Lost(display_);
  } else {
    wl_display_cancel_read(display_);
  }
  if (wl_display_dispatch_pending(display_) < 0) Lost(display_);
}

// Blocks until at least one event is handled; DispatchUntil loops on it.
void Connection::DispatchBlocking() {
  Flush();
  if (wl_display_dispatch(display_) < 0) Lost(display_);
}

// Opens a separate connection only to read what was announced, and it closes when this returns.
// The keyboard also needs a seat, and screencopy needs shm and a bound version of at least 3.
Offer ProbeCompositor(std::string& error) {
  Offer offer;
  const auto connection = Connection::Open(error);
  if (!connection) return offer;
  const Globals& g = connection->Global();
  offer.connected = true;
  offer.pointer = g.pointer_manager != nullptr;
  offer.keyboard = g.keyboard_manager != nullptr && g.seat != nullptr;
  offer.screencopy = g.screencopy_manager != nullptr && g.shm != nullptr && g.screencopy_version >= 3;
  offer.toplevels = connection->OffersToplevels();
  offer.xdg_output = g.xdg_output_manager != nullptr;
  return offer;
}

}  // namespace dx::wayland
