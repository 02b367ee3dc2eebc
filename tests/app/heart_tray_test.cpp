// The heart course's tray in a small portrait scene: a tool dropped short glides home and gets its
// tray picture back, unless it is caught again or lands on its way; unlocking shows the families'
// differences.

#include "levels/heart/heart_tray.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/image.h"
#include "game_fixture.h"
#include "levels/heart/tray_tool.h"

namespace sw {
namespace {

// Two slots on a strip; the heart sits between the first tool's drop point and its slot.
std::string Scene(const char* family, float heart_y) {
  return fmt::format(R"(orientation: portrait
objects:
  - name: Main Camera
    tag: MainCamera
    position: [0, 0, -10]
    components: [Camera: {{size: 6.4}}]
  - name: Canvas
    components: [Canvas: {{}}]
    children:
      - name: Heart
        position: [0, {}]
        size: [120, 120]
        components: [BoxCollider: {{trigger: true, size: [120, 120]}}]
      - name: Strip
        position: [0, -500]
        size: [720, 160]
        components: [HeartTray: {{family: {}, tools: [Canvas/Strip/Slot0, Canvas/Strip/Slot1]}}]
        children:
          - name: Slot0
            size: [140, 140]
            children:
              - name: Syringe
                position: [800, 0]
                size: [120, 120]
                components:
                  - Image: {{color: [1, 1, 1, 0.5]}}
                  - BoxCollider: {{trigger: true, size: [60, 60]}}
                  - TrayTool: {{returnPosition: [0, 0, 0], target: Heart}}
                children:
                  - name: SyringeInHand
                    active: false
                    size: [120, 120]
                    components: [Image: {{}}]
          - name: Slot1
            size: [140, 140]
            children:
              - name: Cloth
                position: [800, 0]
                size: [120, 120]
                components:
                  - Image: {{}}
                  - TrayTool: {{returnPosition: [0, 0, 0], target: Heart}}
)",
                     heart_y, family);
}

class HeartTrayTest : public testing::GameTest {
 protected:
  void Load(const char* family, float heart_y = 600) {
    MakeGame();
    LoadScene(Scene(family, heart_y));
    tool_ = engine().Find("Syringe");
    ASSERT_NE(tool_, nullptr);
    Run(1);  // slot 0 unlocked and slid in
  }
  TrayTool& Tool() { return *tool_->Get<TrayTool>(); }
  bool TrayPictureShown() { return tool_->Get<Image>()->enabled(); }
  bool InHand() { return tool_->child(0)->active(); }
  // Lifted and let go 700 units above the slot.
  void DropShort() {
    Tool().BeginDrag();
    tool_->local_position = {0, 700, 0};
    Tool().EndDrag();
  }
  Object* tool_ = nullptr;
};

TEST_F(HeartTrayTest, AMissGlidesHomeAndGivesTheTrayPictureBack) {
  Load("checkUp");
  DropShort();
  Run(0.5f);
  EXPECT_NEAR(tool_->local_position.y, 0, 1);
  EXPECT_TRUE(TrayPictureShown());
  EXPECT_FALSE(InHand());
}

TEST_F(HeartTrayTest, CaughtAgainOnItsWayHomeItStaysInTheHand) {
  Load("surgery");
  DropShort();
  Run(0.1f);
  Tool().BeginDrag();
  const float caught_at = tool_->local_position.y;
  Run(0.5f);
  EXPECT_GT(caught_at, 5);
  EXPECT_FLOAT_EQ(tool_->local_position.y, caught_at);
  EXPECT_TRUE(InHand());
  EXPECT_FALSE(TrayPictureShown());
}

TEST_F(HeartTrayTest, MeetingTheTargetOnItsWayHomeLandsItThere) {
  Load("checkUp", -200);  // on the way from the drop point down to the slot
  DropShort();
  Run(0.5f);
  EXPECT_TRUE(Tool().landed());
  EXPECT_TRUE(tool_->untagged());
  EXPECT_GT(tool_->local_position.y, 5);  // it stopped where it met the heart
  EXPECT_TRUE(InHand());
  EXPECT_FALSE(TrayPictureShown());
}

TEST_F(HeartTrayTest, ALockedToolIsNotLifted) {
  Load("checkUp");
  Object* cloth = engine().Find("Cloth");
  cloth->Get<TrayTool>()->BeginDrag();
  EXPECT_TRUE(cloth->Get<Image>()->enabled());
}

// Unlocking tags the tool at once and slides it in half a second later; in the check-up and valve
// trays the tool before it leaves at the same call, in the others it leaves on its own.
TEST_F(HeartTrayTest, UnlockingTheNextSlot) {
  struct Case {
    const char* family;
    bool previous_leaves;
  };
  for (const Case& c : {Case{"checkUp", true}, Case{"surgery", false}}) {
    SCOPED_TRACE(c.family);
    Load(c.family);
    EXPECT_EQ(tool_->Get<Image>()->color().a, 1);  // shown in full colour once unlocked
    Object* cloth = engine().Find("Cloth");
    auto* tray = engine().Find("Strip")->Get<HeartTray>();
    tray->EnableTool(1);
    EXPECT_EQ(cloth->tag(), "MoveToolTag");
    Run(0.4f);
    EXPECT_NEAR(cloth->local_position.x, 800, 1);
    Run(0.6f);
    EXPECT_NEAR(cloth->local_position.x, 0, 1);
    EXPECT_EQ(std::fabs(tool_->local_position.x - 500) < 1, c.previous_leaves);
  }
}

}  // namespace
}  // namespace sw
