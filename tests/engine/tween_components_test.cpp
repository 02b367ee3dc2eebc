// Widget tweens: added by code or held in scene data, played both ways, copied; popup panels.

#include "engine/tween_components.h"

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/tinted.h"
#include "engine_fixture.h"

namespace sw {
namespace {

// Checks tweens and popup panels by letting exact amounts of time pass and comparing the pose they
// write to their object. SetUp loads the scene and steps one frame to start its tweens; each test
// then changes a tween or panel and advances with For. Swatch gives the panel's fade a color to
// write to, so its alpha can be read back.
class Swatch : public Component, public Tinted {
 public:
  Color color() const override { return color_; }
  void set_color(Color color) override { color_ = color; }
  Color color_;
};

constexpr const char* kScene = R"(
objects:
  - name: Arrow
    components:
      - PositionTween: {from: [0, 0], to: [8, 0], ease: outQuad, realTime: true}
  - name: Badge
    components:
      - ScaleTween: {from: [1, 1, 1], to: [2, 2, 1], duration: 0.5, style: pingPong}
  - name: Popup
    active: false
    position: [0, 2]
    components:
      - PanelTween: {slide: [0, -4], fade: true, time: 0.5, openEase: linear, closeEase: linear}
      - Swatch: {}
)";

// A power of two, so frame times add up without rounding: 0.25 seconds is exactly 16 frames. The
// EXPECT_EQ checks on poses rely on this.
constexpr float kFrame = 1.f / 64;

class TweenComponentsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    Start({{"Main", kScene}}, [](Registry& r) { r.Add<Swatch>("Swatch"); });
    engine_->Step(kFrame);  // the tweens start
  }
  Object& Root(std::string_view name) {
    // Searches the root objects directly to reach Popup, which the scene leaves inactive.
    for (Object* root : engine_->roots())
      if (root->name() == name) return *root;
    ADD_FAILURE() << name;
    return *engine_->roots().front();
  }
  void For(float seconds) { Run(seconds, kFrame); }
};

TEST_F(TweenComponentsTest, PulseAddedAtRunTimeSwingsAndStaysWhereItIsWhenRemoved) {
  Object& tool = engine_->Create("Tool");
  auto& pulse = tool.Add<ScaleTween>();
  pulse.from = {1, 1, 1};
  pulse.to = {1.25f, 1.25f, 0};
  pulse.duration = 0.25f;
  pulse.style = Loop::kPingPong;
  // The starting frame applies the from value and adds no progress, so the times below count from
  // zero.
  engine_->Step(kFrame);  // starts with the values set after it was added
  EXPECT_EQ(tool.local_scale, Vec3(1, 1, 1));
  For(0.25f);
  EXPECT_EQ(tool.local_scale, Vec3(1.25f, 1.25f, 0));
  // Each ping-pong leg lasts the full duration, so this is halfway back: 1.25 to 1 gives 1.125,
  // and z from 0 to 1 gives 0.5.
  For(0.125f);
  EXPECT_EQ(tool.local_scale, Vec3(1.125f, 1.125f, 0.5f));
  For(0.125f);
  EXPECT_EQ(tool.local_scale, Vec3(1, 1, 1)) << "and back";
  For(0.0625f);
  pulse.set_enabled(false);
  engine_->Destroy(pulse);
  engine_->Step(kFrame);
  const Vec3 left = tool.local_scale;
  EXPECT_NE(left, Vec3(1, 1, 1));
  For(1);
  EXPECT_EQ(tool.local_scale, left);
  EXPECT_EQ(tool.Get<ScaleTween>(), nullptr);
}

