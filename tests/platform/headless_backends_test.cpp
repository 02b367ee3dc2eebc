// The stand-ins for the renderer and the sound device.

#include "platform/headless_backends.h"

#include <gtest/gtest.h>

#include "platform_fixture.h"

namespace sw {
namespace {

using testing::DataFile;

TEST(SizeOnlyTextures, GiveEachPictureItsSize) {
  SizeOnlyTextures textures;
  Vec2 size{0, 0};
  const int texture = textures.Load(DataFile("three_by_five.png"), size);
  EXPECT_GE(texture, 0);
  EXPECT_EQ(size, Vec2(3, 5));
  EXPECT_EQ(textures.Load(DataFile("quarter_second.ogg"), size), -1);
  EXPECT_EQ(textures.loaded(), 1);
  textures.Unload(texture);
  EXPECT_EQ(textures.loaded(), 0);
}

TEST(SilentAudio, AVoicePlaysForItsClipsLengthOnTheGamesClock) {
  SilentAudio audio;
  float length = 0;
  const int sound = audio.Load(DataFile("quarter_second.ogg"), length);
  ASSERT_GE(sound, 0);
  EXPECT_EQ(length, 0.25f);

  const int once = audio.Play(sound, 1, false);
  const int looping = audio.Play(sound, 1, true);
  const int stopped = audio.Play(sound, 1, false);
  audio.Stop(stopped);
  EXPECT_TRUE(audio.Playing(once));
  EXPECT_FALSE(audio.Playing(stopped));
  audio.Advance(0.2f);
  EXPECT_TRUE(audio.Playing(once));
  audio.Advance(0.1f);
  EXPECT_FALSE(audio.Playing(once));
  audio.Advance(60);
  EXPECT_TRUE(audio.Playing(looping));
  audio.Stop(looping);
  EXPECT_FALSE(audio.Playing(looping));

  EXPECT_EQ(audio.Play(sound + 1, 1, false), -1);
  EXPECT_EQ(audio.Load(DataFile("three_by_five.png"), length), -1);

  // Unloading a sound silences its voices, and a sound loaded after it gets an id of its own.
  const int again = audio.Play(sound, 1, true);
  audio.Unload(sound);
  EXPECT_FALSE(audio.Playing(again));
  EXPECT_EQ(audio.Play(sound, 1, false), -1);
  EXPECT_NE(audio.Load(DataFile("quarter_second.ogg"), length), sound);
}

}  // namespace
}  // namespace sw
