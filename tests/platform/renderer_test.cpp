// The renderer draws the engine's draw list into an offscreen window, read back pixel by pixel.

#include "platform/renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/log.h"
#include "platform/media_headers.h"
#include "platform_fixture.h"

namespace sw {
namespace {

using Rgb = std::array<int, 3>;

Rgb At(const Pixels& frame, int x, int y) {
  const unsigned char* p = frame.at(x, y);
  return {p[0], p[1], p[2]};
}

// Within one step of 255 for colours that went through 8-bit blending.
void ExpectNear(const Rgb& seen, const Rgb& expected, const char* where) {
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(seen[c], expected[c], 1) << where << " channel " << c;
}

void AddRect(DrawList& list, int texture, Vec2 from, Vec2 to, Color premultiplied, Rect clip = {}) {
  const Vec2 corners[4] = {from, {to.x, from.y}, to, {from.x, to.y}};
  const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  list.AddQuad(texture, corners, uvs, premultiplied, clip);
}

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    window_ = testing::OpenOffscreen({64, 48}, why);
    if (!window_) GTEST_SKIP() << "no offscreen drawing: " << why;
    list_.clear = {0, 0, 1, 1};
  }
  Renderer& renderer() { return window_->renderer(); }

  std::unique_ptr<Window> window_;
  DrawList list_;
};

TEST_F(RendererTest, APlainQuadLandsWhereTheListPutsIt) {
  ASSERT_EQ(renderer().output_size(), Vec2(64, 48));
  // Window pixels from the top left: the quad sits in the upper left part.
  AddRect(list_, -1, {8, 4}, {24, 20}, {1, 0, 0, 1});
  renderer().Draw(list_);
  const Pixels frame = renderer().ReadFrame();
  ExpectNear(At(frame, 8, 4), {255, 0, 0}, "first pixel inside");
  ExpectNear(At(frame, 23, 19), {255, 0, 0}, "last pixel inside");
  ExpectNear(At(frame, 24, 10), {0, 0, 255}, "right of it");
  ExpectNear(At(frame, 10, 20), {0, 0, 255}, "below it");
  ExpectNear(At(frame, 10, 44), {0, 0, 255}, "where a flipped frame would have it");
}

TEST_F(RendererTest, ColoursAndPicturesBlendPremultiplied) {
  // The fixture is red at straight alpha 128: premultiplied on loading, it covers half.
  Vec2 size;
  const int picture = renderer().Load(testing::DataFile("three_by_five.png"), size);
  ASSERT_GE(picture, 0);
  EXPECT_EQ(size, Vec2(3, 5));
  AddRect(list_, -1, {0, 0}, {32, 48}, {0.5f, 0, 0, 0.5f});
  AddRect(list_, picture, {32, 0}, {64, 48}, {1, 1, 1, 1});
  // A colour of zero alpha that still adds light: only premultiplied blending shows it.
  AddRect(list_, -1, {0, 40}, {64, 48}, {0, 0.5f, 0, 0});
  renderer().Draw(list_);
  const Pixels frame = renderer().ReadFrame();
  ExpectNear(At(frame, 16, 20), {128, 0, 127}, "half-covering colour");
  ExpectNear(At(frame, 48, 20), {128, 0, 127}, "half-covering picture");
  ExpectNear(At(frame, 16, 44), {128, 128, 127}, "adding colour");
}

// Opaque pictures in an opaque colour are drawn without blending; the same picture faded, or
// tinted translucent, still blends with what lies under it.
TEST_F(RendererTest, AnOpaquePictureBlendsOnlyWhenItsColourIsTranslucent) {
  const int white = renderer().AddTexture({1, 1, {255, 255, 255, 255}});
  ASSERT_GE(white, 0);
  AddRect(list_, white, {0, 0}, {16, 48}, {1, 1, 1, 1});
  AddRect(list_, white, {16, 0}, {32, 48}, {0.5f, 0.5f, 0.5f, 0.5f});
  AddRect(list_, white, {32, 0}, {48, 48}, {0.5f, 0, 0, 1});
  renderer().Draw(list_);
  const Pixels frame = renderer().ReadFrame();
  ExpectNear(At(frame, 8, 20), {255, 255, 255}, "opaque");
  ExpectNear(At(frame, 24, 20), {128, 128, 255}, "faded");
  ExpectNear(At(frame, 40, 20), {128, 0, 0}, "tinted but opaque");
}

