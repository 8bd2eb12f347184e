// The screen cast's pictures, read from PipeWire on a thread of their own:
// the latest frame is kept, so a pixel read costs no wait once the first
// has arrived. The stream's end (PipeWire gone, the node removed) makes
// WakeFd readable and Lost true.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "portal/frame_pixels.h"

struct pw_thread_loop;
struct pw_context;
struct pw_core;
struct pw_stream;

namespace dx::portal {

class FrameReader {
 public:
  // Reads node `node` over the PipeWire connection `fd` (taken over); null
  // with `error` saying why.
  static std::unique_ptr<FrameReader> Open(int fd, uint32_t node, std::string& error);
  ~FrameReader();
  FrameReader(const FrameReader&) = delete;
  FrameReader& operator=(const FrameReader&) = delete;

  // The colour under logical point x,y of a stream of logical size
  // width x height, waiting up to wait_ms for the first frame; nothing
  // when none came or the point lies outside it.
  std::optional<uint32_t> ColourAt(int64_t x, int64_t y, int32_t width, int32_t height, int wait_ms);
  // Whether a frame has arrived.
  bool HasFrame();

  bool Lost() const { return lost_; }
  int WakeFd() const { return wake_fd_; }

  struct Hooks;  // PipeWire's callbacks

 private:
  FrameReader();
  void Store(const uint8_t* data, uint32_t size, int32_t stride);
  void SetFormat(int32_t width, int32_t height, PixelOrder order);
  void MarkLost();

  pw_thread_loop* loop_ = nullptr;
  pw_context* context_ = nullptr;
  pw_core* core_ = nullptr;
  pw_stream* stream_ = nullptr;
  std::unique_ptr<Hooks> hooks_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  Frame latest_;            // under mutex_
  Frame format_;            // the negotiated size and order, no bytes; under mutex_
  bool has_frame_ = false;  // under mutex_
  bool streamed_ = false;   // the stream ran once (the PipeWire thread's)
  std::atomic<bool> lost_{false};
  int wake_fd_ = -1;
};

}  // namespace dx::portal
