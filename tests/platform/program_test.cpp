// The game program as a player starts it: without a display, with a faulty scene, and closed
// by the system while it plays.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform_fixture.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

/// A copy of the built game in a folder of its own, beside assets that the test writes.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path built = fs::path(ExecutableDir()) / "sunny-ward";
    if (!fs::exists(built)) GTEST_SKIP() << "the game is not built";
    fs::copy_file(built, dir_.path() / "sunny-ward");
    testing::WriteFile(dir_.path() / "assets/scenes/build.yaml",
                       "- Ward: scenes/ward.yaml\n- Broken: scenes/broken.yaml\n");
    testing::WriteFile(dir_.path() / "assets/scenes/ward.yaml", "objects:\n  - name: Bed\n");
    // What start-up makes for the whole run, when the game starts in another scene.
    testing::WriteFile(dir_.path() / "assets/prefabs/shell/run_services.yaml",
                       "name: RunServices\n");
    testing::WriteFile(dir_.path() / "assets/scenes/broken.yaml",
                       "objects:\n  - name: Bed\n    colour: red\n");
  }

  /// Runs the game with `environment` before it and returns its exit status; what it printed
  /// goes to output().
  int Run(const std::string& environment, const std::string& arguments) {
    const std::string command = "cd " + dir_.path().string() + " && " + environment +
                                " ./sunny-ward --profile profile " + arguments + " >out.txt 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string output() const { return testing::ReadFile(dir_.path() / "out.txt"); }

  // In a sanitizer build the OpenGL driver's leftovers would read as leaks of the game: the test
  // programs keep the driver loaded to the end, a program they start does not.
  static constexpr const char* kOffscreen =
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";
  testing::TempDir dir_;
};

TEST_F(ProgramTest, WithoutADisplayItSaysSoAndFails) {
  EXPECT_NE(Run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", ""), 0);
  EXPECT_NE(output().find("sunny-ward: cannot open the game's window: no display"),
            std::string::npos)
      << output();
}

TEST_F(ProgramTest, AFaultySceneNamesItsFileAndLine) {
  EXPECT_EQ(Run(kOffscreen, "--scene Broken"), 1);
  EXPECT_NE(output().find("sunny-ward: scenes/broken.yaml:3: "), std::string::npos) << output();
  EXPECT_EQ(Run(kOffscreen, "--scene Missing"), 1);
  EXPECT_NE(output().find("no scene named 'Missing'"), std::string::npos) << output();
}

TEST_F(ProgramTest, PlaysUntilTheSystemClosesIt) {
  // SIGTERM reaches the game as a request to close its window.
  EXPECT_EQ(Run(std::string(kOffscreen) + " timeout --preserve-status -s TERM 1", "--size 320x180"),
            0)
      << output();
}

}  // namespace
}  // namespace sw
