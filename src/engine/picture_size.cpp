#include "engine/picture_size.h"

#include <array>
#include <cstdint>

namespace sw {
namespace {

std::uint32_t Byte(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}
std::uint32_t Big16(std::string_view bytes, std::size_t at) {
  return Byte(bytes, at) << 8 | Byte(bytes, at + 1);
}
std::uint32_t Big32(std::string_view bytes, std::size_t at) {
  return Big16(bytes, at) << 16 | Big16(bytes, at + 2);
}

// The checksum PNG puts after each chunk, over its type and data.
std::uint32_t Crc32(std::string_view data) {
  static const auto kTable = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xffffffffu;
  for (char byte : data) c = kTable[(c ^ static_cast<unsigned char>(byte)) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

// Signature, then the IHDR chunk: length 13, type, width, height, five more bytes, checksum.
std::optional<std::array<std::uint32_t, 2>> PngSize(std::string_view bytes) {
  constexpr std::size_t kChunk = 8, kHeaderEnd = kChunk + 8 + 13 + 4;
  if (bytes.size() < kHeaderEnd || Big32(bytes, kChunk) != 13 ||
      bytes.substr(kChunk + 4, 4) != "IHDR" ||
      Crc32(bytes.substr(kChunk + 4, 4 + 13)) != Big32(bytes, kChunk + 8 + 13)) {
    return std::nullopt;
  }
  return std::array{Big32(bytes, kChunk + 8), Big32(bytes, kChunk + 12)};
}

// Frame headers that carry the size: every SOFn but DHT (C4), JPG (C8) and DAC (CC).
bool IsFrameHeader(std::uint32_t marker) {
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Walks the segments after SOI up to the first frame header; scan data before it is damage.
std::optional<std::array<std::uint32_t, 2>> JpegSize(std::string_view bytes) {
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (Byte(bytes, at) != 0xff) return std::nullopt;
    const std::uint32_t marker = Byte(bytes, at + 1);
    if (marker == 0xff) {  // fill byte before a marker
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // no length of their own
      at += 2;
      continue;
    }
    if (marker == 0xd8 || marker == 0xd9 || marker == 0xda) return std::nullopt;
    const std::uint32_t length = Big16(bytes, at + 2);
    if (length < 2 || at + 2 + length > bytes.size()) return std::nullopt;
    if (IsFrameHeader(marker)) {
      // Length, precision, height, width.
      if (length < 8) return std::nullopt;
      return std::array{Big16(bytes, at + 7), Big16(bytes, at + 5)};
    }
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> BoundedPictureSize(std::string_view bytes, PictureSize limit) {
  std::optional<std::array<std::uint32_t, 2>> size;
  if (bytes.starts_with(kPngSignature)) {
    size = PngSize(bytes);
  } else if (bytes.starts_with("\xff\xd8")) {
    size = JpegSize(bytes);
  }
  if (!size) return std::nullopt;
  const auto [width, height] = *size;
  const auto fits = [](std::uint32_t side, int most) {
    return side > 0 && most > 0 && side <= static_cast<std::uint32_t>(most);
  };
  if (!fits(width, limit.width) || !fits(height, limit.height)) return std::nullopt;
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace sw
