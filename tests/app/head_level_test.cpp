// The head level's own scene, played through the real pointer dispatch from the close-up on.

#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/view.h"
#include "levels/surgery/tray_manager.h"
#include "levels/tray/switch_scene.h"
#include "shell/level_flow.h"

namespace sw {
namespace {

class HeadLevelTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    engine().view().SetWindowSize({1280, 720});
    engine().LoadScene("Head");
    Run(1.2f);
    tray_ = engine().FindObjectOfType<FE_FSurgery_Manager>();
    ASSERT_NE(tray_, nullptr);
  }

  // Opens the close-up with the tray set to bring tool `first`; returns once it has slid in (it is
  // armed from the start of the slide, 0.7 s before).
  Object& ZoomTo(int first) {
    tray_->tool_no = first;
    engine().FindObjectOfType<SwitchScene>()->SwitchtoZoom();
    Run(2.25f);
    Object* tool = tray_->curr_tool.get();
    EXPECT_NE(tool, nullptr);
    EXPECT_EQ(tool->tag(), "MoveToolTag");
    return *tool;
  }

  Vec2 WindowAt(const Object& o) {
    const View& view = engine().view();
    return view.ScreenToWindow(view.WorldToScreen(o.position()));
  }

  // Presses on the tool and carries it, in `steps` frames, until its working end is over `to`.
  void Carry(Object& tool, const Object& to, int steps, bool release = true) {
    const Object* end = tool.FindChild("Tip");
    const Vec2 from = WindowAt(tool);
    const Vec2 goal = WindowAt(to) + (from - WindowAt(end ? *end : tool));
    engine().input().PointerDown(from);
    Run(1.f / 60);
    for (int i = 1; i <= steps; ++i) {
      engine().input().PointerMove(from + (goal - from) * (float(i) / steps));
      Run(1.f / 60);
    }
    if (release) {
      engine().input().PointerUp(goal);
      Run(1.f / 60);
    }
  }

  FE_FSurgery_Manager* tray_ = nullptr;
};

// The patch hands back a quarter of a second after it lands, even when it lands the moment it has
// arrived: the tray must not ignore that hand-back, or the level could not go on.
TEST_F(HeadLevelTest, SkinPatchLaidAtOnceStillBringsTheGlue) {
  Object& patch = ZoomTo(3);
  ASSERT_EQ(patch.name(), "SkinPatch");
  Carry(patch, *engine().Find("SkinCollider"), 8);
  EXPECT_TRUE(patch.untagged());
  EXPECT_NE(engine().Find("Patch"), nullptr);
  Run(0.3f);
  EXPECT_EQ(tray_->tool_no, 4);
  Run(1.1f);
  Object* glue = engine().Find("UI/TrayHolder/Tray/Glue");
  ASSERT_NE(glue, nullptr);
  EXPECT_EQ(glue->tag(), "MoveToolTag");
}

// Only a cotton that travels washes: each counted step adds a hundredth of the foam, and a cotton
// held still over the graze adds nothing however long it stays.
TEST_F(HeadLevelTest, CottonWashesOnlyWhileItMoves) {
  Object& cotton = ZoomTo(0);
  Object& graze = *engine().Find("CottonCollider");
  const Image& foam = *graze.Get<Image>();
  Carry(cotton, graze, 20, /*release=*/false);
  Run(0.1f);
  const float settled = foam.color().a;
  EXPECT_GT(settled, 0.f);
  Run(1);
  EXPECT_FLOAT_EQ(foam.color().a, settled);
  // To and fro by 20 pixels a frame: about one counted step for each fixed step.
  Vec2 at = WindowAt(cotton);
  for (int i = 0; i < 60 && !cotton.untagged(); ++i) {
    at.x += (i / 6) % 2 ? -20.f : 20.f;
    engine().input().PointerMove(at);
    Run(1.f / 60);
  }
  EXPECT_NEAR(foam.color().a, settled + 0.01f * 50, 0.1f);
  EXPECT_FALSE(cotton.untagged());
  engine().input().PointerUp(at);
  Run(1.f / 60);
}

// A cotton let go away from the graze glides home in a quarter of a second and shows its tray
// picture again a little after it has arrived.
TEST_F(HeadLevelTest, CottonLetGoGlidesHomeAndSwapsItsPictureAfterIt) {
  Object& cotton = ZoomTo(0);
  Object& held = *cotton.child(0);
  const Vec2 home = WindowAt(cotton);
  engine().input().PointerDown(home);
  Run(1.f / 60);
  engine().input().PointerMove(home + Vec2{-200, 150});
  Run(1.f / 60);
  engine().input().PointerUp(home + Vec2{-200, 150});
  Run(0.24f);
  EXPECT_TRUE(held.active());
  Run(0.04f);
  EXPECT_FALSE(held.active());
  EXPECT_NEAR(WindowAt(cotton).x, home.x, 1);
  EXPECT_EQ(cotton.tag(), "MoveToolTag");
}

// The level's end sets its flag at once and counts a first completion only; the panel follows a
// second later either way.
TEST_F(HeadLevelTest, LevelEndCountsAFirstCompletionOnly) {
  struct Case {
    int played;
    int levels_before;
    int levels_after;
  } cases[] = {{0, 3, 4}, {1, 4, 4}, {0, 12, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levels_before);
    SetUp();
    MyUtils::SetInt(MyConstants::HEAD_PLAYED, c.played);
    MyUtils::SetInt(MyConstants::kLevelsPlayed, c.levels_before);
    tray_->GameplayEnd();
    EXPECT_EQ(MyUtils::GetInt(MyConstants::HEAD_PLAYED), 1);
    EXPECT_EQ(MyUtils::GetInt(MyConstants::kLevelsPlayed), c.levels_after);
    Run(0.95f);
    EXPECT_EQ(engine().Find("WellDonePanel/Overlay"), nullptr);
    Run(0.1f);
    EXPECT_NE(engine().Find("WellDonePanel/Overlay"), nullptr);
  }
}

}  // namespace
}  // namespace sw
