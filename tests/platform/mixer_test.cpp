// The mixer on SDL's dummy sound device, and silence when there is no device at all.

#include "platform/mixer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <optional>
#include <string>

#include "engine/log.h"
#include "platform/headless_backends.h"
#include "platform_fixture.h"

namespace sw {
namespace {

/// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = ::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

std::atomic<int> warnings{0};

TEST(Mixer, PlaysStopsAndTellsVoicesApart) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  std::string error;
  auto mixer = Mixer::Open(error);
  if (!mixer) GTEST_SKIP() << "no dummy sound device: " << error;
  float length = 0;
  const int sound = mixer->Load(testing::DataFile("quarter_second.ogg"), length);
  ASSERT_GE(sound, 0);
  EXPECT_EQ(length, 0.25f);  // the same length as the silent stand-in reads

  const int first = mixer->Play(sound, 0.5f, true);
  ASSERT_GE(first, 0);
  EXPECT_TRUE(mixer->Playing(first));
  mixer->Stop(first);
  EXPECT_FALSE(mixer->Playing(first));
  // Its channel goes to the next voice; the old voice must not read as that one.
  const int second = mixer->Play(sound, 1, true);
  EXPECT_NE(second, first);
  EXPECT_TRUE(mixer->Playing(second));
  EXPECT_FALSE(mixer->Playing(first));
  mixer->Stop(first);
  EXPECT_TRUE(mixer->Playing(second)) << "stopping a finished voice stopped another";

  // More voices than the first channels: the mixer makes room.
  for (int i = 0; i < 40; ++i) EXPECT_GE(mixer->Play(sound, 1, true), 0);
  mixer->Pause(true);
  EXPECT_TRUE(mixer->Playing(second));
  mixer->Pause(false);
  EXPECT_EQ(mixer->Play(sound + 1, 1, false), -1);

  // Unloading a sound silences its voices; a sound never played can be unloaded too.
  const int unplayed = mixer->Load(testing::DataFile("quarter_second.ogg"), length);
  EXPECT_NE(unplayed, sound);
  mixer->Unload(sound);
  EXPECT_FALSE(mixer->Playing(second));
  EXPECT_EQ(mixer->Play(sound, 1, false), -1);
  mixer->Unload(unplayed);
  EXPECT_EQ(mixer->Play(unplayed, 1, false), -1);
}

TEST(OpenAudio, WithoutASoundDevicePlaysOnInSilence) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-device");
  warnings = 0;
  log::SetSink([](log::Level level, std::string_view) {
    if (level == log::Level::kWarning) ++warnings;
  });
  const auto audio = OpenAudio();
  log::SetSink(nullptr);
  EXPECT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
  EXPECT_EQ(warnings, 1);
  float length = 0;
  EXPECT_GE(audio->Load(testing::DataFile("quarter_second.ogg"), length), 0);
  EXPECT_EQ(length, 0.25f);
}

}  // namespace
}  // namespace sw
