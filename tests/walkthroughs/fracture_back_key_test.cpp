// The back key in the clinic's bone, finger, thumb and pin levels, pressed as a player would: it
// wakes after the level's first 3 s of game time (a pause in them does not count), then asks
// whether to quit over the level, which stands still until No; Yes quits the game.

#include <gtest/gtest.h>

#include "walkthroughs/walk_options.h"

namespace sw {
namespace {

constexpr const char* kNo = "ExitLayer/ExitPopup/Popup/NoButton";

class FractureBackKey : public ::testing::TestWithParam<const char*> {
 protected:
  FractureBackKey() : p(WalkOptions({1280, 720}, 60, false)) { p.Start(GetParam()); }
  bool Asking() { return p.Find("ExitLayer/ExitPopup") != nullptr; }
  Player p;
};

TEST_P(FractureBackKey, AsksOnceAwakeAndNoLetsTheLevelGoOn) {
  p.Wait(2);
  p.Tap("PauseButton");
  p.Wait(2);
  p.Tap("LevelHud/PausePopup/Popup/ResumeButton");
  p.Until([&] { return !p.Find("LevelHud/PausePopup/Popup"); }, 2, "the pause popup to close");
  // About 2.3 s of game time have run: the key still sleeps.
  p.Key(Key::kBack);
  p.Wait(0.5f);
  EXPECT_FALSE(Asking());
  p.Wait(0.7f);
  p.Key(Key::kBack);
  p.Await(kNo, 1);
  p.Wait(0.5f);
  EXPECT_EQ(p.engine().time().scale, 0);
  p.Tap(kNo);
  p.Until([&] { return !Asking(); }, 1, "the question to close");
  EXPECT_EQ(p.engine().time().scale, 1);
  EXPECT_EQ(p.engine().scene_name(), GetParam());
  EXPECT_FALSE(p.engine().quit_requested());
}

TEST_P(FractureBackKey, YesQuits) {
  p.Wait(3.5f);
  p.Key(Key::kBack);
  p.Await(kNo, 1);
  p.Wait(0.5f);
  p.Tap("ExitLayer/ExitPopup/Popup/YesButton");
  EXPECT_TRUE(p.engine().quit_requested());
}

INSTANTIATE_TEST_SUITE_P(Levels, FractureBackKey,
                         ::testing::Values("8-BoneBreakGameplay", "2-FingerBreakGameplay",
                                           "5-ThumbBreakGameplay", "7-PinGameplay"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace sw
