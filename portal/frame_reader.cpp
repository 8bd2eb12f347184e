/*
 * Runs a PipeWire thread loop that connects to the portal's remote and captures one video node,
 * keeping only its newest frame for readers on other threads. Open builds the loop, context, core
 * and stream in that order and registers callbacks through Hooks, whose owner field points back to
 * the reader. The callbacks run on the loop thread and reach the reader only through SetFormat,
 * Store and MarkLost. SetFormat and Store share mutex_ with ColourAt and HasFrame, and arrived_
 * wakes a ColourAt waiting for the first frame or for the loss; the loss also goes out through the
 * eventfd for callers that poll.
 */
#include "portal/frame_reader.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>
#pragma GCC diagnostic pop

namespace dx::portal {
namespace {

// The sizes and rates a monitor may have; the producer picks.
constexpr uint32_t kMaxSide = 16384;

}  // namespace

struct FrameReader::Hooks {
  FrameReader* owner = nullptr;
  spa_hook core_listener{};
  spa_hook stream_listener{};
  pw_core_events core_events{};
  pw_stream_events stream_events{};
};

FrameReader::FrameReader() = default;

// pw_init must come before any PipeWire call. The reader is made with new because its constructor
// is private; on each failure the returned null destroys it, and the destructor undoes what was
// built.
std::unique_ptr<FrameReader> FrameReader::Open(int fd, uint32_t node, std::string& error) {
  pw_init(nullptr, nullptr);
  std::unique_ptr<FrameReader> reader(new FrameReader());
  FrameReader& r = *reader;
  r.wake_fd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  r.loop_ = pw_thread_loop_new("dxplay-screen", nullptr);
  // Nothing has taken the fd over yet, so these early failures close it themselves.
  if (r.loop_ == nullptr || r.wake_fd_ < 0) {
    close(fd);
    error = "no thread for the stream";
    return nullptr;
  }
  r.context_ = pw_context_new(pw_thread_loop_get_loop(r.loop_), nullptr, 0);
  if (r.context_ == nullptr || pw_thread_loop_start(r.loop_) != 0) {
    close(fd);
    error = "no PipeWire context";
    return nullptr;
  }
  // The loop thread runs from pw_thread_loop_start on, so its lock is held while the core,
  // listeners and stream are set up, keeping callbacks off half-built state.
  pw_thread_loop_lock(r.loop_);
  r.hooks_ = std::make_unique<Hooks>();
  Hooks& h = *r.hooks_;
  h.owner = &r;
  r.core_ = pw_context_connect_fd(r.context_, fd, nullptr, 0);
  if (r.core_ == nullptr) {
    pw_thread_loop_unlock(r.loop_);
    error = std::string("cannot connect: ") + std::strerror(errno);
    return nullptr;
  }
  h.core_events.version = PW_VERSION_CORE_EVENTS;
  // Only an error on the core object itself ends the stream; errors reported for other objects are
  // ignored.
  h.core_events.error = [](void* data, uint32_t id, int, int, const char*) {
    if (id == PW_ID_CORE) static_cast<Hooks*>(data)->owner->MarkLost();
  };
  pw_core_add_listener(r.core_, &h.core_listener, &h.core_events, &h);

  h.stream_events.version = PW_VERSION_STREAM_EVENTS;
  // UNCONNECTED is also a state before streaming begins, so it counts as loss only once STREAMING
  // has been seen; streamed_ is touched only on this thread.
  h.stream_events.state_changed = [](void* data, pw_stream_state, pw_stream_state state, const char*) {
    FrameReader& owner = *static_cast<Hooks*>(data)->owner;
    if (state == PW_STREAM_STATE_STREAMING) owner.streamed_ = true;
    if (state == PW_STREAM_STATE_ERROR || (owner.streamed_ && state == PW_STREAM_STATE_UNCONNECTED)) owner.MarkLost();
  };
  // A negotiated format dxplay cannot read leaves format_ unset, so Store drops every frame; the
  // buffer request is still sent.
  h.stream_events.param_changed = [](void* data, uint32_t id, const spa_pod* param) {
    if (param == nullptr || id != SPA_PARAM_Format) return;
    FrameReader& owner = *static_cast<Hooks*>(data)->owner;
    spa_video_info_raw info{};
    if (spa_format_video_raw_parse(param, &info) < 0) return;
    const auto order = OrderOfFormat(info.format);
    if (order) owner.SetFormat(static_cast<int32_t>(info.size.width), static_cast<int32_t>(info.size.height), *order);
    // Pictures in memory dxplay can map, not on a graphics card.
    uint8_t buffer[256];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    const spa_pod* params[] = {static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_dataType,
        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))))};
    pw_stream_update_params(owner.stream_, params, 1);
  };
  h.stream_events.process = [](void* data) {
    FrameReader& owner = *static_cast<Hooks*>(data)->owner;
    // Drains the queue, handing each older buffer straight back and keeping the last: with three
    // queued, the first two are requeued unread and the third is copied, so the reader never falls
    // behind.
    pw_buffer* newest = nullptr;
    while (pw_buffer* b = pw_stream_dequeue_buffer(owner.stream_)) {
      if (newest != nullptr) pw_stream_queue_buffer(owner.stream_, newest);
      newest = b;
    }
    if (newest == nullptr) return;
    const spa_data& d = newest->buffer->datas[0];
    // Only the first data plane is read. Empty chunks and offsets past the mapping are skipped,
    // and the size is clamped so that offset plus size never passes maxsize.
    if (d.data != nullptr && d.chunk != nullptr && d.chunk->size > 0 && d.chunk->offset < d.maxsize) {
      const uint32_t size = std::min(d.chunk->size, d.maxsize - d.chunk->offset);
      owner.Store(static_cast<const uint8_t*>(d.data) + d.chunk->offset, size, d.chunk->stride);
    }
    pw_stream_queue_buffer(owner.stream_, newest);
  };
  r.stream_ = pw_stream_new(r.core_, "dxplay",
                            pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture",
                                              PW_KEY_MEDIA_ROLE, "Screen", nullptr));
  if (r.stream_ == nullptr) {
    pw_thread_loop_unlock(r.loop_);
    error = "cannot make a stream";
    return nullptr;
  }
  pw_stream_add_listener(r.stream_, &h.stream_listener, &h.stream_events, &h);

  uint8_t buffer[1024];
  spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
  spa_pod_frame f;
  spa_pod_builder_push_object(&b, &f, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat);
  spa_pod_builder_add(&b, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype,
                      SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), 0);
  spa_pod_frame choice;
  spa_pod_builder_prop(&b, SPA_FORMAT_VIDEO_format, 0);
  spa_pod_builder_push_choice(&b, &choice, SPA_CHOICE_Enum, 0);
  // In an SPA enum choice the first value is the default, so the first readable format is written
  // twice: once as default, then again among the alternatives.
  spa_pod_builder_id(&b, ReadableFormats().front());
  for (uint32_t format : ReadableFormats()) spa_pod_builder_id(&b, format);
  spa_pod_builder_pop(&b, &choice);
  // Size may range from 1 to kMaxSide on each side and the rate from 0 to 1000; the defaults are
  // only suggestions and the producer picks.
  const spa_rectangle size_default{1920, 1080}, size_min{1, 1}, size_max{kMaxSide, kMaxSide};
  const spa_fraction rate_default{30, 1}, rate_min{0, 1}, rate_max{1000, 1};
  spa_pod_builder_add(&b, SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&size_default, &size_min, &size_max),
                      SPA_FORMAT_VIDEO_framerate,
                      SPA_POD_CHOICE_RANGE_Fraction(&rate_default, &rate_min, &rate_max), 0);
  const spa_pod* params[] = {static_cast<const spa_pod*>(spa_pod_builder_pop(&b, &f))};
  // AUTOCONNECT links the stream to `node`; MAP_BUFFERS makes PipeWire map fd-backed buffers so
  // d.data is a usable pointer in process.
  const auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS);
  const int connected = pw_stream_connect(r.stream_, PW_DIRECTION_INPUT, node, flags, params, 1);
  pw_thread_loop_unlock(r.loop_);
  if (connected < 0) {
    error = std::string("cannot connect the stream: ") + std::strerror(-connected);
    return nullptr;
  }
  return reader;
}

