// The program's loop in an offscreen window: frames run, minimising pauses the game and saves
// the preferences, and closing the window quits.

#include "platform/game_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/view.h"
#include "platform/headless_backends.h"
#include "platform_fixture.h"

namespace sw {
namespace {

void Push(Uint32 type, Uint8 window_event = 0) {
  SDL_Event event{};
  event.type = type;
  event.window.event = window_event;
  SDL_PushEvent(&event);
}

TEST(GameLoop, RunsFramesPausesInTheBackgroundAndQuitsOnClose) {
  std::string why;
  auto window = testing::OpenOffscreen({160, 90}, why);
  if (!window) GTEST_SKIP() << "no offscreen drawing: " << why;
  testing::TempDir dir;
  testing::WriteFile(dir.path() / "assets/scenes/build.yaml", "- Ward: scenes/ward.yaml\n");
  testing::WriteFile(dir.path() / "assets/scenes/ward.yaml", "objects:\n  - name: Bed\n");
  EngineOptions options;
  options.assets_root = dir / "assets";
  options.prefs_file = dir / "profile/prefs.json";
  SilentAudio audio;
  Engine engine(options, window->renderer(), audio);
  engine.LoadSceneNow("Ward");
  GameLoop loop(engine, *window, nullptr, 200);

  for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop.RunFrame());
  EXPECT_EQ(engine.time().frame, 3);
  EXPECT_EQ(engine.view().window_size(), window->drawable_size());

  const float before = engine.time().real_time;
  engine.prefs().SetInt("stars", 3);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  ASSERT_TRUE(loop.RunFrame());
  EXPECT_TRUE(engine.paused());
  EXPECT_EQ(Prefs(options.prefs_file).GetInt("stars"), 3) << "saved on going to the background";
  ASSERT_TRUE(loop.RunFrame());
  EXPECT_EQ(engine.time().frame, 3) << "no frames while minimised";

  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
  ASSERT_TRUE(loop.RunFrame());
  EXPECT_FALSE(engine.paused());
  ASSERT_TRUE(loop.RunFrame());
  EXPECT_GT(engine.time().frame, 3);
  // Two frames of 5 ms; the half second spent minimised would count as a long frame (0.1 s).
  EXPECT_LT(engine.time().real_time - before, 0.08f) << "the time minimised counted";

  engine.prefs().SetInt("stars", 4);
  Push(SDL_QUIT);
  EXPECT_FALSE(loop.RunFrame());
  EXPECT_TRUE(engine.quit_requested());
  EXPECT_EQ(Prefs(options.prefs_file).GetInt("stars"), 4) << "saved on quitting";
}

}  // namespace
}  // namespace sw
