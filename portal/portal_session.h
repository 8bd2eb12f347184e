// The remote-control session of a run, through the desktop portal on the
// session bus: RemoteDesktop with the keyboard and the pointer, ScreenCast
// of one monitor in the same session, the permission asked once at Start.
// Every wait is bounded; the stop signals' pipe ends a wait at once.
// An input call waits for the answer to the one before it (the frontend
// may reorder calls in flight together); a refused one ends the session's
// use like its closing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

using GDBusConnection = struct _GDBusConnection;
using GVariant = struct _GVariant;

namespace dx::portal {

struct SharedStream {
  uint32_t node = 0;  // the PipeWire node of the monitor's picture
  int32_t width = 0;  // logical pixels
  int32_t height = 0;
};

enum class StartOutcome { Granted, Cancelled, Refused, NoDevices, NoStream, Failed, Woken };

class PortalSession {
 public:
  // Connects to the session bus; null with `error` saying why.
  static std::unique_ptr<PortalSession> Connect(std::string& error);
  ~PortalSession();
  PortalSession(const PortalSession&) = delete;
  PortalSession& operator=(const PortalSession&) = delete;

  // Whether the bus has the portal, running or startable on demand.
  bool PortalPresent();
  // The version of one of the portal's interfaces ("RemoteDesktop"), 0
  // when it has none.
  uint32_t Version(const char* interface);

  // Creates the session, selects the keyboard and pointer and one monitor,
  // and starts it (the desktop asks the user). `error` says why it failed.
  StartOutcome Start(int wake_fd, std::string& error);
  const SharedStream& Stream() const { return stream_; }
  // A connection to PipeWire that sees the shared monitor; -1 with `error`.
  int OpenPipeWireRemote(std::string& error);

  void MoveTo(double x, double y);
  void MoveBy(double dx, double dy);
  void Button(int32_t code, bool down);
  void Key(int32_t code, bool down);

  // Handles what arrived on the bus, first waiting up to wait_ms for it or
  // for one of the fds to become readable.
  void Dispatch(uint64_t wait_ms, std::initializer_list<int> wake_fds);
  // Why the session can no longer be used (closed by the desktop, the bus
  // lost, an input call refused); empty while it can.
  const std::string& Ended() const;

  // Waits (bounded) for the answers to the input calls sent, then closes
  // the session; the destructor does so too.
  void Close();

  struct Calls;  // the input calls in flight, shared with their answers

 private:
  explicit PortalSession(GDBusConnection* bus);
  struct Answer;
  bool Request(const char* interface, const char* method, GVariant* args, const std::string& token,
               int timeout_ms, int wake_fd, Answer& answer, std::string& error);
  void Notify(const char* method, GVariant* args);
  void WaitForAnswers(int timeout_ms);
  std::string NewToken();
  void WatchSession();

  GDBusConnection* bus_;
  std::shared_ptr<Calls> calls_;
  std::string session_;  // the session's object path, "" before CreateSession
  unsigned closed_subscription_ = 0;
  SharedStream stream_;
  int tokens_ = 0;
  bool started_ = false;
};

}  // namespace dx::portal
