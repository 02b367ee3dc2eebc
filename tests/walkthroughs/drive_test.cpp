// The playtest tool's drive command, through the real program: a press and a drag in a fixture
// scene, and a picture that shows a sprite, particles, a filled image, a text and what the drag
// moved, each where it belongs.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace sw {
namespace {

struct Picture {
  SDL_Surface* surface = nullptr;
  ~Picture() { SDL_FreeSurface(surface); }
  /// The colour at a pixel, as 0xRRGGBB.
  unsigned At(int x, int y) const {
    const auto* p = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch + x * 4;
    return (p[0] << 16) | (p[1] << 8) | p[2];
  }
};

TEST(Drive, PressDragAndPictureInAFixtureScene) {
  const auto here = std::filesystem::canonical("/proc/self/exe").parent_path();
  const auto fixture = std::filesystem::path(SW_SOURCE_DIR) / "tests/data/drive_fixture.yaml";
  const auto shot =
      std::filesystem::temp_directory_path() / ("sw-drive-" + std::to_string(::getpid()) + ".png");
  const std::string script = "start " + fixture.string() +
                             "\nwait 0.5\npress 640 260\nmove 620 260\nmove 580 260\nmove 540 260\n"
                             "move 490 260\nwait 0.2\nrelease\nwait 0.2\nshot " +
                             shot.string() + "\n";
  // In a sanitizer build the child's OpenGL driver leaves what would read as leaks of the tool.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + (here / "playtest").string() +
                              " drive --shots " + std::filesystem::temp_directory_path().string() +
                              " > /dev/null 2>&1";
  FILE* drive = ::popen(command.c_str(), "w");
  ASSERT_NE(drive, nullptr);
  std::fputs(script.c_str(), drive);
  ASSERT_EQ(::pclose(drive), 0) << "playtest drive failed";

  Picture picture;
  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << "no picture was written";
  picture.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(shot);

  EXPECT_EQ(picture.At(208, 216), 0xff0000u) << "the sprite";
  int blue = 0;
  for (int x = 1020; x < 1124; x += 4)
    for (int y = 164; y < 268; y += 4) blue += picture.At(x, y) == 0x0000ffu;
  EXPECT_GT(blue, 50) << "the particles";
  EXPECT_EQ(picture.At(290, 510), 0x00ff00u) << "the filled half";
  EXPECT_EQ(picture.At(390, 510), 0xffffffu) << "the empty half";
  int ink = 0;
  for (int x = 860; x < 1020; ++x) ink += picture.At(x, 510) < 0x404040u;
  EXPECT_GT(ink, 10) << "the text";
  EXPECT_EQ(picture.At(495, 260), 0xff00ffu) << "the dragged strip moved its block";
  EXPECT_NE(picture.At(640, 260), 0xff00ffu) << "the block left its first place";
}

}  // namespace
}  // namespace sw
