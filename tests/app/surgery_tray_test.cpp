// The canvas surgery tray in a small scene of its own: one line tool (the rib marker) and a
// spare tool, played through the real pointer dispatch.

#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/tween_components.h"
#include "engine/view.h"
#include "levels/surgery/rib/rib_line_tools.h"
#include "levels/surgery/tools/line_strokes.h"
#include "levels/surgery/tray_manager.h"

namespace sw {
namespace {

constexpr const char* kScene = R"(
orientation: landscape
objects:
  - name: Main Camera
    tag: MainCamera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: Level
    components:
      - ToolsManager_2:
          tray: UI/Tray
          tools: [UI/Tray/Marker, UI/Tray/Spare]
          toolParticles: Sparks
          FinishParticles: Sparks
          wellDoneParticles: Sparks
          wellDone: Panel
          nextGameplayPref: rib_played
  - name: Sparks
    components: [ParticleSystem: {playOnAwake: false, looping: false, duration: 0.1}]
  - name: Panel
  - name: UI
    components: [Canvas: {}]
    children:
      - name: MarkerCollider
        position: [-200, 100]
        size: [120, 120]
        components: [BoxCollider: {size: [120, 120]}]
        children:
          - name: Line
            position: [150, 0]
            size: [400, 20]
            components: [Image: {type: filled, fillAmount: 0}]
      - name: Tray
        position: [800, -250]
        size: [900, 200]
        children:
          - name: Marker
            active: false
            position: [0, 0]
            size: [120, 120]
            components:
              - Image: {}
              - BoxCollider: {size: [60, 60]}
              - Rigidbody: {type: kinematic}
              - G2_D_Marker: {returnPosition: [0, 0, 0], markerline_img: UI/MarkerCollider/Line}
              - PointerBindings:
                  press: [{target: UI/Tray/Marker, call: G2_D_Marker.BeginDrag}]
                  drag: [{target: UI/Tray/Marker, call: G2_D_Marker.Drag}]
                  release: [{target: UI/Tray/Marker, call: G2_D_Marker.EndDrag}]
            children:
              - name: Moving
                active: false
                size: [120, 120]
                components:
                  - Image: {}
                  - PointerBindings:
                      press: [{target: UI/Tray/Marker, call: G2_D_Marker.BeginDrag}]
                      drag: [{target: UI/Tray/Marker, call: G2_D_Marker.Drag},
                             {target: UI/Tray/Marker, call: G2_D_Marker.Marker_Drag}]
                      release: [{target: UI/Tray/Marker, call: G2_D_Marker.EndDrag}]
          - name: Spare
            active: false
            position: [200, 0]
            size: [100, 100]
            components: [Image: {}]
)";

class SurgeryTrayTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    engine().view().SetWindowSize({1024, 768});
    LoadScene(kScene, "Ribcage");
    Run(0.1f);
    tray_ = engine().FindObjectOfType<ToolsManager_2>();
    ASSERT_NE(tray_, nullptr);
    marker_.Reset(Ui("UI/Tray/Marker"));
  }

  // Also hidden objects, by their path from the canvas.
  Object* Ui(std::string_view path) { return engine().Find("UI")->FindChild(path.substr(3)); }

  Vec2 WindowAt(const Object& o) {
    const View& view = engine().view();
    return view.ScreenToWindow(view.WorldToScreen(o.position()));
  }
  Vec2 WindowAt(const std::string& path) { return WindowAt(*Ui(path)); }
  Vec2 WindowOf(Vec2 screen) { return engine().view().ScreenToWindow(screen); }

  // Presses at `from`, moves in `steps` frames to `to`, and lets go unless told to keep holding.
  void Drag(Vec2 from, Vec2 to, int steps, bool release = true) {
    engine().input().PointerDown(from);
    Run(1.f / 60);
    for (int i = 1; i <= steps; ++i) {
      engine().input().PointerMove(from + (to - from) * (float(i) / steps));
      Run(1.f / 60);
    }
    if (release) {
      engine().input().PointerUp(to);
      Run(1.f / 60);
    }
  }

  // The marker moves under its target when it lands.
  Object& marker() { return *marker_; }
  Object& moving() { return *marker_->child(0); }
  Image& line() { return *Ui("UI/MarkerCollider/Line")->Get<Image>(); }

  ToolsManager_2* tray_ = nullptr;
  Ref<Object> marker_;
};

