// One picture of the screen cast as it arrived, and the colour of the pixel
// under a logical point of the stream: a scaled monitor sends more pixels
// than it has logical ones, and the pixel read is the one under the point.
// Plain arithmetic, so that it is tested without PipeWire.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace dx::portal {

// The byte order of a four-byte pixel (the fourth byte, padding or alpha,
// is not read).
enum class PixelOrder { Bgr, Rgb };

struct Frame {
  int32_t width = 0;   // pixels
  int32_t height = 0;
  int32_t stride = 0;  // bytes a row
  PixelOrder order = PixelOrder::Bgr;
  std::vector<uint8_t> bytes;
};

// The pixel order of a PipeWire (SPA) video format dxplay reads: BGRx,
// BGRA, RGBx, RGBA; nothing for any other.
std::optional<PixelOrder> OrderOfFormat(uint32_t spa_video_format);
// The SPA formats dxplay asks for, most common first.
const std::vector<uint32_t>& ReadableFormats();

// The colour (red in bits 0-7) of the pixel under logical point x,y of a
// stream of logical size width x height; nothing outside the frame.
std::optional<uint32_t> ColourUnder(const Frame& frame, int64_t x, int64_t y, int32_t width, int32_t height);

}  // namespace dx::portal
