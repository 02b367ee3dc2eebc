// The slow-down warning: four blinks with the alarm, the words popping in and shrinking away.

#include "engine/image.h"
#include "engine/prefs.h"
#include "game_fixture.h"
#include "levels/heart/portrait_sound_controller.h"
#include "levels/heart/slowdown_warning.h"

namespace sw {
namespace {

std::string Scene(bool with_sound) {
  std::string scene = R"(orientation: portrait
objects:
  - name: Main Camera
    tag: MainCamera
    position: [0, 0, -10]
    components: [Camera: {size: 6.4}]
  - name: Canvas
    components: [Canvas: {}]
    children:
      - name: Warning
        size: [720, 1280]
        components: [Image: {color: [1, 0.4, 0.3, 1]}, SP_Slowdown: {}]
        children:
          - name: Words
            scale: 0
            size: [500, 120]
)";
  if (with_sound) scene += "  - prefab: heart/portrait_sound_controller\n";
  return scene;
}

class SlowdownTest : public testing::GameTest {
 protected:
  void Load(bool with_sound) {
    MakeGame();
    engine().prefs().SetInt("SfxKeySound", 1);
    LoadScene(Scene(with_sound));
    Run(0.1f);
    warning_ = engine().Find("Warning");
  }
  Image& Light() { return *warning_->Get<Image>(); }
  float Words() { return engine().Find("Words")->local_scale.x; }
  Object* warning_ = nullptr;
};

TEST_F(SlowdownTest, BlinksFourTimesThenGoes) {
  Load(true);
  warning_->Get<SP_Slowdown>()->ShowPopup();
  EXPECT_TRUE(SoundController_Portrait2D::_sc->source("_alarmSound")->is_playing());
  int blinks = 0;
  bool lit = false;
  for (float t = 0; t < 1.7f; t += 0.02f) {
    Run(0.02f, 0.02f);
    const bool now = Light().cross_fade_alpha() > 0.5f;
    if (now && !lit) ++blinks;
    lit = now;
  }
  EXPECT_EQ(blinks, 4);
  EXPECT_NEAR(Words(), 1, 1e-3);
  EXPECT_TRUE(Light().enabled());
  Run(0.1f);  // 1.8 s after the call
  EXPECT_FALSE(Light().enabled());
  Run(0.3f);  // 2.1 s
  EXPECT_NEAR(Words(), 0, 1e-3);
}

TEST_F(SlowdownTest, ShowsWithoutTheCoursesSoundController) {
  Load(false);
  warning_->Get<SP_Slowdown>()->ShowPopup();
  Run(0.5f);
  EXPECT_NEAR(Words(), 1, 1e-3);
}

// A second fault during a warning starts a second blinking; the first one's end hides the light,
// the second one's end shrinks the words again.
TEST_F(SlowdownTest, ASecondFaultDuringAWarning) {
  Load(true);
  auto* warning = warning_->Get<SP_Slowdown>();
  warning->ShowPopup();
  Run(1);
  warning->ShowPopup();
  Run(0.85f);  // 1.85 s after the first
  EXPECT_FALSE(Light().enabled());
  Run(1.0f);  // 1.85 s after the second
  EXPECT_NEAR(Words(), 0, 0.05);
}

}  // namespace
}  // namespace sw
