// The check-up in a small portrait scene: the tray comes in and arms the mask, the mask and the
// stethoscope are held on their spots while the bar fills, and each hands over to the next tool.

#include <fmt/format.h>

#include "engine/image.h"
#include "game_fixture.h"
#include "levels/heart/constans.h"
#include "levels/heart/hold_tools.h"

namespace sw {
namespace {

constexpr const char* kScene = R"(orientation: portrait
objects:
  - name: Main Camera
    tag: MainCamera
    position: [0, 0, -10]
    components: [Camera: {size: 6.4}]
  - name: Canvas
    components: [Canvas: {}]
    children:
      - name: OxygenCollider
        position: [0, 400]
        size: [120, 120]
        components: [BoxCollider: {trigger: true, size: [120, 120]}]
      - name: StethCollider
        position: [0, 100]
        size: [120, 120]
        components: [BoxCollider: {trigger: true, size: [120, 120]}]
      - name: Bar
        position: [261, 510]
        size: [300, 40]
        components: [SP_Bar: {bar_load: Canvas/Bar/Load}]
        children:
          - name: Load
            size: [300, 40]
            components: [Image: {type: filled}]
      - name: Monitor
        position: [400, 0]
        size: [300, 200]
        components: [SP_ECG: {heart_beat: Canvas/Monitor/Trace}]
        children:
          - name: Trace
            size: [300, 200]
            components: [Image: {type: filled}]
      - name: Strip
        position: [0, -500]
        size: [720, 160]
        components:
          - SP_Manager:
              levels: Aorta
              tools: [Canvas/Strip/Slot0, Canvas/Strip/Slot1, Canvas/Strip/Slot2]
        children:
          - name: Slot0
            position: [-900, 0]
            size: [140, 140]
            children:
              - name: Mask
                position: [800, 0]
                size: [120, 120]
                components:
                  - Image: {}
                  - BoxCollider: {trigger: true, size: [60, 60]}
                  - SP_Oxygen: {returnPosition: [0, 0, 0], target: OxygenCollider, oxygen_collider: Canvas/OxygenCollider}
          - name: Slot1
            position: [-900, 0]
            size: [140, 140]
            children:
              - name: Stethoscope
                position: [800, 0]
                size: [120, 120]
                components:
                  - Image: {}
                  - BoxCollider: {trigger: true, size: [60, 60]}
                  - SP_Steth: {returnPosition: [0, 0, 0], target: StethCollider, steth_collider: Canvas/StethCollider}
          - name: Slot2
            position: [-900, 0]
            size: [140, 140]
            children:
              - name: Cuff
                position: [800, 0]
                size: [120, 120]
                components: [Image: {}, TrayTool: {returnPosition: [0, 0, 0]}]
)";

class CheckUpTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    Constans::GP_NO = 1;
    LoadScene(kScene);
  }
  Object& Find(const char* name) { return *engine().Find(name); }
  float Fill() { return Find("Bar").Get<SP_Bar>()->GetFillAmount(); }
  // Lifted from the tray and held on a spot.
  void HoldOn(const char* tool, const char* spot) {
    Find(tool).Get<TrayTool>()->BeginDrag();
    Find(tool).set_position(Find(spot).position());
  }
  // Held until the bar is full and the tool settles; returns the seconds that took.
  float HoldUntilSettled(const char* tool) {
    float t = 0;
    for (; t < 5 && !Find(tool).untagged(); t += 1.f / 60) Run(1.f / 60);
    return t;
  }
  void HoldReady() {
    Run(1.8f);  // tray in, mask armed and slid in
    HoldOn("Mask", "OxygenCollider");
  }
};

TEST_F(CheckUpTest, BringsTheTrayInAndArmsTheMask) {
  EXPECT_EQ(Constans::GP_NO, 3);
  Run(0.85f);
  EXPECT_TRUE(Find("Mask").untagged());
  Run(0.1f);  // the slots are in and the mask is armed, before it has slid in
  EXPECT_NEAR(Find("Slot0").local_position.x, 0, 1);
  EXPECT_EQ(Find("Mask").tag(), "MoveToolTag");
  EXPECT_NEAR(Find("Mask").local_position.x, 800, 1);
  Run(0.8f);
  EXPECT_NEAR(Find("Mask").local_position.x, 0, 1);
}

