// The picture-size guard on files written by real encoders, whose headers carry more than the
// minimum (colour profiles, tables, metadata) before the size.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/picture_size.h"

namespace sw {
namespace {

// Encodes a blank RGBA picture of the given size with `save`, into memory.
template <class Save>
std::string Encode(int width, int height, Save save) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
      &SDL_FreeSurface);
  EXPECT_NE(surface, nullptr) << SDL_GetError();
  if (!surface) return {};
  std::string bytes(std::size_t{1} << 20, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_EQ(save(surface.get(), out), 0) << IMG_GetError();
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  return bytes;
}

TEST(EncodedPictureTest, GuardReadsWhatTheEncoderWrote) {
  const auto png = [](SDL_Surface* s, SDL_RWops* out) { return IMG_SavePNG_RW(s, out, 0); };
  const auto jpeg = [](SDL_Surface* s, SDL_RWops* out) { return IMG_SaveJPG_RW(s, out, 0, 80); };
  for (auto [width, height] : {std::pair{300, 200}, std::pair{1, 4096}}) {
    EXPECT_EQ(BoundedPictureSize(Encode(width, height, png)), (PictureSize{width, height}));
    EXPECT_EQ(BoundedPictureSize(Encode(width, height, jpeg)), (PictureSize{width, height}));
  }
  EXPECT_FALSE(BoundedPictureSize(Encode(4097, 2, jpeg)));
  EXPECT_FALSE(BoundedPictureSize(Encode(2, 4097, png)));
}

}  // namespace
}  // namespace sw
