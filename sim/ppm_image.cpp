/*
 * Reads a binary PPM into an RgbImage. HeaderReader walks the width, height and maximum sample
 * after the two magic bytes, and ParsePpm checks them and copies the pixel bytes. An empty string
 * means success; otherwise the returned text says why, and the image is left unchanged.
 */
#include "sim/ppm_image.h"

#include <cctype>

#include "texts/dxsim_texts.h"

namespace dx {

uint32_t RgbImage::ColourAt(int x, int y) const {
  // Three bytes per pixel, row by row: in a 2-wide image, pixel (1, 1) starts at (1*2+1)*3 = 9. x
  // and y must lie inside the image.
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
  // Red ends up in the lowest byte, blue in bits 16 to 23.
  return static_cast<uint32_t>(rgb[at]) | static_cast<uint32_t>(rgb[at + 1]) << 8 |
         static_cast<uint32_t>(rgb[at + 2]) << 16;
}

namespace {

class HeaderReader {
 public:
  explicit HeaderReader(const std::string& bytes) : bytes_(bytes) {}

  // The next decimal header number, skipping blanks and # comments; -1 when
  // there is none or it is absurdly large.
  long Number() {
    SkipSpaceAndComments();
    // The -1 stays when no digit follows, so a missing number fails the checks; stopping above
    // 1000000 keeps the long from overflowing.
    long value = -1;
    while (pos_ < bytes_.size() && std::isdigit(static_cast<unsigned char>(bytes_[pos_]))) {
      value = (value < 0 ? 0 : value) * 10 + (bytes_[pos_] - '0');
      if (value > 1000000) return -1;
      ++pos_;
    }
    return value;
  }
  // The one whitespace byte that ends the header.
  bool EndOfHeader() {
    if (pos_ >= bytes_.size() || !std::isspace(static_cast<unsigned char>(bytes_[pos_]))) return false;
    ++pos_;
    return true;
  }
  std::size_t Position() const { return pos_; }

 private:
  void SkipSpaceAndComments() {
    while (pos_ < bytes_.size()) {
      if (std::isspace(static_cast<unsigned char>(bytes_[pos_]))) {
        ++pos_;
      } else if (bytes_[pos_] == '#') {
        while (pos_ < bytes_.size() && bytes_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  const std::string& bytes_;
  // Starts past the two magic bytes that ParsePpm has already checked.
  std::size_t pos_ = 2;
};

}  // namespace

std::string ParsePpm(const std::string& bytes, RgbImage& image) {
  namespace t = dxsim_texts;
  if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != '6') return std::string(t::kNotBinaryPpm);
  HeaderReader header(bytes);
  const long width = header.Number();
  const long height = header.Number();
  const long max_value = header.Number();
  if (width <= 0 || height <= 0 || width > 65536 || height > 65536) return std::string(t::kBadImageSize);
  if (max_value <= 0 || max_value > 255) return std::string(t::kPpmSamplesTooDeep);
  // Exactly one whitespace byte is consumed; any byte after it is pixel data.
  if (!header.EndOfHeader()) return std::string(t::kBadPpmHeader);
  const std::size_t needed = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
  // Position never passes bytes.size(), so the subtraction cannot wrap.
  if (bytes.size() - header.Position() < needed) return std::string(t::kPpmTruncated);
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  // Bytes beyond width*height*3 are ignored, and samples are copied as they are, whatever
  // max_value is.
  image.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(header.Position()),
                   bytes.begin() + static_cast<std::ptrdiff_t>(header.Position() + needed));
  return {};
}

}  // namespace dx
