// The asthma level played by pointer at several window sizes and frame rates, also clumsily, and
// the whole start-up road into it; each run checks its timings and what it saved.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log.h"
#include "playtest/walkthroughs.h"
#include "services/publisher/analytics.h"
#include "walkthroughs/walk_options.h"

namespace sw {
namespace {

class AsthmaWalk : public ::testing::TestWithParam<WalkVariant> {};

TEST_P(AsthmaWalk, Finishes) {
  const WalkVariant& v = GetParam();
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough("Asthma"), WalkOptions(v.size, v.fps, v.clumsy)), "");
}

INSTANTIATE_TEST_SUITE_P(Variants, AsthmaWalk, ::testing::ValuesIn(kWalkVariants), WalkVariantName);

TEST(ClumsyAsthma, FinishesOnSeveralSeeds) {
  for (std::uint64_t seed : {2, 3, 5, 8, 13})
    EXPECT_EQ(RunWalkthrough(*FindWalkthrough("Asthma"), WalkOptions({1280, 720}, 60, true, seed)),
              "")
        << "seed " << seed;
}

TEST(StartUp, FirstLaunchThroughTheMenusIntoTheLevelAndBackThenARestart) {
  const auto profile =
      std::filesystem::temp_directory_path() / ("sw-start-up-" + std::to_string(::getpid()));
  std::filesystem::remove_all(profile);
  PlayOptions options = WalkOptions({1280, 720}, 60, false);
  options.profile = profile.string();
  std::vector<std::string> events;
  {
    Player player(options);
    player.Start("Splash");
    DUReduvavodManager::Instance()->Callbacks()._ProgressionEvent +=
        [&](LevelStatus status, const std::string& level, const std::string&, int) {
          events.push_back(std::string(LevelStatusName(status)) + " " + level);
        };
    WalkStartUp(player);
    EXPECT_EQ(log::ErrorCount(), 0);
  }
  // The chain goes on into the rib-cage level, which reports its start under the number the level
  // list gave (the chain itself sets none).
  EXPECT_EQ(events, (std::vector<std::string>{"Start 1", "Complete 1", "Start 1"}));
  // The saved progress is there at the next launch, which opens the entry after the asthma level.
  Player again(options);
  again.Start("Splash");
  again.UntilScene("MainMenu", 12);
  again.ExpectPref("asthma_played", 1);
  again.ExpectPref("LevelsPlayed", 1);
  again.ExpectPref("is_played_once", 1);
  std::filesystem::remove_all(profile);
}

}  // namespace
}  // namespace sw
