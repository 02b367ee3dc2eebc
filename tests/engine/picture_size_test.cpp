// Reading a picture's size from its header, and refusing the huge and the damaged.

#include "engine/picture_size.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace sw {
namespace {

// A PNG signature and IHDR chunk; `ihdr` is the chunk's width, height, five bytes and checksum
// (checksums computed apart from the code under test).
std::string Png(std::string_view ihdr) {
  // The explicit lengths keep the zero bytes, at the first of which a plain literal would end. The
  // first 16 bytes are the signature (8), the chunk length (4) and the type (4); the length 0x0d
  // is 13, so `ihdr` is 13 bytes and a checksum of 4.
  return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + std::string(ihdr) +
         std::string("\0\0\0\0IDAT", 8);
}
const std::string kPng3x2 = Png({"\0\0\0\x03\0\0\0\x02\x08\x06\0\0\0\x9d\x74\x66\x1a", 17});
const std::string kPng4096 = Png({"\0\0\x10\0\0\0\x10\0\x08\x06\0\0\0\xf2\xa3\x24\x17", 17});
// Sizes are stored high byte first: 0x1001 is 4097, one past the limit, and 0x1388 in the next
// picture is 5000.
const std::string kPng4097x16 = Png({"\0\0\x10\x01\0\0\0\x10\x08\x06\0\0\0\x79\x69\xd1\x7c", 17});
const std::string kPng16x5000 = Png({"\0\0\0\x10\0\0\x13\x88\x08\x06\0\0\0\xb8\xf0\xed\x1c", 17});
const std::string kPng0x16 = Png({"\0\0\0\0\0\0\0\x10\x08\x06\0\0\0\x38\x5d\x7e\x89", 17});

std::string Segment(std::uint8_t marker, std::string_view payload) {
  // The stored length counts its own two bytes but not the marker: a payload of 14 gives 16,
  // written as 00 10.
  const std::size_t length = payload.size() + 2;
  return std::string{'\xff', static_cast<char>(marker), static_cast<char>(length >> 8),
                     static_cast<char>(length & 0xff)} +
         std::string(payload);
}
std::string FrameHeader(std::uint8_t marker, int width, int height) {
  // Height comes before width, each high byte first: 640 is 0x0280, stored as 02 80. The braces
  // list characters, so the leading 8 is the sample precision, not a repeat count.
  return Segment(marker, std::string{8, static_cast<char>(height >> 8), static_cast<char>(height),
                                     static_cast<char>(width >> 8), static_cast<char>(width), 3});
}
// SOI, then the given segments, then a scan.
std::string Jpeg(std::initializer_list<std::string> segments) {
  std::string bytes = "\xff\xd8";
  for (const std::string& s : segments) bytes += s;
  return bytes + Segment(0xda, std::string(10, '\0')) + "\x12\x34\xff\xd9";
}
const std::string kApp0 = Segment(0xe0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
// 0xc4 marks Huffman tables although it lies among the frame header markers, so a reader must not
// take the size from it.
const std::string kTables =
    Segment(0xdb, std::string(65, '\x01')) + Segment(0xc4, std::string(30, '\x02'));

TEST(PictureSizeTest, ReadsPngAndJpegHeaders) {
  struct Case {
    const char* name;
    std::string bytes;
    PictureSize size;
  };
  // The limit itself is allowed. In the last row the extra 0xff bytes are padding and the restart
  // marker 0xd0 carries no length, so the next segment follows directly.
  const Case cases[] = {
      {"png", kPng3x2, {3, 2}},
      {"png at the limit", kPng4096, {4096, 4096}},
      {"baseline jpeg", Jpeg({kApp0, kTables, FrameHeader(0xc0, 640, 480)}), {640, 480}},
      {"progressive jpeg", Jpeg({kApp0, FrameHeader(0xc2, 33, 4096)}), {33, 4096}},
      {"fill bytes and a restart marker",
       Jpeg({std::string("\xff\xff\xff\xd0", 4), FrameHeader(0xc1, 7, 9)}),
       {7, 9}},
  };
  for (const Case& c : cases) {
    auto size = BoundedPictureSize(c.bytes);
    ASSERT_TRUE(size) << c.name;
    EXPECT_EQ(*size, c.size) << c.name;
  }
}

TEST(PictureSizeTest, RefusesPicturesPastTheLimit) {
  // Each picture exceeds the limit on one side only, so both sides must be checked, and a small
  // area does not help.
  const std::string refused[] = {
      kPng4097x16,
      kPng16x5000,
      Jpeg({FrameHeader(0xc0, 4097, 1)}),
      Jpeg({kApp0, FrameHeader(0xc2, 1, 65535)}),
  };
  for (const std::string& bytes : refused) EXPECT_FALSE(BoundedPictureSize(bytes));
  EXPECT_FALSE(BoundedPictureSize(kPng3x2, {2, 2})) << "a limit of the caller's own";
  EXPECT_TRUE(BoundedPictureSize(kPng3x2, {3, 2}));
}

TEST(PictureSizeTest, RefusesDamagedHeaders) {
  std::string bad_checksum = kPng3x2;
  // Width fills bytes 16 to 19 and this is its low byte; 4x2 would be a fine size, so only the
  // checksum can refuse it.
  bad_checksum[19] = '\x04';  // width 4 under the checksum of width 3
  std::string long_ihdr = kPng3x2;
  // The low byte of the chunk length: 14 instead of 13.
  long_ihdr[11] = '\x0e';
  // Several JPEG rows put a sound 8x8 frame header after the damage, so a reader that skipped over
  // the fault would return a size and fail the test.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not a picture", {"GIF89a\x01\0\x01\0", 10}},
      {"png cut short", kPng3x2.substr(0, 28)},
      {"png checksum", bad_checksum},
      {"png chunk length", long_ihdr},
      {"png zero width", kPng0x16},
      {"jpeg without a frame header", Jpeg({kApp0, kTables})},
      {"jpeg cut inside a segment", Jpeg({kApp0, FrameHeader(0xc0, 8, 8)}).substr(0, 20)},
      {"jpeg segment past the end", "\xff\xd8\xff\xe0\x7f\xff" + std::string(40, '\0')},
      {"jpeg segment length below two",
       std::string("\xff\xd8\xff\xe0\x00\x01", 6) + FrameHeader(0xc0, 8, 8)},
      {"jpeg bytes between segments", std::string("\xff\xd8\x00\x00", 4) + FrameHeader(0xc0, 8, 8)},
      {"jpeg frame header too short", Jpeg({Segment(0xc0, {"\x08\x00\x08", 3})})},
      {"jpeg zero height", Jpeg({FrameHeader(0xc0, 8, 0)})},
      {"jpeg second start", "\xff\xd8\xff\xd8" + FrameHeader(0xc0, 8, 8)},
  };
  for (const auto& c : cases) EXPECT_FALSE(BoundedPictureSize(c.bytes)) << c.name;
}

}  // namespace
}  // namespace sw
