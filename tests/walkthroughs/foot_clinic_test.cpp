// The foot clinic played by pointer: its front door and each of its levels at several window
// sizes and frame rates, also clumsily on several seeds; and the road from the front door
// through a level and its next-patient panel into the next level, with the patient it showed.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log.h"
#include "engine/prefs.h"
#include "playtest/walkthroughs.h"
#include "services/publisher/analytics.h"
#include "walkthroughs/walk_options.h"

namespace sw {
namespace {

const char* const kClinicWalks[] = {"_Main",           "1-GermsGameplay",    "3-PhoraGameplay",
                                    "4-KanchGameplay", "6-PedicureGameplay", "KanchGameplay"};

struct ClinicWalk {
  const char* walk;
  WalkVariant variant;
};

std::vector<ClinicWalk> AllClinicWalks() {
  std::vector<ClinicWalk> all;
  for (const char* walk : kClinicWalks)
    for (const WalkVariant& v : kWalkVariants) all.push_back({walk, v});
  return all;
}

class FootClinicWalk : public ::testing::TestWithParam<ClinicWalk> {};

TEST_P(FootClinicWalk, Finishes) {
  const ClinicWalk& c = GetParam();
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough(c.walk),
                           WalkOptions(c.variant.size, c.variant.fps, c.variant.clumsy)),
            "");
}

INSTANTIATE_TEST_SUITE_P(Variants, FootClinicWalk, ::testing::ValuesIn(AllClinicWalks()),
                         [](const ::testing::TestParamInfo<ClinicWalk>& info) {
                           std::string name =
                               std::string(info.param.walk) + "_" + info.param.variant.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(ClumsyFootClinic, EveryLevelFinishesOnSeveralSeeds) {
  for (const char* walk : kClinicWalks)
    for (std::uint64_t seed : {2, 3, 5, 8, 13})
      EXPECT_EQ(RunWalkthrough(*FindWalkthrough(walk), WalkOptions({1280, 720}, 60, true, seed)),
                "")
          << walk << ", seed " << seed;
}

TEST(FootClinicRoad, FromTheFrontDoorThroughALevelIntoTheNextWithThePatientItShowed) {
  const auto profile =
      std::filesystem::temp_directory_path() / ("sw-clinic-road-" + std::to_string(::getpid()));
  std::filesystem::remove_all(profile);
  std::filesystem::create_directories(profile);
  {
    // The boil level is open: the first two are done.
    Prefs prefs((profile / "prefs.json").string());
    prefs.SetInt("LevelSelection", 2);
    prefs.Flush();
  }
  PlayOptions options = WalkOptions({1280, 720}, 60, false);
  options.profile = profile.string();
  std::vector<std::string> events;
  {
    Player p(options);
    p.Start("_Main");
    DUReduvavodManager::Instance()->Callbacks()._ProgressionEvent +=
        [&](LevelStatus status, const std::string& level, const std::string&, int) {
          events.push_back(std::string(LevelStatusName(status)) + " " + level);
        };
    p.Wait(1.1f);
    p.Tap("UI/Play");
    p.UntilScene("_MainSelection", 3);
    p.Tap("UI/Levels/Level3");
    p.UntilScene("3-PhoraGameplay", 7);
    // Through the level and its panel into the glass level, which shows the patient it named.
    WalkFootBoils(p);
    EXPECT_EQ(p.engine().scene_name(), "4-KanchGameplay");
    EXPECT_EQ(log::ErrorCount(), 0);
  }
  // A level opened by its button reports its start; the next one, opened by the panel, does not.
  EXPECT_EQ(events, (std::vector<std::string>{"Start 3-PhoraGameplay", "Complete 9"}));
  std::filesystem::remove_all(profile);
}

}  // namespace
}  // namespace sw
