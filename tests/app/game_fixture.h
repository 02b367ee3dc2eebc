#pragma once
// A headless game over the built assets, for tests of the shell's components in small scenes
// written on the spot (they may place the game's own prefabs).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/game.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/headless_backends.h"
#include "platform/text.h"

namespace sw::testing {

class GameTest : public ::testing::Test {
 protected:
  GameTest()
      : assets_((std::filesystem::canonical("/proc/self/exe").parent_path() / "assets").string()),
        text_(assets_ + "/fonts/Quicksand-Bold.ttf") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("sw-game-" + std::to_string(::getpid()) + "-" + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~GameTest() override {
    game_.reset();
    std::filesystem::remove_all(folder_);
  }

  /// A game with its profile in the test's folder, not yet in any scene; `settings` is a
  /// settings file (empty: the shipped one).
  Game& MakeGame(const std::string& settings = "") {
    GameOptions options;
    options.assets = assets_;
    options.profile = (folder_ / "profile").string();
    options.settings = settings;
    game_.reset();  // one game at a time, as in the program
    game_ = std::make_unique<Game>(options, textures_, audio_, text_);
    return *game_;
  }

  /// Loads a scene written here; it may use the game's prefabs.
  void LoadScene(const std::string& yaml, const std::string& name = "Test") {
    const auto file = folder_ / (name + ".yaml");
    std::ofstream(file) << yaml;
    game_->engine().LoadSceneFile(file.string(), name);
  }

  void Run(float seconds, float frame = 1.f / 60) {
    for (float t = 0; t < seconds - 1e-6f; t += frame) game_->Frame(frame);
  }

  Engine& engine() { return game_->engine(); }

  std::string assets_;
  std::filesystem::path folder_;
  SizeOnlyTextures textures_;
  SilentAudio audio_;
  MeasuredText text_;
  std::unique_ptr<Game> game_;
};

}  // namespace sw::testing
