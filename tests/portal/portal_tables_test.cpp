// The portal host's arithmetic: the calls a record makes against the
// shared stream (its edges, a point outside), and the colour under a
// logical point of a picture in each byte order and at scale 2.
#include <gtest/gtest.h>

#include <spa/param/video/raw.h>

#include "base/script_error.h"
#include "engine/input_record.h"
#include "engine/mouse_command.h"
#include "portal/desktop_layout.h"
#include "portal/frame_pixels.h"
#include "portal/portal_input.h"

namespace dx::portal {
namespace {

// The pixel point is normalised against the stream size. MouseCalls must turn it back into the
// same pixel, as the rows 0,0 and 1279,719 show.
InputRecord AbsoluteMove(int64_t x, int64_t y, int width, int height, uint32_t more = 0) {
  InputRecord r;
  r.SetType(InputRecord::kTypeMouse);
  r.SetMouseDx(NormaliseCoordinate(static_cast<int32_t>(x), width));
  r.SetMouseDy(NormaliseCoordinate(static_cast<int32_t>(y), height));
  // `more` adds button flags to the same record, so one record yields a move followed by its
  // button calls.
  r.SetMouseFlags(kMouseMove | kMouseAbsolute | more);
  return r;
}

// A point inside the 1280x720 stream gives MoveTo at that pixel, then any button calls: right is
// 0x111 and middle 0x112, down before up within one record. A point at x = width, at y = height or
// at a negative coordinate throws ScriptError instead.
TEST(PortalInput, MovesAndButtonsAgainstTheStream) {
  using K = PortalCall::Kind;
  const StreamSize s{1280, 720};
  struct Row {
    int64_t x, y;
    uint32_t buttons;
    std::vector<PortalCall> calls;  // empty: refused
  };
  const Row rows[] = {
      {0, 0, 0, {{K::MoveTo, 0, 0}}},
      {1279, 719, kMouseRightDown | kMouseRightUp, {{K::MoveTo, 1279, 719}, {K::Button, 0, 0, 0x111, true}, {K::Button, 0, 0, 0x111, false}}},
      {640, 360, kMouseMiddleDown, {{K::MoveTo, 640, 360}, {K::Button, 0, 0, 0x112, true}}},
      {1280, 0, 0, {}},
      {0, 720, 0, {}},
      {-1, 10, 0, {}},
  };
  for (const Row& row : rows) {
    const InputRecord r = AbsoluteMove(row.x, row.y, s.width, s.height, row.buttons);
    if (row.calls.empty()) {
      EXPECT_THROW(MouseCalls(r, s), ScriptError) << row.x << "," << row.y;
    } else {
      EXPECT_EQ(MouseCalls(r, s), row.calls) << row.x << "," << row.y;
    }
  }
}

// The code follows the layout's key, not the letter. On "de", Z gives 21 and Y gives 44, swapped
// from their US places, and on "fr" the vk for A gives 16.
TEST(PortalInput, KeysOnTheLayoutsKeys) {
  struct Row {
    const char* layout;
    uint8_t vk;
    bool up;
    int32_t code;
  };
  const Row rows[] = {
      {"us", 0x41, false, 30}, {"us", 0x10, false, 42}, {"us", 0x0D, true, 28}, {"de", 0x5A, false, 21},
      {"de", 0x59, false, 44}, {"fr", 0x41, false, 16},
  };
  for (const Row& row : rows) {
    const keylayout::LayoutAssignment layout(row.layout);
    InputRecord r;
    r.SetType(InputRecord::kTypeKeyboard);
    r.SetKeyVk(row.vk);
    r.SetKeyFlags(row.up ? kKeyUp : 0);
    const PortalCall call = KeyCall(r, layout);
    EXPECT_EQ(call.code, row.code) << row.layout << " " << int{row.vk};
    // down is simply the inverse of the kKeyUp flag.
    EXPECT_EQ(call.down, !row.up);
  }
}

// The first source of type "xkb" wins, and only its part before '+' is kept, so "de+nodeadkeys"
// becomes "de". An empty list, or one with no xkb source, falls back to "us".
TEST(DesktopLayout, FirstXkbSource) {
  struct Row {
    std::vector<InputSource> sources;
    std::string layout;
  };
  const Row rows[] = {
      {{}, "us"},
      {{{"xkb", "de+nodeadkeys"}, {"xkb", "us"}}, "de"},
      {{{"ibus", "anthy"}, {"xkb", "fr"}}, "fr"},
      {{{"ibus", "anthy"}}, "us"},
  };
  for (const Row& row : rows) EXPECT_EQ(LayoutOfSources(row.sources), row.layout);
}

// The same four bytes 10 20 30 read as 0x102030 in Bgr order and as 0x302010 in Rgb order. With
// the 2x2 frame as a 1x1 logical stream, logical 1,0 is outside and gives nullopt. Taken as 2x2
// logical, the point 1,1 lands on the last pixel, 0x070809.
TEST(FramePixels, ColourUnderALogicalPoint) {
  // 2x2 pixels of a 1x1 logical stream at scale 2, and a 2x1 one at scale 1.
  Frame bgr{2, 2, 8, PixelOrder::Bgr, {0x10, 0x20, 0x30, 0xFF, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0}};
  Frame rgb{2, 1, 8, PixelOrder::Rgb, {0x10, 0x20, 0x30, 0xFF, 0xAA, 0xBB, 0xCC, 0}};
  struct Row {
    const Frame* frame;
    int64_t x, y;
    int32_t width, height;
    std::optional<uint32_t> colour;
  };
  const Row rows[] = {
      {&bgr, 0, 0, 1, 1, 0x102030},  {&bgr, 1, 0, 1, 1, std::nullopt}, {&bgr, 1, 1, 2, 2, 0x070809},
      {&rgb, 0, 0, 2, 1, 0x302010},  {&rgb, 1, 0, 2, 1, 0xCCBBAA},      {&rgb, 0, -1, 2, 1, std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(ColourUnder(*row.frame, row.x, row.y, row.width, row.height), row.colour);
  // Formats with red first map to Rgb and those with blue first to Bgr. NV12 is planar and has no
  // four-byte pixel, so it has no order.
  EXPECT_EQ(OrderOfFormat(SPA_VIDEO_FORMAT_RGBA), PixelOrder::Rgb);
  EXPECT_EQ(OrderOfFormat(SPA_VIDEO_FORMAT_BGRx), PixelOrder::Bgr);
  EXPECT_EQ(OrderOfFormat(SPA_VIDEO_FORMAT_NV12), std::nullopt);
}

}  // namespace
}  // namespace dx::portal
