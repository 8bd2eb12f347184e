/*
 * Drives the desktop portal over a private session-bus connection: it checks the portal exists,
 * sets up a RemoteDesktop session with one screen-cast monitor, hands out the PipeWire fd and
 * sends input as asynchronous calls. Each request listens for its Response signal on a path built
 * from the connection's unique name and a token, then pumps the default main context until the
 * answer, a deadline, the end of the bus or session, or a readable wake fd. Calls, shared with the
 * callbacks, counts input calls in flight and keeps the first reason the session ended.
 */
#include "portal/portal_session.h"

#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <vector>

#include "texts/portal_texts.h"

namespace dx::portal {
namespace {

namespace t = portal_texts;

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kRemoteDesktop = "org.freedesktop.portal.RemoteDesktop";
constexpr const char* kScreenCast = "org.freedesktop.portal.ScreenCast";
constexpr const char* kSessionInterface = "org.freedesktop.portal.Session";

// A method call's answer, and a step without a person in it.
constexpr int kCallTimeoutMs = 10000;
// Start shows the permission dialog: a person reads it first.
constexpr int kDialogTimeoutMs = 120000;
// The answers to the input calls still in flight at the end.
constexpr int kDrainTimeoutMs = 2000;

constexpr uint32_t kKeyboard = 1, kPointer = 2;
constexpr uint32_t kMonitor = 1;
constexpr uint32_t kCursorHidden = 1;

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string TakeMessage(GError* e) {
  // Takes ownership of the error: a null error gives an empty message, and a non-null one is freed
  // here.
  std::string m = e != nullptr ? e->message : "";
  if (e != nullptr) g_error_free(e);
  return m;
}

GVariant* Options(std::initializer_list<std::pair<const char*, GVariant*>> entries) {
  GVariantBuilder b;
  g_variant_builder_init(&b, G_VARIANT_TYPE_VARDICT);
  for (const auto& [key, value] : entries) g_variant_builder_add(&b, "{sv}", key, value);
  // The dictionary is floating, so the enclosing g_variant_new with "@a{sv}" takes it over.
  return g_variant_builder_end(&b);
}

bool Readable(int fd) {
  if (fd < 0) return false;
  pollfd p{fd, POLLIN, 0};
  // A zero timeout makes this a check, not a wait; a negative fd, meaning none was given, is never
  // readable.
  return poll(&p, 1, 0) > 0;
}

}  // namespace

struct PortalSession::Calls {
  int in_flight = 0;
  std::string ended;
};

struct PortalSession::Answer {
  bool arrived = false;
  // Start reads 0 as granted and 1 as cancelled, and takes any other code as refused.
  uint32_t response = 2;
  GVariant* results = nullptr;
  // g_variant_get with "@a{sv}" hands out an owned reference, dropped here.
  ~Answer() {
    if (results != nullptr) g_variant_unref(results);
  }
};

std::unique_ptr<PortalSession> PortalSession::Connect(std::string& error) {
  GError* e = nullptr;
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &e);
  if (address == nullptr) {
    error = t::NoSessionBusMessage(TakeMessage(e));
    return nullptr;
  }
  // A connection of its own: the shared one ends the process when the bus goes.
  const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                       G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
  GDBusConnection* bus = g_dbus_connection_new_for_address_sync(address, flags, nullptr, nullptr, &e);
  g_free(address);
  if (bus == nullptr) {
    error = t::NoSessionBusMessage(TakeMessage(e));
    return nullptr;
  }
  return std::unique_ptr<PortalSession>(new PortalSession(bus));
}

PortalSession::PortalSession(GDBusConnection* bus) : bus_(bus), calls_(std::make_shared<Calls>()) {
  // Losing the bus must not end the process. The handler records kBusLostMessage only when no
  // earlier reason is stored, and it is disconnected in the destructor.
  g_dbus_connection_set_exit_on_close(bus_, FALSE);
  g_signal_connect(bus_, "closed", G_CALLBACK(+[](GDBusConnection*, gboolean, GError*, gpointer data) {
                     auto* calls = static_cast<Calls*>(data);
                     if (calls->ended.empty()) calls->ended = t::kBusLostMessage;
                   }),
                   calls_.get());
}

