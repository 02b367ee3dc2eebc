#include "platform/media_headers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace sw {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes ReadRange(std::ifstream& in, std::streamoff offset, std::size_t count) {
  Bytes bytes(count);
  in.seekg(offset);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  in.clear();
  return bytes;
}

std::uint32_t BigEndian32(const unsigned char* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

std::uint64_t LittleEndian(const unsigned char* p, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | p[i];
  return value;
}

// ---- Ogg pages ----

constexpr std::size_t kPageHeader = 27;
// A page holds at most 255 segments of 255 bytes.
constexpr std::size_t kMaxPage = kPageHeader + 255 + std::size_t{255} * 255;

std::uint32_t OggCrc(const unsigned char* data, std::size_t size) {
  static const auto kTable = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t r = i << 24;
      for (int bit = 0; bit < 8; ++bit) r = r & 0x80000000u ? r << 1 ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // The checksum is computed with its own field read as zero.
    const unsigned char byte = i >= 22 && i < 26 ? 0 : data[i];
    crc = crc << 8 ^ kTable[(crc >> 24 ^ byte) & 0xff];
  }
  return crc;
}

struct Page {
  std::uint64_t granule;
  std::uint32_t serial;
  const unsigned char* body;
  std::size_t body_size;
  std::size_t size;
};

// The page starting at `p`, if a whole one with a good checksum fits in `available` bytes.
std::optional<Page> ReadPage(const unsigned char* p, std::size_t available) {
  if (available < kPageHeader || std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) return {};
  const std::size_t segments = p[26];
  if (available < kPageHeader + segments) return {};
  std::size_t body = 0;
  for (std::size_t i = 0; i < segments; ++i) body += p[kPageHeader + i];
  const std::size_t size = kPageHeader + segments + body;
  if (available < size || OggCrc(p, size) != LittleEndian(p + 22, 4)) return {};
  return Page{LittleEndian(p + 6, 8), static_cast<std::uint32_t>(LittleEndian(p + 14, 4)),
              p + kPageHeader + segments, body, size};
}

}  // namespace

std::optional<Vec2> ReadPngSize(const std::string& file) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::ifstream in(file, std::ios::binary);
  const Bytes head = ReadRange(in, 0, 24);
  // The signature, then the IHDR chunk: its length, its name, the width and the height.
  if (head.size() < 24 || std::memcmp(head.data(), kSignature, 8) != 0 ||
      std::memcmp(head.data() + 12, "IHDR", 4) != 0)
    return {};
  const std::uint32_t width = BigEndian32(head.data() + 16);
  const std::uint32_t height = BigEndian32(head.data() + 20);
  if (width == 0 || height == 0) return {};
  return Vec2(static_cast<float>(width), static_cast<float>(height));
}

std::optional<float> ReadOggLength(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  const Bytes head = ReadRange(in, 0, kMaxPage);
  const auto first = ReadPage(head.data(), head.size());
  // The first packet is the identification header: type 1, "vorbis", version, channels, rate.
  if (!first || first->body_size < 16 || first->body[0] != 1 ||
      std::memcmp(first->body + 1, "vorbis", 6) != 0)
    return {};
  const auto rate = static_cast<std::uint32_t>(LittleEndian(first->body + 12, 4));
  if (rate == 0) return {};

  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  const std::streamoff start = std::max<std::streamoff>(0, size - std::streamoff{kMaxPage});
  const Bytes tail = ReadRange(in, start, static_cast<std::size_t>(size - start));
  // The last whole page of the stream that ends a packet (granule position not -1).
  for (std::size_t at = tail.size() < kPageHeader ? 0 : tail.size() - kPageHeader + 1; at-- > 0;) {
    const auto page = ReadPage(tail.data() + at, tail.size() - at);
    if (!page || page->serial != first->serial || page->granule == ~std::uint64_t{0}) continue;
    return static_cast<float>(static_cast<double>(page->granule) / rate);
  }
  return {};
}

}  // namespace sw