TEST_F(CheckUpTest, TheBarFillsOnlyWhileTheMaskIsHeldOn) {
  HoldReady();
  Run(0.3f);
  EXPECT_EQ(Fill(), 0);
  Run(1.0f);
  const float part = Fill();
  EXPECT_GT(part, 0.3f);
  EXPECT_LT(part, 0.7f);
  EXPECT_NEAR(Find("Bar").local_position.x, 76, 1);
  // Lifted off too early: the bar leaves empty.
  Find("Mask").set_position(Find("StethCollider").position() + Vec3{0, -3, 0});
  Run(0.6f);
  EXPECT_EQ(Fill(), 0);
  EXPECT_NEAR(Find("Bar").local_position.x, 261, 1);
  EXPECT_FALSE(Find("Mask").untagged());
  // Back on, it starts again from nothing and settles once the bar is full.
  HoldOn("Mask", "OxygenCollider");
  Run(2.2f);
  EXPECT_LT(Fill(), 1);
  Run(0.3f);
  EXPECT_EQ(Fill(), 1);
  EXPECT_TRUE(Find("Mask").untagged());
  EXPECT_EQ(Find("Mask").parent(), &Find("OxygenCollider"));
}

TEST_F(CheckUpTest, TheMaskRestsThenTheStethoscopeListensThenTheCuffComes) {
  HoldReady();
  const float hold = HoldUntilSettled("Mask");
  EXPECT_NEAR(hold, 2.3f, 0.1f);
  Run(3.4f);
  EXPECT_EQ(Find("Mask").parent(), &Find("OxygenCollider"));
  Run(0.5f);  // 3.5 s on the face, then home, and the stethoscope is armed
  EXPECT_EQ(Find("Mask").parent(), &Find("Slot0"));
  EXPECT_EQ(Find("Stethoscope").tag(), "MoveToolTag");

  Run(1);
  HoldOn("Stethoscope", "StethCollider");
  HoldUntilSettled("Stethoscope");
  ASSERT_TRUE(Find("Stethoscope").untagged());
  Run(1.5f);  // the monitor has come in and draws the trace
  EXPECT_NEAR(Find("Monitor").local_position.x, 0, 1);
  EXPECT_GT(Find("Trace").Get<Image>()->fill_amount(), 0);
  EXPECT_TRUE(Find("Cuff").untagged());
  Run(3.8f);  // 5.3 s on the chest: still there
  EXPECT_EQ(Find("Stethoscope").parent(), &Find("StethCollider"));
  Run(0.4f);  // the three sweeps are over, the stethoscope is home and the cuff is armed
  EXPECT_NEAR(Find("Monitor").local_position.x, 400, 1);
  EXPECT_EQ(Find("Stethoscope").parent(), &Find("Slot1"));
  EXPECT_EQ(Find("Cuff").tag(), "MoveToolTag");
}

// The angina order has a sixth tool, the rod: the tray brings in only the first five slots, and
// when the rod is armed the capsule leaves with its whole slot.
TEST_F(CheckUpTest, TheAnginaRodsSlot) {
  std::string scene = R"(orientation: portrait
objects:
  - name: Canvas
    components: [Canvas: {}]
    children:
      - name: Strip
        size: [720, 160]
        components:
          - SP_Manager:
              levels: Block
              tools: [)";
  for (int i = 0; i < 6; ++i) scene += fmt::format("{}Canvas/Strip/Slot{}", i ? ", " : "", i);
  scene += "]\n        children:\n";
  for (int i = 0; i < 6; ++i)
    scene += fmt::format(
        "          - name: Slot{0}\n            position: [-900, {0}]\n            children:\n"
        "              - name: Tool{0}\n                components: [Image: {{}}, TrayTool: "
        "{{returnPosition: [0, 0, 0]}}]\n",
        i);
  LoadScene(scene, "Angina");
  Run(1.5f);
  EXPECT_NEAR(Find("Slot4").local_position.x, 0, 1);
  EXPECT_NEAR(Find("Slot4").local_position.y, 4, 1e-3);  // each slot keeps its height
  EXPECT_NEAR(Find("Slot5").local_position.x, -900, 1);
  Constans::GP_NO = 1;  // as the angina level's thermometer sets it
  auto* manager = Find("Strip").Get<SP_Manager>();
  manager->EnableTool(4);
  Run(1);
  EXPECT_NEAR(Find("Tool3").local_position.x, 500, 1);  // otherwise the tool alone leaves
  EXPECT_NEAR(Find("Slot3").local_position.x, 0, 1);
  manager->EnableTool(5);
  Run(1);
  EXPECT_NEAR(Find("Slot4").local_position.x, 500, 1);
}

}  // namespace
}  // namespace sw
