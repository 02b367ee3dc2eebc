// Sizes of pictures and lengths of sounds, read from their headers.

#include "platform/media_headers.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform_fixture.h"

namespace sw {
namespace {

using testing::DataFile;
using testing::ReadFile;
using testing::WriteFile;

TEST(PngSize, ComesFromTheHeader) {
  EXPECT_EQ(ReadPngSize(DataFile("three_by_five.png")), Vec2(3, 5));
  testing::TempDir dir;
  const std::string png = ReadFile(DataFile("three_by_five.png"));
  WriteFile(dir / "cut.png", png.substr(0, 20));  // ends inside the size
  WriteFile(dir / "other.png", "GIF89a" + png.substr(6));
  for (const std::string& file :
       {dir / "cut.png", dir / "other.png", dir / "missing.png", DataFile("quarter_second.ogg")}) {
    EXPECT_EQ(ReadPngSize(file), std::nullopt) << file;
  }
}

TEST(OggLength, ComesFromTheSampleRateAndTheLastPage) {
  // 2000 samples at 8000 Hz, made with sox; its last page starts at byte 2668.
  const std::string ogg = ReadFile(DataFile("quarter_second.ogg"));
  ASSERT_EQ(ogg.size(), 2868u);
  std::string bad_checksum = ogg;
  bad_checksum[2668 + 30] ^= 1;
  const struct {
    const char* what;
    std::string bytes;
    std::optional<float> length;
  } cases[] = {
      {"whole", ogg, 0.25f},
      // A page cut short at the end, as by an interrupted copy, is passed over.
      {"torn page after the end", ogg + ogg.substr(2668, 40), 0.25f},
      {"last page cut short", ogg.substr(0, ogg.size() - 10), 0.f},
      {"last page damaged", bad_checksum, 0.f},
      {"no sound after the headers", ogg.substr(0, 2668), 0.f},
      {"cut inside the first page", ogg.substr(0, 40), std::nullopt},
      {"not Vorbis", ReadFile(DataFile("three_by_five.png")), std::nullopt},
      {"empty", "", std::nullopt},
  };
  testing::TempDir dir;
  for (const auto& c : cases) {
    WriteFile(dir / "sound.ogg", c.bytes);
    EXPECT_EQ(ReadOggLength(dir / "sound.ogg"), c.length) << c.what;
  }
  EXPECT_EQ(ReadOggLength(dir / "missing.ogg"), std::nullopt);
}

}  // namespace
}  // namespace sw
