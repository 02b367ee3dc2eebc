// The mini-games played by pointer at several window sizes and frame rates, also clumsily, and
// each of them lost: the game-over popup's retry starts it afresh, its home button leads back to
// the level list, and nothing of a win is saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "playtest/walkthroughs.h"

namespace sw {
namespace {

// Plays each mini-game scene to a win under a grid of window and player variants, then loses each
// one twice in a single session, and lastly taps the level list's game buttons against a prepared
// profile. Every run takes its settings from this helper, which finds the assets beside the
// running test binary, so the working directory does not matter. The winning runs hand control to
// RunWalkthrough; the other tests drive a Player step by step, and their waits and taps have to
// keep their order.
PlayOptions Options(Vec2 size, int fps, bool clumsy, std::uint64_t seed = 1) {
  PlayOptions options;
  options.assets = (std::filesystem::canonical("/proc/self/exe").parent_path() / "assets").string();
  options.size = size;
  options.fps = fps;
  options.clumsy = clumsy;
  options.seed = seed;
  return options;
}

// Each variant carries its own seed, 1 to 9, so no two of them repeat the same seeded run.
struct Variant {
  const char* name;
  Vec2 size;
  int fps;
  bool clumsy;
  std::uint64_t seed;
};

struct Game {
  const char* scene;
};

class MiniGameWalk : public ::testing::TestWithParam<std::tuple<Game, Variant>> {};

TEST_P(MiniGameWalk, Wins) {
  const auto& [game, v] = GetParam();
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough(game.scene), Options(v.size, v.fps, v.clumsy, v.seed)),
            "");
}

// Four games times nine variants make 36 separate test cases.
INSTANTIATE_TEST_SUITE_P(
    Variants, MiniGameWalk,
    ::testing::Combine(::testing::Values(Game{"MiniGame-1"}, Game{"MiniGame-2"}, Game{"MiniGame-3"},
                                         Game{"MiniGame-4"}),
                       ::testing::Values(Variant{"plain", {1280, 720}, 60, false, 1},
                                         Variant{"upright", {720, 1280}, 60, false, 2},
                                         Variant{"square", {1024, 768}, 60, false, 3},
                                         Variant{"wide", {2400, 1080}, 60, false, 4},
                                         Variant{"slow", {1280, 720}, 30, false, 5},
                                         Variant{"fast", {1280, 720}, 144, false, 6},
                                         Variant{"clumsy", {1280, 720}, 60, true, 7},
                                         Variant{"clumsy_upright_slow", {720, 1280}, 30, true, 8},
                                         Variant{"clumsy_wide_fast", {2400, 1080}, 144, true, 9})),
    [](const auto& info) {
      std::string scene = std::get<0>(info.param).scene;
      // GoogleTest takes only letters, digits and underscores in a case name, so MiniGame-1 with
      // plain becomes MiniGame1_plain.
      std::erase(scene, '-');
      return scene + "_" + std::get<1>(info.param).name;
    });

struct Loss {
  const char* scene;
  // The number need not match the scene's: MiniGame-2 goes with MiniGame4, and MiniGame-4 with
  // MiniGame2.
  const char* key;  // written only by a win
  void (*lose)(Player&);
};

class MiniGameLoss : public ::testing::TestWithParam<Loss> {};

TEST_P(MiniGameLoss, RetryStartsAfreshAndHomeLeadsToTheLevelList) {
  const Loss& loss = GetParam();
  // The count belongs to the whole process, so errors logged by earlier tests must be discounted;
  // only growth from here on fails the test.
  const int errors = log::ErrorCount();
  Player p(Options({1280, 720}, 60, false));
  p.Start(loss.scene);
  loss.lose(p);
  p.Wait(1);
  p.Tap("GameOverPopup/Panel/Retry");
  // A retry reloads the scene under the same name, so the name cannot show that it happened; the
  // popup's disappearance can.
  p.Until([&] { return p.Find("GameOverPopup/Panel") == nullptr; }, 2, "the scene to start again");
  EXPECT_EQ(p.engine().scene_name(), loss.scene);
  // Losing again proves that the restarted game really plays, and brings back the popup whose home
  // button is tried next.
  loss.lose(p);
  p.Wait(1);
  p.Tap("GameOverPopup/Panel/Home");
  p.UntilScene("SelectionScreen", 3);
  p.ExpectPref(loss.key, -1);
  p.ExpectPref("LevelsPlayed", 0);
  EXPECT_EQ(log::ErrorCount(), errors);
}

INSTANTIATE_TEST_SUITE_P(Games, MiniGameLoss,
                         ::testing::Values(Loss{"MiniGame-1", "MiniGame1", LoseCatch},
                                           Loss{"MiniGame-2", "MiniGame4", LoseMaze},
                                           Loss{"MiniGame-3", "MiniGame3", LoseTap},
                                           Loss{"MiniGame-4", "MiniGame2", LoseFindBall}),
                         [](const auto& info) {
                           std::string scene = info.param.scene;
                           std::erase(scene, '-');
                           return scene;
                         });

// The level list's mini-game buttons: each opens its game once the level beside it has been
// played, and stays shut before.
TEST(MiniGameButtons, OpenTheirGamesOnceTheLevelBesideThemIsPlayed) {
  // The process id keeps test processes running side by side out of each other's profile; the
  // removal below clears what an earlier process with the same id may have left.
  const auto profile = std::filesystem::temp_directory_path() /
                       ("sw-minigame-buttons-" + std::to_string(::getpid()));
  std::filesystem::remove_all(profile);
  std::filesystem::create_directories(profile);
  // The stream is a temporary, closed at the end of this statement, so the preferences are on disk
  // before the first Player starts.
  std::ofstream(profile / "prefs.json")
      << R"({"isapplaunchedfirsttime": 1, "asthma_played": 1, "eye_played": 1})";
  PlayOptions options = Options({1280, 720}, 60, false);
  options.profile = profile.string();
  struct Case {
    const char* button;
    const char* opens;  // nullptr: locked
  };
  for (const Case& c :
       {Case{"MiniGame2Button", nullptr}, Case{"MiniGame3Button", nullptr},
        Case{"MiniGame1Button", "MiniGame-1"}, Case{"MiniGame4Button", "MiniGame-4"}}) {
    // A new player for each button starts again from the level list, even after the previous tap
    // opened a game; all four share the one profile.
    Player p(options);
    p.Start("SelectionScreen");
    p.Wait(2);
    p.Tap(c.button);
    p.Wait(0.5f);
    // For a locked button the tap must leave the level list in place.
    EXPECT_EQ(p.engine().scene_name(), c.opens ? c.opens : "SelectionScreen") << c.button;
  }
  std::filesystem::remove_all(profile);
}

}  // namespace
}  // namespace sw