TEST_F(SurgeryTrayTest, ToolIsArmedTheMomentItIsBroughtAndHandsBackOnceAfterItsStroke) {
  tray_->BringTray();
  EXPECT_TRUE(marker().active());
  EXPECT_EQ(marker().tag(), "MoveToolTag");
  Run(2);
  // Onto its target: it lands, and the stroke opens half a second later.
  Drag(WindowAt(marker()), WindowAt("UI/MarkerCollider"), 20);
  Run(0.1f);
  EXPECT_TRUE(marker().untagged());
  EXPECT_EQ(marker().parent(), Ui("UI/MarkerCollider"));
  Run(0.6f);
  // A comfortable stroke: small steps to the right, over several presses.
  int presses = 0;
  while (line().fill_amount() < 1 && presses < 6) {
    const Vec2 start = WindowAt(moving());
    Drag(start, start + Vec2{120, 0}, 40);
    ++presses;
  }
  EXPECT_GE(line().fill_amount(), 1.f);
  EXPECT_GE(presses, 3);
  EXPECT_EQ(tray_->tool_no, 0);
  Run(0.6f);
  EXPECT_EQ(tray_->tool_no, 1);
  EXPECT_EQ(marker().parent(), Ui("UI/Tray"));
  // Strokes over the finished line hand back no second time.
  Drag(WindowAt(marker()), WindowAt(marker()) + Vec2{100, 0}, 20);
  Run(1.5f);
  EXPECT_EQ(tray_->tool_no, 1);
  EXPECT_TRUE(Ui("UI/Tray/Spare")->active());
}

// Taken before its arrival swell begins, or while it swells, a tool keeps its own size: the swell
// must not work on it in the hand or where it lands.
TEST_F(SurgeryTrayTest, ToolTakenDuringItsArrivalKeepsItsSize) {
  for (float taken_after : {0.1f, 0.8f}) {
    SCOPED_TRACE(taken_after);
    tray_->BringTray();
    Run(taken_after);
    Drag(WindowAt(marker()), WindowAt(marker()) + Vec2{0, 200}, 10, /*release=*/false);
    Run(1);
    EXPECT_EQ(marker().Get<ScaleTween>(), nullptr);
    EXPECT_EQ(marker().local_scale, (Vec3{1, 1, 1}));
    engine().input().PointerUp(WindowAt(marker()));
    Run(1);
    tray_->tool_no = 0;
  }
}

TEST_F(SurgeryTrayTest, ToolSnatchedWhileGlidingHomeStaysInTheHand) {
  tray_->BringTray();
  Run(2);
  const Vec2 home = WindowAt(marker());
  const Vec2 away = home + Vec2{150, -200};
  Drag(home, away, 10);
  // Taken again within the glide: neither the glide nor the picture swap may pull it away.
  Run(0.1f);
  const Vec2 caught = WindowAt(marker());
  Drag(caught, caught + Vec2{0, -150}, 10, /*release=*/false);
  Run(0.5f);
  const Vec2 now = WindowAt(marker());
  EXPECT_NEAR(now.x, caught.x, 2);
  EXPECT_NEAR(now.y, caught.y - 150, 2);
  EXPECT_TRUE((&moving())->active());
  engine().input().PointerUp(now);
  Run(0.5f);
  EXPECT_FALSE((&moving())->active());
  EXPECT_EQ(marker().tag(), "MoveToolTag");
}

TEST_F(SurgeryTrayTest, ToolGlidingHomeOverItsTargetDoesNotLand) {
  tray_->BringTray();
  Run(2);
  // Canvas units to window pixels, from the tool at home (0, -250) and its target (-200, 100).
  const Vec2 home = WindowAt(marker());
  const Vec2 target = WindowAt("UI/MarkerCollider");
  const Vec2 per_unit = (target - home) / Vec2{-200, 350};
  auto at = [&](float x, float y) { return home + Vec2{x, y + 250} * per_unit; };
  // Round the target to a spot from which the way home crosses it, and let go there.
  engine().input().PointerDown(home);
  Run(1.f / 60);
  Vec2 from = home;
  for (Vec2 way : {at(-300, -250), at(-300, 300)}) {
    for (int i = 1; i <= 20; ++i) {
      engine().input().PointerMove(from + (way - from) * (float(i) / 20));
      Run(1.f / 60);
    }
    from = way;
  }
  engine().input().PointerUp(at(-300, 300));
  Run(1);
  EXPECT_EQ(marker().tag(), "MoveToolTag");
  EXPECT_EQ(marker().parent(), Ui("UI/Tray"));
  EXPECT_NEAR(WindowAt(marker()).x, home.x, 1);
}