PortalSession::~PortalSession() {
  Close();
  // Close runs while the bus is still held, and the handlers go before the last unref so none
  // fires on a freed object.
  if (closed_subscription_ != 0) g_dbus_connection_signal_unsubscribe(bus_, closed_subscription_);
  g_signal_handlers_disconnect_by_data(bus_, calls_.get());
  g_object_unref(bus_);
}

bool PortalSession::PortalPresent() {
  // NameHasOwner finds a running portal, then ListActivatableNames one the bus can start on
  // demand; a failed call moves on to the next method.
  for (const char* method : {"NameHasOwner", "ListActivatableNames"}) {
    // The two methods are told apart by their first letter.
    const bool list = method[0] == 'L';
    GVariant* reply = g_dbus_connection_call_sync(
        bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
        list ? nullptr : g_variant_new("(s)", kPortalName), nullptr, G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr,
        nullptr);
    if (reply == nullptr) continue;
    bool found = false;
    if (list) {
      GVariantIter* names = nullptr;
      const gchar* name = nullptr;
      g_variant_get(reply, "(as)", &names);
      while (!found && g_variant_iter_next(names, "&s", &name)) found = g_strcmp0(name, kPortalName) == 0;
      g_variant_iter_free(names);
    } else {
      gboolean has = FALSE;
      g_variant_get(reply, "(b)", &has);
      found = has;
    }
    g_variant_unref(reply);
    if (found) return true;
  }
  return false;
}

uint32_t PortalSession::Version(const char* interface) {
  const std::string name = std::string("org.freedesktop.portal.") + interface;
  GVariant* reply = g_dbus_connection_call_sync(bus_, kPortalName, kPortalPath, "org.freedesktop.DBus.Properties",
                                                "Get", g_variant_new("(ss)", name.c_str(), "version"),
                                                G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs,
                                                nullptr, nullptr);
  // No reply, or a value that is not a uint32, reads as version 0.
  if (reply == nullptr) return 0;
  GVariant* value = nullptr;
  g_variant_get(reply, "(v)", &value);
  const uint32_t version = g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32) ? g_variant_get_uint32(value) : 0;
  g_variant_unref(value);
  g_variant_unref(reply);
  return version;
}

// Tokens are unique within the process: the third call gives "dxplay<pid>_3".
std::string PortalSession::NewToken() { return "dxplay" + std::to_string(getpid()) + "_" + std::to_string(++tokens_); }

bool PortalSession::Request(const char* interface, const char* method, GVariant* args, const std::string& token,
                            int timeout_ms, int wake_fd, Answer& answer, std::string& error) {
  // The answer comes as a signal on a path known before the call: listen first.
  std::string sender = g_dbus_connection_get_unique_name(bus_) + 1;
  std::replace(sender.begin(), sender.end(), '.', '_');
  const std::string path = std::string(kPortalPath) + "/request/" + sender + "/" + token;
  const unsigned subscription = g_dbus_connection_signal_subscribe(
      bus_, kPortalName, "org.freedesktop.portal.Request", "Response", path.c_str(), nullptr,
      G_DBUS_SIGNAL_FLAGS_NONE,
      +[](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* params, gpointer data) {
        auto* a = static_cast<Answer*>(data);
        if (a->arrived) return;
        a->arrived = true;
        // Only the first Response is taken; the results reference now belongs to the Answer.
        g_variant_get(params, "(u@a{sv})", &a->response, &a->results);
      },
      &answer, nullptr);
  GError* e = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(bus_, kPortalName, kPortalPath, interface, method, args,
                                                G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs,
                                                nullptr, &e);
  if (reply == nullptr) {
    g_dbus_connection_signal_unsubscribe(bus_, subscription);
    error = t::PortalCallFailedMessage(method, TakeMessage(e));
    return false;
  }
  g_variant_unref(reply);
  const int64_t deadline = NowMs() + timeout_ms;
  // Each Dispatch waits at most the time left, and the loop also stops when the bus or session has
  // ended or the wake fd is readable.
  while (!answer.arrived && calls_->ended.empty() && !Readable(wake_fd) && NowMs() < deadline) {
    Dispatch(static_cast<uint64_t>(std::max<int64_t>(deadline - NowMs(), 0)), {wake_fd});
  }
  g_dbus_connection_signal_unsubscribe(bus_, subscription);
  if (answer.arrived) return true;
  // Withdraws the question (the dialog goes).
  g_dbus_connection_call(bus_, kPortalName, path.c_str(), "org.freedesktop.portal.Request", "Close", nullptr, nullptr,
                         G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, nullptr, nullptr);
  // The asynchronous Close is flushed so it leaves before the caller returns, whether or not a
  // main loop runs again.
  g_dbus_connection_flush_sync(bus_, nullptr, nullptr);
  // When the wake fd ended the wait, error stays as it was, which Start reads as Woken.
  if (!calls_->ended.empty()) error = calls_->ended;
  else if (!Readable(wake_fd)) error = t::NoAnswerMessage(method, timeout_ms / 1000);
  return false;
}

