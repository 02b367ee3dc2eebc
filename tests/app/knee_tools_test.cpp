// The knee's tray and some of its tools in small scenes of their own: which tools stay at work
// when the next one comes, the needle of the other build, and the dropper's squeeze.

#include <gtest/gtest.h>

#include <string>

#include "app/game_fixture.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/view.h"
#include "levels/surgery/tray_manager.h"

namespace sw {
namespace {

std::string Tools(int count) {
  std::string list = "[";
  for (int i = 0; i < count; ++i) list += (i ? ", UI/Tray/T" : "UI/Tray/T") + std::to_string(i);
  return list + "]";
}

// A knee tray of eleven plain tools (`dropper`, when given, stands in for the one at index 8) over
// the `work` objects.
std::string TrayScene(const std::string& work, const std::string& dropper = "") {
  std::string tools;
  for (int i = 0; i < 11; ++i)
    tools += i == 8 && !dropper.empty() ? dropper
                                        : "          - {name: T" + std::to_string(i) +
                                              ", active: false, components: [Image: {}]}\n";
  return R"(
orientation: landscape
objects:
  - name: Main Camera
    tag: MainCamera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: Level
    components:
      - ToolsManager_knee:
          tray: UI/Tray
          tools: )" +
         Tools(11) + R"(
          toolParticles: Sparks
          FinishParticles: Sparks
          wellDoneParticles: Sparks
          wellDone: Panel
          nextGameplayPref: knee_played
  - name: Sparks
    components: [ParticleSystem: {playOnAwake: false, looping: false, duration: 0.1}]
  - name: Panel
  - name: UI
    components: [Canvas: {}]
    children:
)" + work +
         R"(
      - name: Tray
        position: [800, -250]
        size: [900, 200]
        children:
)" + tools;
}

class KneeTest : public testing::GameTest {
 protected:
  void Load(const std::string& work = "", const std::string& dropper = "") {
    MakeGame();
    engine().view().SetWindowSize({1280, 720});
    LoadScene(TrayScene(work, dropper), "Knee");
    Run(0.1f);
    tray_ = engine().FindObjectOfType<ToolsManager_knee>();
    ASSERT_NE(tray_, nullptr);
  }
  Object* Ui(std::string_view path) { return engine().Find("UI")->FindChild(path); }
  Object& Tool(int i) { return *Ui("Tray/T" + std::to_string(i)); }
  Vec2 WindowAt(const Object& o) {
    const View& view = engine().view();
    return view.ScreenToWindow(view.WorldToScreen(o.position()));
  }
  // Presses at `from` and moves in `steps` frames to `to`, without letting go.
  void Carry(Vec2 from, Vec2 to, int steps) {
    engine().input().PointerDown(from);
    Run(1.f / 60);
    for (int i = 1; i <= steps; ++i) {
      engine().input().PointerMove(from + (to - from) * (float(i) / steps));
      Run(1.f / 60);
    }
  }
  void Lift(Vec2 at) {
    engine().input().PointerUp(at);
    Run(1.f / 60);
  }

  ToolsManager_knee* tray_ = nullptr;
};

// The stick, the lower clip and the upper clip stay at work on the knee while the next tool
// comes; every other tool leaves the tray when its successor arrives.
TEST_F(KneeTest, BringingAToolHidesItsPredecessorUnlessThatOneIsStillAtWork) {
  Load();
  struct Case {
    int bring;
    bool previous_shown;
  };
  const Case cases[] = {{1, false}, {2, false}, {3, true}, {4, false}, {5, false},
                        {6, true},  {7, false}, {8, true}, {9, false}, {10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("bringing tool " + std::to_string(c.bring));
    Tool(c.bring - 1).SetActive(true);
    tray_->tool_no = c.bring;
    tray_->BringTray();
    EXPECT_EQ(Tool(c.bring - 1).active(), c.previous_shown);
    EXPECT_TRUE(Tool(c.bring).active());
    EXPECT_EQ(Tool(c.bring).tag(), "MoveToolTag");
  }
  // Past the end of the list the last tool comes again.
  tray_->tool_no = 11;
  tray_->BringTray();
  EXPECT_EQ(tray_->curr_tool.get(), &Tool(10));
}

// After the injection (the tool at index 9) the tray leaves and waits: the stick's pull back
// brings the next tool. Any other hand-back brings the next one 0.8 s later.
TEST_F(KneeTest, TheInjectionsHandBackBringsNoToolAndTheOthersBringOneAfterAMoment) {
  Load();
  tray_->tool_no = 9;
  tray_->TrayBack();
  Run(2);
  EXPECT_EQ(tray_->tool_no, 10);
  EXPECT_FALSE(Tool(10).active());
  tray_->tool_no = 3;
  tray_->TrayBack();
  Run(0.75f);
  EXPECT_FALSE(Tool(4).active());
  Run(0.1f);
  EXPECT_TRUE(Tool(4).active());
}

// The needle of the other build: no press of its own, it is dragged straight from its slot, and
// it stitches seven spots, 0.96 s each, before it goes home and hands back once.
TEST_F(KneeTest, TheOtherNeedleStitchesSevenSpotsAndHandsBackOnce) {
  std::string spots;
  for (int i = 0; i < 7; ++i)
    spots += R"(
      - name: Spot)" +
             std::to_string(i) + R"(
        tag: NeedleColliderTag
        position: [)" +
             std::to_string(-300 + 100 * i) + R"(, 150]
        components: [BoxCollider: {size: [40, 40]}]
        children:
          - {name: Stitch, active: false, components: [Image: {}]})";
  Load(spots + R"(
      - name: Slot
        tag: MoveToolTag
        position: [0, -200]
        size: [100, 100]
        components: [Image: {enabled: false}]
        children:
          - name: Needle
            tag: MoveToolTag
            size: [60, 60]
            components:
              - Image: {}
              - BoxCollider: {size: [20, 20]}
              - Rigidbody: {type: kinematic}
              - G1_D_NeedleCollision: {returnPosition: [0, 0, 0], bandage_colliders: UI/Bandages}
              - PointerBindings: {drag: [{target: UI/Slot/Needle, call: G1_D_NeedleCollision.Drag}]}
      - {name: Bandages, active: false}
)");
  Object& needle = *Ui("Slot/Needle");
  tray_->tool_no = 3;
  Vec2 at = WindowAt(needle);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE("spot " + std::to_string(i));
    Object& spot = *Ui("Spot" + std::to_string(i));
    const Vec2 to = WindowAt(spot);
    Carry(at, to, 12);
    Run(1.f / 60);  // the contact of the last step
    EXPECT_EQ(needle.parent(), &spot);
    EXPECT_TRUE(needle.untagged());
    // Locked through the stitch; armed again in place 0.96 s after the landing.
    Run(0.88f);
    EXPECT_TRUE(needle.untagged());
    EXPECT_TRUE(spot.FindChild("Stitch")->active());
    Run(0.1f);
    if (i < 6) {
      EXPECT_EQ(needle.tag(), "MoveToolTag");
    }
    Lift(to);
    at = WindowAt(needle);
  }
  Run(0.8f);
  EXPECT_EQ(needle.parent(), Ui("Slot"));
  EXPECT_TRUE(Ui("Bandages")->active());
  EXPECT_EQ(tray_->tool_no, 4);
  Run(2);
  EXPECT_EQ(tray_->tool_no, 4);
}