// Pictures are kept at about the size the window shows them; once they show larger, they are
// loaded again.
TEST_F(RendererTest, PicturesAreKeptAtTheSizeTheyShowAt) {
  // Columns one pixel wide, red and green by turns.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 8, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  for (int x = 0; x < 32; ++x) {
    const SDL_Rect column{x, 0, 1, 8};
    SDL_FillRect(surface, &column,
                 x % 2 ? SDL_MapRGBA(surface->format, 0, 255, 0, 255)
                       : SDL_MapRGBA(surface->format, 255, 0, 0, 255));
  }
  testing::TempDir dir;
  ASSERT_EQ(IMG_SavePNG(surface, (dir / "columns.png").c_str()), 0);
  SDL_FreeSurface(surface);
  Vec2 size;
  const int picture = renderer().Load(dir / "columns.png", size);
  ASSERT_GE(picture, 0);
  AddRect(list_, picture, {0, 0}, {32, 8}, {1, 1, 1, 1});
  const auto drawn = [&](float scale) {
    renderer().SetPictureScale(scale);
    renderer().Draw(list_);
    return renderer().ReadFrame();
  };
  Pixels frame = drawn(0.4f);
  ExpectNear(At(frame, 10, 4), {128, 128, 0}, "kept at half its size, columns run together");
  ExpectNear(At(frame, 11, 4), {128, 128, 0}, "the next column");
  frame = drawn(1);
  ExpectNear(At(frame, 10, 4), {255, 0, 0}, "loaded again at full size");
  ExpectNear(At(frame, 11, 4), {0, 255, 0}, "its next column");
  EXPECT_EQ(size, Vec2(32, 8)) << "the picture keeps its size";
}

TEST_F(RendererTest, TextureCoordinatesAndClippingFollowTheList) {
  // A picture red on its left half and green on its right, drawn upside down.
  Pixels picture{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}};
  const int texture = renderer().AddTexture(picture);
  const Vec2 corners[4] = {{0, 0}, {64, 0}, {64, 24}, {0, 24}};
  const Vec2 mirrored[4] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
  list_.AddQuad(texture, corners, mirrored, {1, 1, 1, 1});
  // A white band clipped to a 10-pixel square.
  AddRect(list_, -1, {0, 24}, {64, 48}, {1, 1, 1, 1}, Rect{{5, 30}, {10, 10}});
  renderer().Draw(list_);
  const Pixels frame = renderer().ReadFrame();
  ExpectNear(At(frame, 4, 12), {0, 255, 0}, "mirrored left");
  ExpectNear(At(frame, 60, 12), {255, 0, 0}, "mirrored right");
  ExpectNear(At(frame, 5, 30), {255, 255, 255}, "clip's first pixel");
  ExpectNear(At(frame, 14, 39), {255, 255, 255}, "clip's last pixel");
  ExpectNear(At(frame, 15, 35), {0, 0, 255}, "right of the clip");
  ExpectNear(At(frame, 10, 29), {0, 0, 255}, "above the clip");
}