// A tool hands back once each time the tray brings it (the rib stick comes twice), never twice
// for one bring, whatever calls it.
TEST_F(SurgeryTrayTest, ToolHandsBackOnceForEachBring) {
  auto& marker_tool = *marker().Get<G2_D_Marker>();
  tray_->BringTray();
  Run(2);
  marker_tool.HandBack(0.2f);
  marker_tool.HandBack(0.2f);
  Run(0.5f);
  EXPECT_EQ(tray_->tool_no, 1);
  marker_tool.HandBack(0.2f);
  Run(2);
  EXPECT_EQ(tray_->tool_no, 2);
}

TEST_F(SurgeryTrayTest, HandBacksSkipTheStepsThatBringTheirOwnNextTool) {
  // Index 1 (the forceps) leaves the next tool to the zoom onto the ribs.
  tray_->tool_no = 1;
  tray_->TrayBack();
  Run(2);
  EXPECT_EQ(tray_->tool_no, 2);
  EXPECT_FALSE(Ui("UI/Tray/Spare")->active());
  tray_->tool_no = 0;
  tray_->TrayBack();
  Run(1.1f);
  EXPECT_TRUE(Ui("UI/Tray/Spare")->active());
  EXPECT_EQ(tray_->curr_tool.get(), Ui("UI/Tray/Spare"));
}

// Each stroke's event count from an empty line, on the scene's line and tool.
TEST_F(SurgeryTrayTest, EveryStrokeTakesItsNumberOfEvents) {
  struct Case {
    const char* name;
    FillStroke stroke;
    int events;
    float travel;
  };
  const Case cases[] = {{"rib knife", kRibKnifeStroke, 48, 115.2f},
                        {"rib marker", kRibMarkerStroke, 143, 400.4f},
                        {"knee marker", kKneeMarkerStroke, 143, 400.4f},
                        {"knee knife", kKneeKnifeStroke, 70, 490}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& tool = marker();
    tool.local_position = {0, 0, 0};
    line().set_fill_amount(0);
    FillDrag drag;
    const bool right = c.stroke.way == FillStroke::Way::kRight;
    // Pointer in screen pixels, y up: a downward stroke starts high and comes down.
    Vec2 at = right ? Vec2{10, 300} : Vec2{300, 2000};
    int events = 0;
    bool done = false;
    while (!done && events < 1000) {
      at += right ? Vec2{3, 0} : Vec2{0, -3};
      done = drag.Step(c.stroke, at, true, tool, line());
      ++events;
    }
    // The first downward event compares with (0, 0) and never advances.
    EXPECT_EQ(events, c.events + (right ? 0 : 1));
    const float moved = right ? tool.local_position.x : -tool.local_position.y;
    EXPECT_NEAR(moved, c.travel, 0.01f);
  }
}

TEST_F(SurgeryTrayTest, OnlyForwardEventsAdvanceAndEveryEventIsRemembered) {
  Object& tool = marker();
  Image& line = this->line();
  FillDrag drag;
  drag.Step(kRibKnifeStroke, {100, 50}, true, tool, line);  // advances from (0, 0)
  const float after_one = line.fill_amount();
  drag.Step(kRibKnifeStroke, {100, 80}, true, tool, line);  // no move along x
  drag.Step(kRibKnifeStroke, {40, 80}, true, tool, line);   // backwards, but remembered
  EXPECT_FLOAT_EQ(line.fill_amount(), after_one);
  drag.Step(kRibKnifeStroke, {60, 80}, true, tool, line);  // forward from 40, not from 100
  EXPECT_FLOAT_EQ(line.fill_amount(), after_one + kRibKnifeStroke.fill_step);
  drag.Step(kRibKnifeStroke, {90, 80}, false, tool, line);  // locked: remembered only
  EXPECT_FLOAT_EQ(line.fill_amount(), after_one + kRibKnifeStroke.fill_step);
  EXPECT_EQ(drag.LastPosition, (Vec2{90, 80}));
}

}  // namespace
}  // namespace sw