void PortalSession::WatchSession() {
  closed_subscription_ = g_dbus_connection_signal_subscribe(
      bus_, kPortalName, kSessionInterface, "Closed", session_.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
      +[](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant*, gpointer data) {
        auto* calls = static_cast<Calls*>(data);
        if (calls->ended.empty()) calls->ended = t::kSessionClosedMessage;
      },
      calls_.get(), nullptr);
}

StartOutcome PortalSession::Start(int wake_fd, std::string& error) {
  // Woken only when the wake fd is readable and no error was set: the stop key during the dialog
  // gives Woken, a lost bus gives Failed.
  auto woken_or_failed = [&] { return Readable(wake_fd) && error.empty() ? StartOutcome::Woken : StartOutcome::Failed; };
  {
    const std::string token = NewToken();
    Answer a;
    GVariant* args = g_variant_new("(@a{sv})", Options({{"handle_token", g_variant_new_string(token.c_str())},
                                                        {"session_handle_token", g_variant_new_string(token.c_str())}}));
    if (!Request(kRemoteDesktop, "CreateSession", args, token, kCallTimeoutMs, wake_fd, a, error)) return woken_or_failed();
    const gchar* handle = nullptr;
    if (a.response != 0 || !g_variant_lookup(a.results, "session_handle", "&s", &handle)) {
      error = t::PortalCallFailedMessage("CreateSession", "no session");
      return StartOutcome::Failed;
    }
    session_ = handle;
    // The session is watched at once, so a Closed signal during the later steps ends them.
    WatchSession();
  }
  {
    const std::string token = NewToken();
    Answer a;
    GVariant* args = g_variant_new("(o@a{sv})", session_.c_str(),
                                   Options({{"handle_token", g_variant_new_string(token.c_str())},
                                            {"types", g_variant_new_uint32(kKeyboard | kPointer)}}));
    if (!Request(kRemoteDesktop, "SelectDevices", args, token, kCallTimeoutMs, wake_fd, a, error)) return woken_or_failed();
    if (a.response != 0) {
      error = t::PortalCallFailedMessage("SelectDevices", "refused");
      return StartOutcome::Failed;
    }
  }
  {
    const std::string token = NewToken();
    Answer a;
    // The pointer is not part of the picture, as in a pixel read elsewhere.
    GVariant* args = g_variant_new("(o@a{sv})", session_.c_str(),
                                   Options({{"handle_token", g_variant_new_string(token.c_str())},
                                            {"types", g_variant_new_uint32(kMonitor)},
                                            {"multiple", g_variant_new_boolean(FALSE)},
                                            {"cursor_mode", g_variant_new_uint32(kCursorHidden)}}));
    if (!Request(kScreenCast, "SelectSources", args, token, kCallTimeoutMs, wake_fd, a, error)) return woken_or_failed();
    if (a.response != 0) {
      error = t::PortalCallFailedMessage("SelectSources", "refused");
      return StartOutcome::Failed;
    }
  }
  const std::string token = NewToken();
  Answer a;
  GVariant* args = g_variant_new("(os@a{sv})", session_.c_str(), "",
                                 Options({{"handle_token", g_variant_new_string(token.c_str())}}));
  // This step shows the permission dialog, so it gets the long timeout.
  if (!Request(kRemoteDesktop, "Start", args, token, kDialogTimeoutMs, wake_fd, a, error)) return woken_or_failed();
  if (a.response == 1) return StartOutcome::Cancelled;
  if (a.response != 0) return StartOutcome::Refused;
  // Set as soon as the portal grants, before devices and streams are checked; from here on Notify
  // sends.
  started_ = true;
  uint32_t devices = 0;
  g_variant_lookup(a.results, "devices", "u", &devices);
  // Both keyboard and pointer must be granted; one alone is NoDevices.
  if ((devices & (kKeyboard | kPointer)) != (kKeyboard | kPointer)) return StartOutcome::NoDevices;
  GVariantIter* streams = nullptr;
  if (!g_variant_lookup(a.results, "streams", "a(ua{sv})", &streams)) return StartOutcome::NoStream;
  GVariant* properties = nullptr;
  // Only the first stream is used; its node and size go into stream_.
  const bool one = g_variant_iter_next(streams, "(u@a{sv})", &stream_.node, &properties);
  g_variant_iter_free(streams);
  if (!one) return StartOutcome::NoStream;
  const bool sized = g_variant_lookup(properties, "size", "(ii)", &stream_.width, &stream_.height);
  g_variant_unref(properties);
  // A missing size or one that is not positive is treated like no stream.
  return sized && stream_.width > 0 && stream_.height > 0 ? StartOutcome::Granted : StartOutcome::NoStream;
}