TEST_F(RendererTest, AScreenshotIsTheFrameAsAPng) {
  AddRect(list_, -1, {8, 4}, {24, 20}, {1, 0, 0, 1});
  renderer().Draw(list_);
  testing::TempDir dir;
  ASSERT_TRUE(renderer().SaveScreenshot(dir / "shot.png"));
  EXPECT_EQ(ReadPngSize(dir / "shot.png"), Vec2(64, 48));
  SDL_Surface* loaded = IMG_Load((dir / "shot.png").c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* pixels = static_cast<const unsigned char*>(shot->pixels);
  const auto pixel = [&](int x, int y) {
    const unsigned char* p = pixels + y * shot->pitch + x * 4;
    return std::array<int, 4>{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(pixel(10, 6), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(pixel(40, 30), (std::array<int, 4>{0, 0, 255, 255}));
  SDL_FreeSurface(shot);
  SDL_FreeSurface(loaded);
  EXPECT_FALSE(renderer().SaveScreenshot(dir / "no-such-folder/shot.png"));
}

// Only the visible part of a picture is kept: drawn whole, mirrored or in part, it shows as the
// whole picture would.
TEST_F(RendererTest, APictureWithClearMarginsDrawsAsAWholeOne) {
  // 40 pixels square, clear but for a red square from (10, 20) to (20, 30).
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
  const SDL_Rect square{10, 20, 10, 10};
  SDL_FillRect(surface, &square, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
  testing::TempDir dir;
  ASSERT_EQ(IMG_SavePNG(surface, (dir / "square.png").c_str()), 0);
  SDL_FreeSurface(surface);
  Vec2 size;
  const int picture = renderer().Load(dir / "square.png", size);
  ASSERT_GE(picture, 0);
  EXPECT_EQ(size, Vec2(40, 40)) << "the picture keeps its size";

  const Color white{1, 1, 1, 1};
  struct Case {
    const char* what;
    Vec2 to;       // the quad from (0, 0)
    float u0, u1;  // its texture coordinates across
    int red_x, clear_x;
  };
  for (const Case& c :
       {Case{"whole", {40, 40}, 0, 1, 15, 25}, Case{"mirrored", {40, 40}, 1, 0, 25, 15},
        Case{"its left part, cut through the square", {15, 40}, 0, 0.375f, 12, 17}}) {
    list_.Clear();
    const Vec2 corners[4] = {{0, 0}, {c.to.x, 0}, c.to, {0, c.to.y}};
    const Vec2 uvs[4] = {{c.u0, 0}, {c.u1, 0}, {c.u1, 1}, {c.u0, 1}};
    list_.AddQuad(picture, corners, uvs, white);
    renderer().Draw(list_);
    const Pixels frame = renderer().ReadFrame();
    ExpectNear(At(frame, c.red_x, 25), {255, 0, 0}, c.what);
    ExpectNear(At(frame, c.clear_x, 25), {0, 0, 255}, c.what);
    ExpectNear(At(frame, 5, 5), {0, 0, 255}, c.what);
  }
}

// Pictures of every PNG layout read as the same colours; one cut short draws nothing and says so.
TEST_F(RendererTest, PicturesReadInEveryLayoutAndACutShortOneDrawsNothing) {
  testing::TempDir dir;
  const auto save = [&](Uint32 format, const char* name) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, format);
    EXPECT_NE(surface, nullptr);
    if (surface->format->palette) {
      const SDL_Color red{255, 0, 0, 255};
      SDL_SetPaletteColors(surface->format->palette, &red, 0, 1);
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
    EXPECT_EQ(IMG_SavePNG(surface, (dir / name).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    return dir / name;
  };
  const auto draws_red = [&](const std::string& file) {
    Vec2 size;
    const int picture = renderer().Load(file, size);
    list_.Clear();
    AddRect(list_, picture, {0, 0}, {16, 16}, {1, 1, 1, 1});
    renderer().Draw(list_);
    return At(renderer().ReadFrame(), 8, 8) == Rgb{255, 0, 0};
  };
  for (auto [format, name] :
       {std::pair{SDL_PIXELFORMAT_RGBA32, "rgba.png"}, std::pair{SDL_PIXELFORMAT_RGB24, "rgb.png"},
        std::pair{SDL_PIXELFORMAT_INDEX8, "palette.png"}})
    EXPECT_TRUE(draws_red(save(format, name))) << name;

  // The header and size are whole; the picture's data stops half way.
  const std::string whole = testing::ReadFile(save(SDL_PIXELFORMAT_RGBA32, "cut.png"));
  testing::WriteFile(dir / "cut.png", whole.substr(0, whole.size() / 2));
  const int errors = log::ErrorCount();
  EXPECT_FALSE(draws_red(dir / "cut.png"));
  EXPECT_EQ(log::ErrorCount(), errors + 1);
}

}  // namespace
}  // namespace sw
