// The step bar prefab: it slides in empty, fills in steps, fills up and slides away, and the
// next level's bar takes over once the old one is gone.

#include "engine/engine.h"
#include "game_fixture.h"
#include "shell/panels.h"

namespace sw {
namespace {

constexpr const char* kLevel = R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {}]
  - prefab: shared/progress_bar
)";

class ProgressBarTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    LoadScene(kLevel);
    Run(0.1f);
  }
  ProgressBar& bar() { return *ProgressBar::instance; }
  // The bar hides while it is out, so it is reached from the prefab's root.
  Object& part(std::string_view path) { return *engine().Find("ProgressBar")->FindChild(path); }
  float fill() { return part("Bar/Fill").Get<Image>()->fill_amount(); }
  bool shown() { return part("Bar").Get<PanelTween>()->is_open(); }
};

TEST_F(ProgressBarTest, FillsInStepsThenFillsUpAndSlidesAway) {
  EXPECT_FALSE(shown());
  bar().BarArrive();
  EXPECT_TRUE(shown());
  EXPECT_EQ(fill(), 0);
  for (int i = 0; i < 2; ++i) bar().FillingBar(0.25f);
  Run(0.6f);
  EXPECT_NEAR(fill(), 0.5f, 1e-4);
  bar().BarBack();
  Run(0.4f);
  EXPECT_NEAR(fill(), 0.5f, 1e-4);  // the bar shows the last step for half a second
  Run(0.5f);
  EXPECT_NEAR(fill(), 1, 1e-4);
  EXPECT_FALSE(shown());
  bar().BarArrive();  // a later job starts from an empty bar
  EXPECT_EQ(fill(), 0);
  bar().FillingBar(0.25f);
  Run(0.6f);
  EXPECT_NEAR(fill(), 0.25f, 1e-4);
}

TEST_F(ProgressBarTest, TheNextLevelsBarTakesOverWhenTheOldOneIsGone) {
  const Ref<ProgressBar> first = ProgressBar::instance;
  LoadScene(kLevel, "Next");
  Run(0.1f);
  // The old bar is gone (a new one may well take its address).
  EXPECT_FALSE(first);
  ASSERT_TRUE(ProgressBar::instance);
  bar().BarArrive();
  EXPECT_TRUE(shown());
}

}  // namespace
}  // namespace sw