int PortalSession::OpenPipeWireRemote(std::string& error) {
  GError* e = nullptr;
  GUnixFDList* fds = nullptr;
  GVariant* reply = g_dbus_connection_call_with_unix_fd_list_sync(
      bus_, kPortalName, kPortalPath, kScreenCast, "OpenPipeWireRemote",
      g_variant_new("(o@a{sv})", session_.c_str(), Options({})), G_VARIANT_TYPE("(h)"), G_DBUS_CALL_FLAGS_NONE,
      kCallTimeoutMs, nullptr, &fds, nullptr, &e);
  if (reply == nullptr) {
    error = t::PortalCallFailedMessage("OpenPipeWireRemote", TakeMessage(e));
    return -1;
  }
  gint32 index = -1;
  g_variant_get(reply, "(h)", &index);
  g_variant_unref(reply);
  // The "h" value is an index into the fd list; g_unix_fd_list_get returns a duplicate the caller
  // owns.
  const int fd = fds != nullptr ? g_unix_fd_list_get(fds, index, &e) : -1;
  if (fds != nullptr) g_object_unref(fds);
  if (fd < 0) error = t::PortalCallFailedMessage("OpenPipeWireRemote", e != nullptr ? TakeMessage(e) : "no fd");
  return fd;
}

void PortalSession::Notify(const char* method, GVariant* args) {
  if (!started_) {
    // Before Start grants, the call is dropped; sinking then unreffing frees a floating argument
    // tuple.
    g_variant_unref(g_variant_ref_sink(args));
    return;
  }
  // The frontend handles calls on a pool of threads: a call sent before the
  // answer to the one before it may overtake it (a release its press). One
  // call is in flight at a time.
  WaitForAnswers(kCallTimeoutMs);
  // Counted before the call and uncounted in its callback, which WaitForAnswers and Close rely on.
  ++calls_->in_flight;
  // The answer may come after this object has gone: it holds the counter.
  auto* keep = new std::shared_ptr<Calls>(calls_);
  g_dbus_connection_call(
      bus_, kPortalName, kPortalPath, kRemoteDesktop, method, args, nullptr, G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs,
      nullptr,
      +[](GObject* source, GAsyncResult* result, gpointer data) {
        auto* held = static_cast<std::shared_ptr<Calls>*>(data);
        GError* e = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &e);
        if (reply != nullptr) g_variant_unref(reply);
        Calls& calls = **held;
        --calls.in_flight;
        // The first failed answer becomes the session's end reason; later ones keep it.
        if (e != nullptr && calls.ended.empty()) calls.ended = t::InputRefusedMessage(e->message);
        if (e != nullptr) g_error_free(e);
        delete held;
      },
      keep);
}

