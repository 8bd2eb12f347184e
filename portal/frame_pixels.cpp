/*
 * Maps SPA raw-video formats to the byte order of a four-byte pixel, and samples one pixel of a
 * stored frame by scaling a logical point into the frame's pixel grid. The single table kFormats
 * feeds both OrderOfFormat and the list of formats offered to the producer, so one new row adds a
 * format to both.
 */
#include "portal/frame_pixels.h"

#include <spa/param/video/raw.h>

namespace dx::portal {
namespace {

struct FormatRow {
  uint32_t spa_format;
  PixelOrder order;
};

constexpr FormatRow kFormats[] = {
    {SPA_VIDEO_FORMAT_BGRx, PixelOrder::Bgr},
    {SPA_VIDEO_FORMAT_BGRA, PixelOrder::Bgr},
    {SPA_VIDEO_FORMAT_RGBx, PixelOrder::Rgb},
    {SPA_VIDEO_FORMAT_RGBA, PixelOrder::Rgb},
};

}  // namespace

std::optional<PixelOrder> OrderOfFormat(uint32_t spa_video_format) {
  for (const FormatRow& row : kFormats) {
    if (row.spa_format == spa_video_format) return row.order;
  }
  return std::nullopt;
}

const std::vector<uint32_t>& ReadableFormats() {
  // Built once on first use from the table, in table order, so front() is BGRx.
  static const std::vector<uint32_t> formats = [] {
    std::vector<uint32_t> f;
    for (const FormatRow& row : kFormats) f.push_back(row.spa_format);
    return f;
  }();
  return formats;
}

std::optional<uint32_t> ColourUnder(const Frame& frame, int64_t x, int64_t y, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0 || x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
  // Integer scaling that floors: a 1280x720 logical stream sent as 2560x1440 maps point (100,50)
  // to pixel (200,100). The 64-bit product avoids overflow on large frames.
  const int64_t fx = x * frame.width / width, fy = y * frame.height / height;
  const int64_t at = fy * frame.stride + fx * 4;
  // Rejects a pixel past the buffer's end, as happens when a stride or chunk is shorter than width
  // times height implies.
  if (fx >= frame.width || fy >= frame.height || at < 0 || at + 4 > static_cast<int64_t>(frame.bytes.size())) {
    return std::nullopt;
  }
  const uint8_t* p = frame.bytes.data() + at;
  const uint32_t r = frame.order == PixelOrder::Bgr ? p[2] : p[0];
  const uint32_t b = frame.order == PixelOrder::Bgr ? p[0] : p[2];
  // Packs the pixel as 0x00BBGGRR, red in the low byte, whatever the stream's byte order.
  return r | (uint32_t{p[1]} << 8) | (b << 16);
}

}  // namespace dx::portal