TEST_F(TweenComponentsTest, SceneTweenRunsOnRealTimeAndPlaysBothWays) {
  engine_->time().scale = 0;
  Object& arrow = *engine_->Find("Arrow");
  auto& tween = *arrow.Get<PositionTween>();
  For(0.5f);
  // Half of the one-second tween is done: 1 - 0.5 * 0.5 = 0.75 of the way to 8.
  EXPECT_FLOAT_EQ(arrow.local_position.x, 6) << "out-quad, read from the scene";
  For(0.75f);
  EXPECT_FLOAT_EQ(arrow.local_position.x, 8) << "once, then it stays";
  tween.PlayReverse();
  For(0.5f);
  EXPECT_FLOAT_EQ(arrow.local_position.x, 6);
  For(1);
  EXPECT_FLOAT_EQ(arrow.local_position.x, 0);
  tween.PlayForward();
  For(0.25f);
  // A quarter of the way in time: 1 - 0.75 * 0.75 = 0.4375, times 8 is 3.5.
  EXPECT_FLOAT_EQ(arrow.local_position.x, 3.5f);
  tween.set_enabled(false);
  For(1);
  EXPECT_FLOAT_EQ(arrow.local_position.x, 3.5f) << "disabled, it stands still";
  tween.set_enabled(true);
  For(0.25f);
  EXPECT_FLOAT_EQ(arrow.local_position.x, 6) << "and goes on from there";
  tween.ResetToBeginning();
  // No frame is stepped here: the reset itself must write the from value.
  EXPECT_EQ(arrow.local_position.x, 0);
}

TEST_F(TweenComponentsTest, CopiesRunTheirOwnTween) {
  Object& badge = *engine_->Find("Badge");
  Object& copy = engine_->Instantiate(badge);
  engine_->Step(kFrame);
  const Vec3 original_before = badge.local_scale, copy_before = copy.local_scale;
  // Both tweens stay within their first 0.5 second leg, so neither can have swung back to the
  // value it had before.
  For(0.125f);
  EXPECT_NE(badge.local_scale, original_before);
  EXPECT_NE(copy.local_scale, copy_before);
}

TEST_F(TweenComponentsTest, PanelOpensAndClosesWhileTheGameIsFrozen) {
  engine_->time().scale = 0;
  Object& popup = Root("Popup");
  auto& panel = *popup.Get<PanelTween>();
  auto& swatch = *popup.Get<Swatch>();
  EXPECT_FALSE(panel.is_open());
  panel.Toggle();
  EXPECT_TRUE(panel.is_open());
  EXPECT_TRUE(popup.active_self());
  EXPECT_EQ(popup.local_scale, Vec3(0, 0, 1));
  // The slide is an offset from the panel's own place: 2 - 4 = -2. Toggle applies this opening
  // pose itself, before any frame is stepped.
  EXPECT_EQ(popup.local_position, Vec3(0, -2, 0));
  EXPECT_EQ(swatch.color().a, 0);
  For(0.25f);
  EXPECT_FLOAT_EQ(popup.local_position.y, 0);
  EXPECT_FLOAT_EQ(swatch.color().a, 0.5f);
  For(0.25f);
  EXPECT_EQ(popup.local_scale, Vec3(1, 1, 1));
  EXPECT_EQ(popup.local_position, Vec3(0, 2, 0));

  panel.Toggle();
  EXPECT_FALSE(panel.is_open());
  For(0.25f);
  EXPECT_TRUE(popup.active_self()) << "hidden only once the animation is over";
  For(0.25f);
  EXPECT_FALSE(popup.active_self());
  // Closing shrinks and fades the panel, but once it is hidden, scale and alpha are back at their
  // resting values.
  EXPECT_EQ(popup.local_scale, Vec3(1, 1, 1)) << "hidden in its place";
  EXPECT_EQ(swatch.color().a, 1);

  panel.Open();
  For(0.25f);
  panel.Close();
  For(0.125f);
  panel.Open();
  // Longer than the 0.5 second animation, so a hide still pending from the interrupted Close would
  // have happened by now.
  For(1);
  EXPECT_TRUE(popup.active_self()) << "opening again turns the closing back";
  EXPECT_EQ(popup.local_scale, Vec3(1, 1, 1));
}

}  // namespace
}  // namespace sw