// The loop is stopped first so no callback runs while the stream, core and context are destroyed;
// each may be null after a failed Open.
FrameReader::~FrameReader() {
  if (loop_ != nullptr) pw_thread_loop_stop(loop_);
  if (stream_ != nullptr) pw_stream_destroy(stream_);
  if (core_ != nullptr) pw_core_disconnect(core_);
  if (context_ != nullptr) pw_context_destroy(context_);
  if (loop_ != nullptr) pw_thread_loop_destroy(loop_);
  if (wake_fd_ >= 0) close(wake_fd_);
}

void FrameReader::SetFormat(int32_t width, int32_t height, PixelOrder order) {
  const std::lock_guard lock(mutex_);
  format_.width = width;
  format_.height = height;
  format_.order = order;
}

void FrameReader::Store(const uint8_t* data, uint32_t size, int32_t stride) {
  const std::lock_guard lock(mutex_);
  // Frames that arrive before a readable format was negotiated are dropped, leaving has_frame_
  // false.
  if (format_.width <= 0 || format_.height <= 0) return;
  latest_.width = format_.width;
  latest_.height = format_.height;
  latest_.order = format_.order;
  // A producer stride of 0 means tightly packed rows: width * 4 bytes.
  latest_.stride = stride > 0 ? stride : format_.width * 4;
  // The bytes are copied so the PipeWire buffer can be requeued right after this returns.
  latest_.bytes.assign(data, data + size);
  has_frame_ = true;
  arrived_.notify_all();
}

// lost_ is set before the eventfd write, so a caller woken by WakeFd sees Lost true. Taking the
// mutex before notifying keeps a ColourAt that has just checked its predicate from missing the
// wake.
void FrameReader::MarkLost() {
  lost_ = true;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = write(wake_fd_, &one, sizeof one);
  const std::lock_guard lock(mutex_);
  arrived_.notify_all();
}

bool FrameReader::HasFrame() {
  const std::lock_guard lock(mutex_);
  return has_frame_;
}

std::optional<uint32_t> FrameReader::ColourAt(int64_t x, int64_t y, int32_t width, int32_t height, int wait_ms) {
  std::unique_lock lock(mutex_);
  // Returns at once when a frame is stored, when the stream is lost, or after wait_ms. After a
  // loss the last stored frame is still read if one came.
  arrived_.wait_for(lock, std::chrono::milliseconds(wait_ms), [this] { return has_frame_ || lost_; });
  if (!has_frame_) return std::nullopt;
  return ColourUnder(latest_, x, y, width, height);
}

}  // namespace dx::portal
