// Start-up: the first-launch defaults, and when the main menu comes up as the remote values
// arrive early, late or never.

#include <functional>
#include <memory>

#include "engine/prefs.h"
#include "game_fixture.h"
#include "services/remote_config.h"
#include "shell/level_flow.h"

namespace sw {
namespace {

/// Remote values that arrive when the test says so, with the app-open ad wanted.
class HeldRemoteConfig : public OfflineRemoteConfig {
 public:
  void Fetch(std::function<void(TaskState)> done) override { held_ = std::move(done); }
  FetchStatus last_status() const override { return FetchStatus::kSuccess; }
  void Arrive() {
    if (held_) std::exchange(held_, {})(TaskState::kCompleted);
  }

 private:
  std::function<void(TaskState)> held_;
};

class SplashTest : public testing::GameTest {
 protected:
  /// Starts the game in its first scene; the remote values come at `arrival` seconds (never
  /// when negative).
  void Launch(float arrival) {
    auto config = std::make_unique<HeldRemoteConfig>();
    config_ = config.get();
    ServiceLinks::set_remote_config(std::move(config));
    engine().LoadSceneNow("Splash");
    arrival_ = arrival;
    clock_ = 0;
  }
  /// Runs to `t` seconds since the launch.
  void RunTo(float t) {
    for (; clock_ < t - 1e-4f; clock_ += 1.f / 60) {
      if (arrival_ >= 0 && clock_ >= arrival_) {
        config_->Arrive();
        arrival_ = -1;
      }
      game_->Frame(1.f / 60);
    }
  }
  bool Shown(const char* part) {
    Object* canvas = engine().Find("Canvas");
    return canvas && canvas->FindChild(part)->active_self();
  }

  HeldRemoteConfig* config_ = nullptr;
  float arrival_ = -1;
  float clock_ = 0;
};

TEST_F(SplashTest, TheFirstLaunchSwitchesSoundOnAndALaterOneWritesNothing) {
  MakeGame();
  Launch(0.5f);
  RunTo(0.1f);
  EXPECT_EQ(engine().prefs().GetInt("isapplaunchedfirsttime"), 1);
  EXPECT_EQ(engine().prefs().GetInt("keysound"), 1);
  EXPECT_EQ(engine().prefs().GetInt("SfxKeySound"), 1);
  EXPECT_TRUE(StaticVariables::firstLaunch);

  MakeGame();
  engine().prefs().SetInt("isapplaunchedfirsttime", 1);
  engine().prefs().SetInt("keysound", 0);
  Launch(0.5f);
  RunTo(0.1f);
  EXPECT_EQ(engine().prefs().GetInt("keysound"), 0);
  EXPECT_FALSE(StaticVariables::firstLaunch);
}

TEST_F(SplashTest, TheLoaderShowsOnceTheLogoHasGoneAndTheAppOpenAdIsWanted) {
  struct Case {
    float arrival;      // of the remote values; they want the app-open ad
    float loader_from;  // when the loader shows (never when negative)
  } cases[] = {{1, 3.1f}, {5, 5}, {-1, -1}};
  for (const Case& c : cases) {
    MakeGame();
    Launch(c.arrival);
    RunTo(3.05f);
    EXPECT_FALSE(Shown("Loader")) << c.arrival;
    EXPECT_TRUE(Shown("LogoScreen")) << c.arrival;
    if (c.loader_from > 0) {
      RunTo(c.loader_from + 0.05f);
      EXPECT_FALSE(Shown("LogoScreen")) << c.arrival;
      EXPECT_TRUE(Shown("Loader")) << c.arrival;
      EXPECT_TRUE(Shown("Env")) << c.arrival;
    } else {
      RunTo(5);
      EXPECT_FALSE(Shown("Loader"));
    }
    // No app-open ad is ready in this game: the menu comes at the first frame after 10 s.
    RunTo(9.95f);
    EXPECT_EQ(engine().scene_name(), "Splash") << c.arrival;
    RunTo(10.1f);
    EXPECT_EQ(engine().scene_name(), "MainMenu") << c.arrival;
  }
}

TEST_F(SplashTest, RemoteValuesThatAskForNoAdLetTheMenuComeOnceTheLogoHasGone) {
  MakeGame();
  Launch(-1);
  RunTo(1);
  // The values that arrive say no app-open ad (the fetch failed); a second word is not heard.
  ExampleRemoteConfigABtests::OnRemoteConfigsUpdatedEvent.Raise();
  ExampleRemoteConfigABtests::_instance->ShowAppOpen = true;
  ExampleRemoteConfigABtests::OnRemoteConfigsUpdatedEvent.Raise();
  RunTo(3.05f);
  EXPECT_EQ(engine().scene_name(), "Splash");
  RunTo(3.25f);
  EXPECT_EQ(engine().scene_name(), "MainMenu");
}

}  // namespace
}  // namespace sw