// The dropper glides home from its first spot with its picture already armed: a press on it
// there picks it up and lets no drop fall on the tray; each spot takes two drops, 0.96 s apart,
// leaving that spot's bone wet, and the tray moves on 1.46 s after the last squeeze.
TEST_F(KneeTest, TheDropperDropsOnlyWhereItHasLanded) {
  std::string sites;
  for (const char* side : {"lower", "upper"})
    sites += std::string(R"(
      - name: DropperCollider_)") +
             side + R"(
        position: [)" +
             (std::string(side) == "lower" ? "-300" : "300") + R"(, 100]
        components: [BoxCollider: {size: [60, 60]}]
        children:
          - {name: Ring, components: [Image: {}]}
      - {name: Wet_)" +
             side + ", active: false}";
  Load(sites, R"(          - name: T8
            active: false
            size: [100, 100]
            components:
              - Image: {}
              - Rigidbody: {type: kinematic}
              - G1_D_Dropper: {returnPosition: [0, 0, 0], drop: UI/Tray/T8/Picture/Drop, colliderWhileHeld: true, wet_lower: UI/Wet_lower, wet_upper: UI/Wet_upper}
              - PointerBindings:
                  press: [{target: UI/Tray/T8, call: G1_D_Dropper.BeginDrag}, {target: UI/Tray/T8, call: G1_D_Dropper.DropperPress}]
                  drag: [{target: UI/Tray/T8, call: G1_D_Dropper.Drag}]
                  release: [{target: UI/Tray/T8, call: G1_D_Dropper.EndDrag}, {target: UI/Tray/T8, call: G1_D_Dropper.DropperUnpress}]
            children:
              - name: Picture
                active: false
                size: [100, 100]
                components: [Image: {}]
                children:
                  - {name: Pressed, active: false, components: [Image: {}]}
                  - {name: Drop, scale: 0, size: [20, 20], components: [Image: {}]}
              - name: Tip
                size: [30, 30]
                components: [BoxCollider: {size: [30, 30]}]
)");
  tray_->tool_no = 8;
  tray_->BringTray();
  Run(2);
  Object& dropper = Tool(8);
  Object& drop = *Ui("Tray/T8/Picture/Drop");
  auto squeeze = [&] {
    const Vec2 at = WindowAt(dropper);
    engine().input().PointerDown(at);
    Run(1.f / 60);
    Lift(at);
  };
  auto use_site = [&](const char* site) {
    Carry(WindowAt(dropper), WindowAt(*Ui(site)), 15);
    Lift(WindowAt(*Ui(site)));
    ASSERT_EQ(dropper.parent(), Ui(site));
    squeeze();
    Run(0.9f);
    squeeze();  // too soon: the first drop is still falling
    Run(0.1f);
    squeeze();
  };
  use_site("DropperCollider_lower");
  Run(1.4f);
  EXPECT_TRUE(Ui("Wet_lower")->active_self());
  EXPECT_FALSE(Ui("Wet_upper")->active_self());
  ASSERT_EQ(dropper.parent(), Ui("Tray"));
  ASSERT_EQ(dropper.tag(), "MoveToolTag");
  // Taken up again at home: no drop swells on the tray.
  const Vec2 home = WindowAt(dropper);
  engine().input().PointerDown(home);
  Run(0.3f);
  EXPECT_FLOAT_EQ(drop.local_scale.x, 0);
  Lift(home + Vec2{0, 1});
  Run(0.5f);
  use_site("DropperCollider_upper");
  const int before = tray_->tool_no;
  Run(1.4f);
  EXPECT_EQ(tray_->tool_no, before);
  Run(0.1f);
  EXPECT_EQ(tray_->tool_no, before + 1);
  EXPECT_TRUE(Ui("Wet_lower")->active_self());
  EXPECT_TRUE(Ui("Wet_upper")->active_self());
}

}  // namespace
}  // namespace sw