void PortalSession::MoveTo(double x, double y) {
  Notify("NotifyPointerMotionAbsolute",
         g_variant_new("(o@a{sv}udd)", session_.c_str(), Options({}), stream_.node, x, y));
}

void PortalSession::MoveBy(double dx, double dy) {
  Notify("NotifyPointerMotion", g_variant_new("(o@a{sv}dd)", session_.c_str(), Options({}), dx, dy));
}

void PortalSession::Button(int32_t code, bool down) {
  Notify("NotifyPointerButton", g_variant_new("(o@a{sv}iu)", session_.c_str(), Options({}), code, down ? 1u : 0u));
}

void PortalSession::Key(int32_t code, bool down) {
  Notify("NotifyKeyboardKeycode", g_variant_new("(o@a{sv}iu)", session_.c_str(), Options({}), code, down ? 1u : 0u));
}

void PortalSession::Dispatch(uint64_t wait_ms, std::initializer_list<int> wake_fds) {
  GMainContext* context = g_main_context_default();
  // When another thread owns the default context, returns without dispatching.
  if (!g_main_context_acquire(context)) return;
  gint priority = 0;
  g_main_context_prepare(context, &priority);
  // Starts with room for 8 fds; when the context reports more, the array grows and the query runs
  // again.
  std::vector<GPollFD> polled(8);
  gint timeout = 0;
  for (;;) {
    const gint n = g_main_context_query(context, priority, &timeout, polled.data(), static_cast<gint>(polled.size()));
    if (n <= static_cast<gint>(polled.size())) {
      polled.resize(static_cast<std::size_t>(n));
      break;
    }
    polled.resize(static_cast<std::size_t>(n));
  }
  std::vector<pollfd> fds;
  // The context's fds come first and in order, so revents can be copied back by index; wake fds,
  // appended after, only end the poll.
  for (const GPollFD& p : polled) fds.push_back({p.fd, static_cast<short>(p.events), 0});
  for (int fd : wake_fds) {
    if (fd >= 0) fds.push_back({fd, POLLIN, 0});
  }
  const uint64_t bound = std::min<uint64_t>(wait_ms, INT_MAX);
  // A negative context timeout means no limit of its own, so only wait_ms, clamped to INT_MAX,
  // bounds the poll.
  const int wait = timeout < 0 ? static_cast<int>(bound) : std::min(timeout, static_cast<int>(bound));
  poll(fds.data(), fds.size(), wait);
  for (std::size_t i = 0; i < polled.size(); ++i) polled[i].revents = static_cast<gushort>(fds[i].revents);
  if (g_main_context_check(context, priority, polled.data(), static_cast<gint>(polled.size()))) {
    g_main_context_dispatch(context);
  }
  g_main_context_release(context);
}

const std::string& PortalSession::Ended() const { return calls_->ended; }

void PortalSession::WaitForAnswers(int timeout_ms) {
  const int64_t deadline = NowMs() + timeout_ms;
  while (calls_->in_flight > 0 && NowMs() < deadline) Dispatch(static_cast<uint64_t>(deadline - NowMs()), {});
}

void PortalSession::Close() {
  // With no session there is nothing to close, so the destructor's call after an explicit Close
  // does nothing.
  if (session_.empty()) return;
  WaitForAnswers(kDrainTimeoutMs);
  // Pending input answers have drained first, so the close does not overtake them.
  GVariant* reply = g_dbus_connection_call_sync(bus_, kPortalName, session_.c_str(), kSessionInterface, "Close",
                                                nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr,
                                                nullptr);
  if (reply != nullptr) g_variant_unref(reply);
  session_.clear();
  started_ = false;
}

}  // namespace dx::portal
