// Tray tools in small scenes, played through the real pointer: the dropper lands only on the
// target its level names, and the forceps give their second half only once the first holds.

#include <fmt/format.h>

#include "engine/image.h"
#include "engine/input.h"
#include "engine/view.h"
#include "levels/tray/cotton.h"
#include "levels/tray/dropper.h"
#include "levels/tray/forceps.h"
#include "levels/tray/knife.h"
#include "levels/tray/needle.h"
#include "levels/tray/stomach/stomach_cotton.h"
#include "levels/tray/stomach/stomach_tools.h"
#include "levels/tray/tools_manager.h"
#include "tray_pointer_scene.h"

namespace sw {
namespace {

using testing::kLevelKit;

// Plays tray tools through pressed, moved and released pointer input in scenes written as text. A
// test makes a game, loads its scene under the name of a level, runs a moment so that the scene
// starts, then drives the finger by object name and reads back tags, parents, colours and
// positions. Across the tests, an untagged tool is one that has landed or finished, and a null
// result from Find means hidden. Scenes joined to the shared level kit also have a manager, whose
// tool number going from 0 to 1 shows that the tool was handed back once.
class TrayToolsTest : public testing::TrayPointerTest {
 protected:
  // A release plays for half a second here, against two frames by default, so that the glide home
  // or the landing that follows is over before a test looks. A test that must look sooner sends
  // the pointer up by itself.
  TrayToolsTest() : TrayPointerTest(0.5f) {}
};

// A dropper and one target, in a scene of the given name.
std::string DropperScene(bool tagged_target) {
  // The text opens a list item and ends with a line break, because the template goes on with that
  // item's position at the same indentation. The tagged target is called Spot and the other has no
  // tag but the name pearl, so tag and name are told apart.
  const std::string target =
      tagged_target ? "  - name: Spot\n    tag: DropperColliderTag\n" : "  - name: pearl\n";
  // Doubled braces come out of the formatter as single ones, which the scene text needs; the lone
  // pair takes the target. The target's first child, Drops, is the object that the dropper is
  // later expected to hold.
  return fmt::format(R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {{size: 5}}]
{}    position: [3, 0]
    components: [BoxCollider: {{size: [1, 1]}}]
    children:
      - name: Drops
      - name: Mark
        components: [SpriteRenderer: {{sprite: levels/tray/eye/pearl}}]
  - name: Tray
    children:
      - name: Dropper
        tag: MoveToolTag
        position: [-3, 0]
        components:
          - SpriteRenderer: {{sprite: levels/tray/eye/dropper}}
          - BoxCollider: {{size: [1.5, 2.5]}}
          - Rigidbody: {{type: kinematic}}
          - Dropper:
              returnPosition: [-3, 0, 0]
              movingCollider: [Tray/Dropper/Picture]
        children:
          - name: Picture
            active: false
            components:
              - SpriteRenderer: {{sprite: levels/tray/eye/dropper}}
              - BoxCollider: {{size: [1, 1]}}
)",
                     target);
}

// Crosses scene names with both kinds of target. Eye takes the pearl and refuses the tagged spot,
// Throat and BloodCount take the tagged one, and Stomach refuses it although the tag is right, so
// the scene's name decides as much as the target does.
TEST_F(TrayToolsTest, DropperLandsOnlyOnTheTargetItsLevelNames) {
  struct Case {
    const char* scene;
    bool tagged_target;
    bool lands;
  } cases[] = {
      {"Eye", false, true},       {"Eye", true, false},     {"Throat", true, true},
      {"BloodCount", true, true}, {"Throat", false, false}, {"Stomach", true, false},
  };
  // A new game for each case keeps a landing in one scene from leaving state behind for the next.
  for (const Case& c : cases) {
    MakeGame();
    LoadScene(DropperScene(c.tagged_target), c.scene);
    Run(0.1f);
    Press("Dropper");
    MoveOnto(c.tagged_target ? "Spot" : "pearl");
    Object& dropper = *engine().Find("Dropper");
    const std::string what =
        fmt::format("{} on a {} target", c.scene, c.tagged_target ? "tagged" : "\"pearl\"");
    // Looked at while the finger is still down: landing comes from touching the target, not from
    // letting go over it. The release below then shows what remains once the tool is free.
    EXPECT_EQ(dropper.untagged(), c.lands) << what;
    Release();
    // The picture starts hidden and is hidden again when the dropper goes home, so a null here is
    // the expected result for a refused target, and the check below has to allow for it.
    Object* picture = engine().Find("Picture");
    // A landed dropper leaves its picture on the target, armed for the drops; else it is home.
    EXPECT_EQ(picture != nullptr && picture->parent() != &dropper, c.lands) << what;
    if (c.lands) {
      EXPECT_EQ(picture->tag(), "MoveToolTag") << what;
    }
    // Restricted to tagged targets: there the dropper must have picked up the target's Drops child
    // as the object it works on. The pearl case makes no claim about it.
    if (c.lands && c.tagged_target) {
      EXPECT_EQ(engine().FindObjectOfType<Dropper>()->dropper_obj.get(), engine().Find("Drops"))
          << what;
    }
  }
}

// Both halves share one set of collision settings through the anchor and its alias, so what tells
// them apart is the object that carries the settings. No manager is in this scene; the test judges
// the end by how far the lids have moved.
constexpr const char* kForcepsScene = R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: Eye
    children:
      - name: Normal
        components: [SpriteRenderer: {sprite: levels/tray/eye/eye_sore}]
      - name: Wide
        components: [SpriteRenderer: {sprite: levels/tray/eye/eye_wide}]
      - name: LidTop
        children:
          - name: ForcepColl_top
            position: [2, 2, 1]
            components: [BoxCollider: {size: [1, 1]}]
            children: [{name: TopMark}]
      - name: LidBottom
        children:
          - name: ForcepColl_bottom
            position: [2, -2, 1]
            components: [BoxCollider: {size: [1, 1]}]
            children: [{name: BottomMark}]
  - name: Tray
    children:
      - name: Forceps
        tag: MoveToolTag
        position: [-3, 0]
        components:
          - SpriteRenderer: {sprite: levels/tray/eye/forceps_tray}
          - BoxCollider: {size: [1.5, 2.5]}
          - Forceps:
              returnPosition: [0, 0, 0]
              forcep_right: Tray/Forceps/forcep_top
              forcep_left: Tray/Forceps/forcep_bottom
              hint_top: Eye/LidTop/ForcepColl_top/TopMark
              hint_bottom: Eye/LidBottom/ForcepColl_bottom/BottomMark
        children:
          - name: forcep_top
            active: false
            scale: 0.85
            components:
              - SpriteRenderer: {sprite: levels/tray/eye/forceps_top}
              - BoxCollider: {size: [0.6, 0.6]}
              - Rigidbody: {type: kinematic}
              - &half
                ForcepCollision:
                  f_top: Eye/LidTop
                  f_bottom: Eye/LidBottom
                  eye_strech: Eye/Wide
                  normal_eye: Eye/Normal
                  problems: [Eye/Normal, Eye/Normal, Eye/Normal, Eye/Normal, Eye/Wide]
          - name: forcep_bottom
            active: false
            scale: 0.85
            components:
              - SpriteRenderer: {sprite: levels/tray/eye/forceps_bottom}
              - BoxCollider: {size: [0.6, 0.6]}
              - Rigidbody: {type: kinematic}
              - *half
)";

// Goes through three presses: the first half on the wrong spot, the first half on its own spot,
// then the second half. The order matters, since which half a press shows depends on whether the
// first already holds.
TEST_F(TrayToolsTest, ForcepsGiveTheSecondHalfOnlyOnceTheFirstHolds) {
  MakeGame();
  LoadScene(kForcepsScene, "Eye");
  Run(0.1f);
  Forceps& forceps = *engine().FindObjectOfType<Forceps>();
  // The first half does not take the second half's spot, and comes home.
  Press("Forceps");
  // The halves are hidden in the scene, so finding this one proves that the press brought it out.
  EXPECT_NE(engine().Find("forcep_top"), nullptr);
  MoveOnto("ForcepColl_bottom");
  Release();
  // Touching the other half's spot must leave no trace: the flag stays down and the half is hidden
  // again after the release, ready for another try.
  EXPECT_FALSE(forceps.hasTopCollided);
  EXPECT_EQ(engine().Find("forcep_top"), nullptr);
  // Taken again, it is still the first half that shows; on its spot it holds.
  Press("Forceps");
  EXPECT_NE(engine().Find("forcep_top"), nullptr);
  EXPECT_EQ(engine().Find("forcep_bottom"), nullptr);
  MoveOnto("ForcepColl_top");
  // The flag rises on the touch, before the finger lifts, and the half becomes a child of the
  // spot, so it stays there when the forceps themselves go back.
  EXPECT_TRUE(forceps.hasTopCollided);
  EXPECT_EQ(forceps.forcep_right->parent(), engine().Find("ForcepColl_top"));
  // The forceps keep their tag after one half has landed. Without it the tool would count as
  // finished and the second half could not be fetched.
  EXPECT_FALSE(forceps.object().untagged());
  Release();
  // Now the second half, whose return from the last release waited while it was hidden: it
  // follows the finger all the same, locks the forceps on its own spot, and the lids open.
  Press("Forceps");
  EXPECT_NE(engine().Find("forcep_bottom"), nullptr);
  MoveOnto("ForcepColl_bottom");
  EXPECT_TRUE(forceps.object().untagged());
  Release();
  // The lids start at a local height of 0 and end 3 units up and 3 units down. The wait, on top of
  // the half second of the release, covers their whole way, so the checks read the resting places.
  Run(1.5f);
  EXPECT_NEAR(engine().Find("LidTop")->local_position.y, 3, 1e-3);
  EXPECT_NEAR(engine().Find("LidBottom")->local_position.y, -3, 1e-3);
}

// A swab on a canvas tray and two dirt spots drawn on the canvas.
constexpr const char* kSwabScene = R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: Level
    components:
      - ToolsManager:
          tools: [UI/Tray/Swab, UI/Tray/Next]
          bottom_tray: UI/Tray
          WellDone: WellDonePanel
          wellDoneParticles: WellDonePanel/Confetti
          FinishParticles: FinishSparkle
          nextGameplayPref: test_played
  - name: UI
    components: [Canvas: {}]
    children:
      - name: SpotA
        tag: CottonColliderTag
        position: [200, 100]
        size: [60, 60]
        components: [Image: {}, BoxCollider: {size: [60, 60]}]
        children:
          - name: MarkA
            size: [60, 60]
            components: [Image: {}]
      - name: SpotB
        tag: CottonColliderTag
        position: [200, -100]
        size: [60, 60]
        components: [Image: {}, BoxCollider: {size: [60, 60]}]
        children:
          - name: MarkB
            size: [60, 60]
            components: [Image: {}]
      - name: Tray
        position: [-300, 0]
        size: [200, 300]
        children:
          - name: Swab
            tag: MoveToolTag
            size: [100, 100]
            components:
              - Image: {}
              - Rigidbody: {type: kinematic}
              - MoveTool_2: {returnPosition: [0, 0, 0], hints: [UI/Hint]}
              - Cotton_2: {total_collisions: 2}
            children:
              - name: SwabPicture
                active: false
                size: [100, 100]
                components: [Image: {}, BoxCollider: {size: [40, 40]}]
          - name: Next
            active: false
            size: [100, 100]
            components: [Image: {}]
      - name: Hint
        active: false
  - prefab: shared/finish_sparkle
  - prefab: shared/well_done_panel
)";

// Checks the canvas swab's counting. A touch takes 0.1 off the spot's alpha, so three touches
// leave 0.7 and ten leave about 0, yet the spot counts as clean on the touch after that. The two
// spots are cleaned in separate lifts to show that the count survives a release.
TEST_F(TrayToolsTest, CanvasSwabCleansEachSpotOnItsEleventhTouchThenHandsBackOnce) {
  MakeGame();
  LoadScene(kSwabScene);
  Run(0.1f);
  Object& swab = *engine().Find("Swab");
  auto& cotton = *swab.Get<Cotton_2>();
  auto alpha = [&](const char* spot) { return engine().Find(spot)->Get<Image>()->color().a; };
  Press("Swab");
  EXPECT_NE(engine().Find("Hint"), nullptr);
  // Ten touches fade the first spot to just under nothing; the eleventh cleans it.
  for (int touch = 1; touch <= 11; ++touch) {
    // Going on to the tray takes the swab off the spot, so that coming back is a new touch.
    // Resting on the spot would not give the eleven separate touches that the loop counts.
    MoveOnto("SpotA");
    MoveOnto("Tray");
    if (touch <= 10) {
      EXPECT_NEAR(alpha("SpotA"), 1 - 0.1f * touch, 1e-4) << "touch " << touch;
      EXPECT_EQ(cotton.current_collision, 0) << "touch " << touch;
    }
  }
  EXPECT_EQ(cotton.current_collision, 1);
  // Cleaning also switches off the mark's picture. The object itself stays active, which is why it
  // can still be found here.
  EXPECT_EQ(engine().Find("MarkA")->Get<Image>()->enabled(), false);
  MoveOnto("SpotA");  // a clean spot takes no more touches
  EXPECT_EQ(cotton.current_collision, 1);
  // Let go and lifted again: the hints stay up until the picture swap, and it still cleans.
  engine().input().PointerUp(engine().input().pointer());
  // One frame, not the usual half second of a release: the hint has to be seen still up before the
  // picture swap, and the longer wait would run past it.
  Run(1.f / 60);
  EXPECT_NE(engine().Find("Hint"), nullptr);
  Run(0.3f);
  EXPECT_EQ(engine().Find("Hint"), nullptr);
  Press("Swab");
  for (int touch = 1; touch <= 11; ++touch) {
    MoveOnto("SpotB");
    MoveOnto("Tray");
  }
  // The second spot brings the count to the scene's total of 2. That is what takes the tag off the
  // swab, while it is still in the hand.
  EXPECT_EQ(cotton.current_collision, 2);
  EXPECT_TRUE(swab.untagged());
  Release();
  Run(1);
  // Handed back through the manager, which brings the next tool; the level does not end.
  EXPECT_EQ(ToolsManager::instance->tool_no, 1);
  // Gives the manager time to bring the next tool. The hidden panel shows that a hand-back with a
  // tool still to come does not count as the end of the level.
  Run(2);
  EXPECT_NE(engine().Find("Next"), nullptr);
  EXPECT_EQ(engine().Find("WellDonePanel/Panel"), nullptr);
}

// The cut starts with a y scale of 0, so its length can be read straight from the scale. Braces
// are single in this text because it goes into the template as an argument, and the formatter does
// not read arguments for braces again.
const std::string kKnifeScene = testing::KnifeScene(
    "Knife", "levels/tray/eye/tweezer",
    "children: [{name: Cut, scale: [1, 0, 1], components: [SpriteRenderer: {sprite: "
    "levels/tray/eye/drop}]}, {name: KnifeMark}]");

// Lands the knife, then drags its blade in moves of 3 pixels, one a frame, and counts how many
// fill the cut. The scene's name sets the pace: 13 moves in Stomach, 28 in BloodCount. With equal
// steps, that is about 0.08 and 0.036 of the cut a move.
TEST_F(TrayToolsTest, KnifeCutIsFullAfterItsCountOfStepsDownTheScreen) {
  struct Case {
    const char* scene;
    int steps;
  } cases[] = {{"Stomach", 13}, {"BloodCount", 28}};
  for (const Case& c : cases) {
    MakeGame();
    // The kit is a list of further objects at the same indentation, so joining the two texts
    // extends the scene's object list. This works only while the scene text ends inside that list.
    LoadScene(kKnifeScene + kLevelKit, c.scene);
    Run(0.1f);
    Press("Tool");
    MoveOnto("KnifeCollider");
    // Stops the test here when the knife has not landed, because the blade pressed below is hidden
    // until then and there would be nothing to find.
    ASSERT_TRUE(engine().Find("Tool")->untagged()) << c.scene;
    Release();
    Object& cut = *engine().Find("Cut");
    Press("Blade");
    Vec2 finger = Screen("Blade");  // window pixels, y down the screen
    // Moves the finger from where it last was and runs one frame, so a call stands for one drag
    // event. The finger's place is kept here, not read from the blade again, since the blade moves
    // during the drag.
    auto step = [&](float dy) {
      finger.y += dy;
      engine().input().PointerMove(finger);
      Run(1.f / 60);
    };
    // Up the screen, or still, never cuts; the first step down after them does.
    step(-6);
    // Sends an event with no movement at all. Together with the upward one before it, it must
    // leave the cut at exactly 0, otherwise the count of steps below would begin part of the way
    // in.
    step(0);
    EXPECT_EQ(cut.local_scale.y, 0) << c.scene;
    int steps = 0;
    // The limit of 40 lies above the larger expected count, 28, so a cut that fails to grow ends
    // as a failed comparison and not as an endless loop.
    while (cut.local_scale.y < 1 && steps < 40) {
      step(3);
      ++steps;
    }
    EXPECT_EQ(steps, c.steps) << c.scene;
    // The scene gives the cut a z scale of 1. Finding 0 here pins down that cutting writes z as
    // well as y.
    EXPECT_EQ(cut.local_scale.z, 0) << c.scene;
    // Five more steps of even 1/28 would add about 0.18, which is past the bound of 1.08 below.
    // The bound leaves room for the last step's overshoot and for nothing more.
    for (int i = 0; i < 5; ++i) step(3);  // a full cut takes no more
    EXPECT_GE(cut.local_scale.y, 1) << c.scene;
    EXPECT_LT(cut.local_scale.y, 1.08f) << c.scene;
    Release();
    Run(1);
    EXPECT_EQ(ToolsManager::instance->tool_no, 1) << c.scene;
  }
}

// Tip is the small box named as the part that touches, while the tool's larger box gives the
// finger something to press. Away is an empty object that serves as a named place off the dirt.
// With a total of 1, a single clean spot finishes the tool.
constexpr const char* kCottonScene = R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: Dirt
    tag: CottonColliderTag
    position: [2, 0, 1]
    components: [SpriteRenderer: {sprite: levels/tray/eye/speck}, BoxCollider: {size: [0.6, 0.6]}]
    children:
      - name: DirtMark
        components: [SpriteRenderer: {sprite: levels/tray/eye/speck}]
  - name: Away
    position: [0, -3]
  - name: Tray
    children:
      - name: Tool
        tag: MoveToolTag
        position: [-3, 0]
        components:
          - SpriteRenderer: {sprite: levels/tray/eye/ice_pack}
          - BoxCollider: {size: [1.5, 1.5]}
          - Rigidbody: {type: kinematic}
          - MoveTool: {returnPosition: [-3, 0, 0], movingCollider: [Tray/Tool/Tip]}
          - Cotton: {total_collisions: 1}
        children:
          - name: Swab
            active: false
            components: [SpriteRenderer: {sprite: levels/tray/eye/ice_pack}]
          - name: Tip
            components: [BoxCollider: {size: [0.4, 0.4]}]
      - name: Next
        active: false
        components: [SpriteRenderer: {sprite: levels/tray/eye/drop}]
)";

// The swab outside the canvas cleans on its tenth touch, one sooner than the canvas swab. The two
// counts are separate rules, and a change to one component should not be carried over to the
// other.
TEST_F(TrayToolsTest, SwabCleansASpotOnItsTenthTouchThenGoesHome) {
  MakeGame();
  LoadScene(std::string(kCottonScene) + kLevelKit, "Eye");
  Run(0.1f);
  auto& cotton = *engine().Find("Tool")->Get<Cotton>();
  Press("Tool");
  for (int touch = 1; touch <= 10; ++touch) {
    MoveOnto("Dirt");
    // Leaves the dirt so that the next arrival counts as a fresh touch.
    MoveOnto("Away");
    EXPECT_EQ(cotton.current_collision, touch == 10 ? 1 : 0) << "touch " << touch;
  }
  EXPECT_TRUE(engine().Find("Tool")->untagged());
  EXPECT_FALSE(engine().Find("DirtMark")->Get<SpriteRenderer>()->enabled());
  Release();
  Run(1);
  EXPECT_EQ(ToolsManager::instance->tool_no, 1);
  // Compared with exactly 0, not with a tolerance: ten subtractions of 0.1 may end a hair beside
  // it, so a leftover from rounding would show here.
  EXPECT_EQ(engine().Find("Dirt")->Get<SpriteRenderer>()->color().a, 0);
}

// Forceps over a cut: the two sides, the cut between them, and three views.
std::string WoundScene(const char* variant) {
  // The variant's name goes into both halves, the first with the settings under an anchor and the
  // second with the alias. The cut starts at 0.2 of its width, the close-up is the view that
  // shows, and the other two views begin hidden.
  return fmt::format(R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {{size: 5}}]
  - name: Views
    components:
      - SwitchScene: {{CharaterScene: Char, ZoomScene: Zoom, ZoomScene2: Zoom2}}
  - name: Char
    active: false
  - name: Zoom2
    active: false
  - name: Zoom
    children:
      - name: Cut
        scale: [0.2, 1, 1]
        components: [SpriteRenderer: {{sprite: levels/tray/eye/drop}}]
      - name: SideRight
        children:
          - name: ForcepColl_right
            position: [2, 2, 1]
            components: [BoxCollider: {{size: [1, 1]}}]
            children: [{{name: RightMark}}]
      - name: SideLeft
        children:
          - name: ForcepColl_left
            position: [2, -2, 1]
            components: [BoxCollider: {{size: [1, 1]}}]
            children: [{{name: LeftMark}}]
  - name: Tray
    children:
      - name: Tool
        tag: MoveToolTag
        position: [-3, 0]
        components:
          - SpriteRenderer: {{sprite: levels/tray/eye/forceps_tray}}
          - BoxCollider: {{size: [1.5, 2.5]}}
          - Forceps:
              returnPosition: [0, 0, 0]
              forcep_right: Tray/Tool/Halves/forcep_right
              forcep_left: Tray/Tool/Halves/forcep_left
        children:
          - name: Halves
            children:
              - name: forcep_right
                active: false
                components:
                  - SpriteRenderer: {{sprite: levels/tray/eye/forceps_top}}
                  - BoxCollider: {{size: [0.6, 0.6]}}
                  - Rigidbody: {{type: kinematic}}
                  - {0}: &half {{f_top: Zoom/SideRight, f_bottom: Zoom/SideLeft, cut: Zoom/Cut}}
              - name: forcep_left
                active: false
                components:
                  - SpriteRenderer: {{sprite: levels/tray/eye/forceps_bottom}}
                  - BoxCollider: {{size: [0.6, 0.6]}}
                  - Rigidbody: {{type: kinematic}}
                  - {0}: *half
      - name: Next
        active: false
        components: [SpriteRenderer: {{sprite: levels/tray/eye/drop}}]
)",
                     variant);
}

// Runs the same three presses for two kinds of forceps: the first half refused on the left, held
// on the right, then the second half on the left. Both variants load under one scene name, so the
// differences in distance and view come from the component.
TEST_F(TrayToolsTest, WoundForcepsOpenTheCutAndMoveTheViewInside) {
  struct Case {
    const char* variant;
    float right, left;  // where the sides stand once open
    const char* view;   // the view shown afterwards
  } cases[] = {{"ForcepCollision_Blood", 0.9f, -0.95f, "Zoom2"},
               {"ForcepCollision_Stomach", 0.75f, -0.75f, "Zoom"}};
  for (const Case& c : cases) {
    MakeGame();
    LoadScene(WoundScene(c.variant) + kLevelKit, "Wound");
    Run(0.1f);
    // Held on to: the close-up may be hidden by the view change.
    Ref<Object> right(engine().Find("SideRight")), left(engine().Find("SideLeft"));
    // Held by reference like the two sides, because a lookup by name would find nothing once the
    // view around the cut is hidden.
    Ref<Object> cut(engine().Find("Cut"));
    Press("Tool");
    MoveOnto("ForcepColl_left");  // the second half's side: the first half does not take it
    Release();
    Press("Tool");
    MoveOnto("ForcepColl_right");
    Release();
    Press("Tool");
    MoveOnto("ForcepColl_left");
    EXPECT_TRUE(engine().Find("Tool")->untagged()) << c.variant;
    Release();
    // Together with the half second of the release this covers the opening of the cut, the change
    // of view and the hand-back, which are checked in their final state.
    Run(2.2f);
    EXPECT_NEAR(right->local_position.x, c.right, 1e-3) << c.variant;
    EXPECT_NEAR(left->local_position.x, c.left, 1e-3) << c.variant;
    EXPECT_NEAR(cut->local_scale.x, 1, 1e-3) << c.variant;
    // The blood variant must have moved on to the second close-up. For the stomach the first
    // close-up must still be showing, so this check also catches a view change that should not
    // happen.
    EXPECT_NE(engine().Find(c.view), nullptr) << c.variant;
    EXPECT_EQ(ToolsManager::instance->tool_no, 1) << c.variant;
    // The part below belongs to the stomach's forceps, which stay in view after opening and are
    // sent away later by name.
    if (std::string_view(c.variant) != "ForcepCollision_Stomach") continue;
    // The needle sends the stomach's forceps away: the cut closes a little and the sides leave.
    engine().FindObjectOfType<ForcepCollision_Stomach>()->Invoke("ForcepBack");
    // The cut returns to 0.2, the width it had in the scene, and the sides go from 0.75 out to 6
    // units either way.
    Run(1.8f);
    EXPECT_NEAR(cut->local_scale.x, 0.2f, 1e-3);
    EXPECT_NEAR(right->local_position.x, 6, 1e-3);
    EXPECT_NEAR(left->local_position.x, -6, 1e-3);
  }
}

// Each spot lists its stitch first, hidden, and its guide mark second. The total of 2 equals the
// number of spots, so the needle should go home after the second stitch and not before.
constexpr const char* kNeedleScene = R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: SpotA
    tag: NeedleColliderTag
    position: [2, 2, 1]
    components: [BoxCollider: {size: [0.6, 0.6]}]
    children:
      - {name: StitchA, active: false}
      - {name: MarkA}
  - name: SpotB
    tag: NeedleColliderTag
    position: [2, -2, 1]
    components: [BoxCollider: {size: [0.6, 0.6]}]
    children:
      - {name: StitchB, active: false}
      - {name: MarkB}
  - name: Tray
    children:
      - name: Tool
        tag: MoveToolTag
        position: [-3, 0]
        components:
          - SpriteRenderer: {sprite: levels/tray/eye/tweezer}
          - BoxCollider: {size: [1.2, 2]}
          - Rigidbody: {type: kinematic}
          - MoveTool: {returnPosition: [-3, 0, 0], movingCollider: [Tray/Tool/Tip]}
          - Needle: {total_collisions: 2}
        children:
          - name: NeedlePicture
            active: false
            components: [SpriteRenderer: {sprite: levels/tray/eye/tweezer}]
          - name: Tip
            components: [BoxCollider: {size: [0.4, 0.4]}]
      - name: Next
        active: false
        components: [SpriteRenderer: {sprite: levels/tray/eye/drop}]
)";

// Follows one needle through two landings. It loses its tag while it sews, gets it back with its
// place under the tray after the first stitch, and stays finished after the second.
TEST_F(TrayToolsTest, NeedleSewsAStitchAtEachSpotThenGoesHomeOnce) {
  MakeGame();
  LoadScene(std::string(kNeedleScene) + kLevelKit, "Stomach");
  Run(0.1f);
  Object& needle = *engine().Find("Tool");
  Press("Tool");
  MoveOnto("SpotA");
  EXPECT_TRUE(needle.untagged());
  Release();
  // By now the touch is at least a second old: 0.1 s of rest on the spot, 0.5 s of release and
  // these 0.4 s. The stitch, due half a second after landing, must be showing.
  Run(0.4f);
  EXPECT_NE(engine().Find("StitchA"), nullptr);  // shown half a second after the landing
  Run(0.3f);
  // Armed again where it sewed, it is taken on to the next spot.
  EXPECT_FALSE(needle.untagged());
  // The needle has to be the tray's child again before the next press, and the other stitch must
  // still be hidden: one landing sews one spot.
  EXPECT_EQ(needle.parent(), engine().Find("Tray"));
  EXPECT_EQ(engine().Find("StitchB"), nullptr);
  Press("Tool");
  MoveOnto("SpotB");
  Release();
  Run(2);
  EXPECT_NE(engine().Find("StitchB"), nullptr);
  // The count and the tool number are both read after two seconds, late enough for a second
  // hand-back to show as a tool number above 1.
  EXPECT_EQ(needle.Get<Needle>()->current_collision, 2);
  EXPECT_EQ(ToolsManager::instance->tool_no, 1);
}

// ---- the stomach's own tools ----

constexpr const char* kLaserScene = R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: BugA
    tag: LaserColliderTag
    position: [2, 2, 1]
    components: [BoxCollider: {size: [0.8, 0.8]}]
    children:
      - name: BugAPicture
        components: [SpriteRenderer: {sprite: levels/tray/eye/germ}]
      - name: BugAMark
  - name: BugB
    tag: LaserColliderTag
    position: [2, -2, 1]
    components: [BoxCollider: {size: [0.8, 0.8]}]
    children:
      - name: BugBPicture
        components: [SpriteRenderer: {sprite: levels/tray/eye/germ}]
      - name: BugBMark
  - name: Away
    position: [-1, 0]
  - name: Tray
    children:
      - name: Tool
        tag: MoveToolTag
        position: [-3, 0]
        components:
          - SpriteRenderer: {sprite: levels/tray/stomach/laser}
          - BoxCollider: {size: [1, 2.5]}
          - Rigidbody: {type: kinematic}
          - MoveTool: {returnPosition: [-3, 0, 0], movingCollider: [Tray/Tool/Tip]}
          - Stomach_Laser: {beam: Tray/Tool/LaserPicture/Beam, total_collisions: 2}
        children:
          - name: LaserPicture
            active: false
            components: [SpriteRenderer: {sprite: levels/tray/stomach/laser}]
            children:
              - name: Beam
                components: [SpriteRenderer: {sprite: levels/tray/stomach/beam, enabled: false}]
          - name: Tip
            components: [BoxCollider: {size: [0.4, 0.4]}]
      - name: Next
        active: false
        components: [SpriteRenderer: {sprite: levels/tray/eye/drop}]
  - prefab: shared/progress_bar
)";

// A bug fades a tenth every 0.2 s under the laser and is gone after 2 s of it; leaving it stops
// the zapping, coming back goes on from where it was, and a gone bug is not counted again.
TEST_F(TrayToolsTest, LaserZapsABugAwayInTwoSecondsOfHoldingAndCountsItOnce) {
  MakeGame();
  LoadScene(std::string(kLaserScene) + kLevelKit, "Stomach");
  Run(0.1f);
  // Reads the fade from the bug's picture child. The bug object itself carries the collider and
  // the tag but no picture.
  auto alpha = [&](const char* bug) {
    return engine().Find(bug)->Get<SpriteRenderer>()->color().a;
  };
  auto& laser = *engine().Find("Tool")->Get<Stomach_Laser>();
  Press("Tool");
  MoveOnto("BugA");
  Run(0.3f);  // the first zap has landed
  // Takes whatever the fade has reached as the starting point, since the number of zaps so far
  // depends on when the beam first touched. The next check then measures a difference: 1 s at one
  // zap every 0.2 s is five zaps, or 0.5.
  const float zapped = alpha("BugAPicture");
  EXPECT_LT(zapped, 1);
  Run(1);  // five more
  EXPECT_NEAR(zapped - alpha("BugAPicture"), 0.5f, 1e-4);
  MoveOnto("Away");
  // Over a whole second away from the bug the alpha must stay exactly the same, and the beam's
  // picture must be off. A timer left running after the exit would take off another 0.5.
  const float left_at = alpha("BugAPicture");
  Run(1);
  EXPECT_EQ(alpha("BugAPicture"), left_at);
  EXPECT_FALSE(engine().Find("Beam")->Get<SpriteRenderer>()->enabled());
  MoveOnto("BugA");
  // At most 0.4 is left at this point, since at least one zap came before the five measured ones.
  // That is four zaps or 0.8 s, so 1.2 s is enough if the fade goes on from where it stopped and
  // too short if it starts again from 1.
  Run(1.2f);
  EXPECT_LE(alpha("BugAPicture"), 0);
  EXPECT_EQ(laser.total_killed, 1);
  // The dead bug's collider is switched off, so passing over it again, as done further down,
  // cannot start another count.
  EXPECT_FALSE(engine().Find("BugA")->Get<Collider>()->enabled());
  Run(0.6f);
  // Half the bar: ten zaps of 0.1 over two bugs.
  const Image* fill = engine().Find("ProgressBar/Bar/Fill")->Get<Image>();
  // Ten zaps of 0.1, shared between two bugs, give 10 x 0.1 / 2 = 0.5. The wait before lets the
  // bar finish moving to its new value.
  EXPECT_NEAR(fill->fill_amount(), 0.5f, 1e-3);
  MoveOnto("Away");
  MoveOnto("BugA");
  Run(0.5f);
  EXPECT_EQ(laser.total_killed, 1);
  // One bug of two is dead, so the laser must still be armed. It goes straight on to the second
  // bug without being let go.
  EXPECT_FALSE(engine().Find("Tool")->untagged());
  MoveOnto("BugB");
  Run(2.3f);
  EXPECT_EQ(laser.total_killed, 2);
  EXPECT_TRUE(engine().Find("Tool")->untagged());
  Release();
  Run(1);
  EXPECT_EQ(ToolsManager::instance->tool_no, 1);
}

// The jar and the bud are separate parts here: the jar on the tray takes the press, and the hidden
// bud inside it has its own collider, body and count. The bud points back to the jar, which is the
// tool that gets finished and handed back.
constexpr const char* kTummyCottonScene = R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: Dirt
    tag: CottonColliderTag
    position: [2, 0, 1]
    components: [SpriteRenderer: {sprite: levels/tray/eye/speck}, BoxCollider: {size: [1.5, 1.5]}]
    children:
      - name: DirtMark
  - name: Tray
    children:
      - name: Tool
        tag: MoveToolTag
        position: [-3, 0]
        components:
          - SpriteRenderer: {sprite: levels/tray/stomach/cotton_jar}
          - BoxCollider: {size: [1.5, 1.5]}
          - Stomach_Cotton: {returnPosition: [0, 0, 0], movingCollider: [Tray/Tool/Bud]}
        children:
          - name: Bud
            active: false
            components:
              - SpriteRenderer: {sprite: levels/tray/stomach/cotton_bud}
              - BoxCollider: {size: [0.3, 0.3]}
              - Rigidbody: {type: kinematic}
              - Stomach_CottonCollision: {returnPosition: [0, 0, 0], tray_cotton: Tray/Tool, total_collisions: 1}
      - name: Next
        active: false
        components: [SpriteRenderer: {sprite: levels/tray/eye/drop}]
  - prefab: shared/progress_bar
)";

// Only a bud that keeps moving wipes: each rub of more than 0.2 units takes 0.2 off the spot, and
// the rub after it is below 0.4 cleans it; then the bud goes back into its jar.
TEST_F(TrayToolsTest, TummyCottonWipesOnlyWhileItMovesAndCleansASpotOnTheFifthRub) {
  // Keeps its own expected alpha beside the real one and rubs until the spot closes. From a full 1
  // the values run 0.8, 0.6, 0.4, 0.2, and the fifth rub cleans, because 0.2 is below the limit of
  // 0.4.
  MakeGame();
  LoadScene(std::string(kTummyCottonScene) + kLevelKit, "Stomach");
  Run(0.1f);
  Object& dirt = *engine().Find("Dirt");
  auto alpha = [&] { return dirt.Get<SpriteRenderer>()->color().a; };
  Press("Tool");
  MoveOnto("Dirt");
  // Moving onto the spot may already rub it, so the reading after arrival is the starting value
  // and not an assumed 1. Half a second of holding still must then leave it unchanged.
  const float arrived = alpha();
  Run(0.5f);  // held still
  EXPECT_EQ(alpha(), arrived);
  const Vec2 centre = Screen("Dirt");
  // A camera of size 5 shows 10 units from top to bottom, so a tenth of the window's height is one
  // unit. A window 768 pixels high would give 76.8 pixels.
  const float unit = engine().view().window_size().y / 10;  // pixels a unit
  float expected = arrived;
  bool right = true;
  // Ends when the spot's collider goes off, or when the expected value has run out. The second
  // condition stops the loop even if the spot is not cleaned, and the check after it then reports
  // that.
  while (dirt.Get<Collider>()->enabled() && expected > 0.1f) {
    // Swings between 0.3 units right and 0.3 left of the centre. The first rub is 0.3 long and the
    // later ones 0.6, so they are all above the 0.2 that counts, while the bud stays inside the
    // 1.5 wide spot.
    engine().input().PointerMove(centre + Vec2{right ? 0.3f * unit : -0.3f * unit, 0});
    right = !right;
    Run(0.05f);
    // The decision uses the value before the rub: 0.4 or more loses 0.2, anything lower is the
    // cleaning rub, after which the alpha is no longer compared.
    if (expected >= 0.4f) {
      expected -= 0.2f;
      EXPECT_NEAR(alpha(), expected, 1e-4);
    } else {
      expected = 0;
    }
  }
  EXPECT_FALSE(dirt.Get<Collider>()->enabled());
  EXPECT_EQ(engine().Find("Bud")->Get<Stomach_CottonCollision>()->current_collision, 1);
  EXPECT_TRUE(engine().Find("Tool")->untagged());
  Release();
  Run(1);
  EXPECT_EQ(ToolsManager::instance->tool_no, 1);
}

// The flaps' colliders start switched off and their marks hidden, so a flap can take the stick
// only after the tool has offered it. Laid has two jobs: it is the part that touches a flap, and
// the picture to press once the stick lies there.
constexpr const char* kStickScene = R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: Flaps
    position: [2, 0, 1]
    children:
      - name: tissue_left
        position: [-1, 0]
        components: [BoxCollider: {size: [1, 2], enabled: false}]
        children: [{name: LeftMark, active: false}]
      - name: tissue_right
        position: [1, 0]
        components: [BoxCollider: {size: [1, 2], enabled: false}]
        children: [{name: RightMark, active: false}]
  - name: Away
    position: [-1, -4]
  - name: PullHint
    active: false
  - name: Tray
    children:
      - name: Tool
        tag: MoveToolTag
        position: [-3, 0]
        components:
          - SpriteRenderer: {sprite: levels/surgery/ribcage/stick}
          - BoxCollider: {size: [1, 2]}
          - Rigidbody: {type: kinematic}
          - Stomach_Stick:
              returnPosition: [-3, 0, 0]
              hints: [Flaps/tissue_left/LeftMark, Flaps/tissue_right/RightMark]
              movingCollider: [Tray/Tool/Stick/Laid]
              stick_inpos: Tray/Tool/Stick/Laid
              colliders: [Flaps/tissue_left, Flaps/tissue_right]
              dragHint: PullHint
        children:
          - name: Stick
            active: false
            components: [SpriteRenderer: {sprite: levels/surgery/ribcage/stick}]
            children:
              - name: Laid
                components:
                  - SpriteRenderer: {sprite: levels/surgery/ribcage/stick_pull, enabled: false}
                  - BoxCollider: {size: [0.5, 0.5]}
                  - StickDrag: {tray_stick: Tray/Tool, moving_tool: Tray/Tool/Stick}
      - name: Next
        active: false
        components: [SpriteRenderer: {sprite: levels/tray/eye/drop}]
)";

// The stick takes the flaps in turn: dropped short or over the other flap it comes back and the
// same flap is offered again; laid, a tap on it pulls the flap aside, and after both it goes home.
TEST_F(TrayToolsTest, StickPullsTheLeftFlapThenTheRightAndOnlyThenGoesHome) {
  MakeGame();
  LoadScene(std::string(kStickScene) + kLevelKit, "Stomach");
  Run(0.1f);
  Object& tool = *engine().Find("Tool");
  Press("Tool");
  // Lifting the stick offers the left flap alone; the right one's mark stays hidden until its
  // turn.
  EXPECT_NE(engine().Find("LeftMark"), nullptr);
  EXPECT_EQ(engine().Find("RightMark"), nullptr);
  // The detour below keeps the stick clear of the left flap. A straight line from the tray to the
  // right flap would cross the left one, whose turn it is, and the stick would land there.
  MoveOnto("Away");
  MoveOnto("tissue_right");  // not its turn
  EXPECT_FALSE(tool.untagged());
  MoveOnto("Away");
  Release();
  EXPECT_EQ(engine().Find("LeftMark"), nullptr);
  // The offer ends with the release: mark and collider are both off again, so the flap can be hit
  // only while the stick is in the hand.
  EXPECT_FALSE(engine().Find("tissue_left")->Get<Collider>()->enabled());
  struct Side {
    const char* flap;
    float x;       // where the stick holds it
    float mirror;  // its x scale
    float pulled;  // where the flap goes
  } sides[] = {{"tissue_left", 0.6f, 1, -5}, {"tissue_right", -0.75f, -1, 6}};
  // The order of the sides is the order in which the tool offers them. They are taken by reference
  // because the last check compares addresses to tell the second flap from the first.
  for (const Side& side : sides) {
    Press("Tool");
    MoveOnto(side.flap);
    // Ends the test if the stick did not land, since the lines below use objects that show only
    // when it lies on a flap.
    ASSERT_TRUE(tool.untagged()) << side.flap;
    Release();
    Object& stick = *engine().Find("Stick");
    // The stick becomes a child of the flap, so its place and scale below are measured from the
    // flap and it travels along when the flap is pulled. On the right flap it is mirrored by an x
    // scale of -1.
    EXPECT_EQ(stick.parent(), engine().Find(side.flap)) << side.flap;
    EXPECT_NEAR(stick.local_position.x, side.x, 1e-3) << side.flap;
    EXPECT_NEAR(stick.local_position.y, 1.5f, 1e-3) << side.flap;
    EXPECT_EQ(stick.local_scale.x, side.mirror) << side.flap;
    EXPECT_NE(engine().Find("PullHint"), nullptr) << side.flap;
    // Pressed and let go with no move between: a tap is enough to pull. The second after it covers
    // the flap's way to -5 or 6, and the hint must be gone by then.
    Press("Laid");
    Release();
    Run(1);
    EXPECT_NEAR(engine().Find(side.flap)->local_position.x, side.pulled, 1e-3) << side.flap;
    EXPECT_EQ(engine().Find("PullHint"), nullptr) << side.flap;
    // Home after the second flap only.
    EXPECT_EQ(ToolsManager::instance->tool_no, &side == &sides[1] ? 1 : 0) << side.flap;
  }
}

// Lays the points in a row half a unit apart, from x = -2.5 for the first to 3.5 for the
// thirteenth. Point and tip are both 0.3 wide, so a tip centred on one point does not reach the
// next, and a stop glues one point.
std::string GlueScene(int points) {
  std::string row;
  for (int i = 1; i <= points; ++i)
    row += fmt::format(R"(
          - name: Point{0}
            tag: GlueColliderTag
            position: [{1}, 0]
            components:
              - SpriteRenderer: {{sprite: levels/tray/stomach/glue_dot, enabled: false}}
              - BoxCollider: {{size: [0.3, 0.3]}}
            children:
              - name: Point{0}Guide
                components: [SpriteRenderer: {{sprite: levels/tray/stomach/glue_dot}}]
)",
                       i, -3 + 0.5f * static_cast<float>(i));
  // The row text starts with a line break and has its own indentation, so it fits directly behind
  // the children key. Closed starts fully transparent, and its alpha later shows whether the
  // stomach was closed.
  return fmt::format(R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {{size: 5}}]
  - name: Views
    components: [SwitchScene: {{CharaterScene: Char, ZoomScene: Zoom}}]
  - name: Char
    active: false
  - name: Zoom
    children:
      - name: Closed
        components: [SpriteRenderer: {{sprite: levels/tray/stomach/stomach_full, color: [1, 1, 1, 0]}}]
      - name: Row
        position: [0, 2, 1]
        children:{0}
  - name: Tray
    children:
      - name: Tool
        tag: MoveToolTag
        position: [-3, -3]
        components:
          - SpriteRenderer: {{sprite: levels/tray/stomach/glue_tube}}
          - BoxCollider: {{size: [1, 2.5]}}
          - Rigidbody: {{type: kinematic}}
          - MoveTool: {{returnPosition: [-3, -3, 0], movingCollider: [Tray/Tool/Tip]}}
          - Stomach_Glue: {{stomach_full: Zoom/Closed, glue_colliders: Zoom/Row}}
        children:
          - name: GluePicture
            active: false
            components: [SpriteRenderer: {{sprite: levels/tray/stomach/glue_tube}}]
          - name: Tip
            components: [BoxCollider: {{size: [0.3, 0.3]}}]
      - name: Next
        active: false
        components: [SpriteRenderer: {{sprite: levels/tray/eye/drop}}]
  - prefab: shared/sprite_fade
)",
                     row);
}

// The glue needs all thirteen points: twelve leave it in the hand; the thirteenth closes the
// stomach, hands back and takes the view back to the patient.
TEST_F(TrayToolsTest, GlueClosesTheStomachOnlyAtItsThirteenthPoint) {
  // Twelve and thirteen are the two sides of the limit. The same checks run for both, with the
  // expected values switched by the number of points.
  for (int points : {12, 13}) {
    MakeGame();
    LoadScene(GlueScene(points) + kLevelKit, "Stomach");
    Run(0.1f);
    // Held on to: the view that holds it may be hidden by the view change.
    Ref<Object> closed(engine().Find("Closed"));
    Press("Tool");
    for (int i = 1; i <= points; ++i) MoveOnto(fmt::format("Point{}", i));
    // The last point's guide must be off in both rounds. This proves that the twelve points were
    // really glued, so the round with twelve fails to finish for want of a point and not for a
    // missed touch.
    EXPECT_FALSE(
        engine().Find(fmt::format("Point{}Guide", points))->Get<SpriteRenderer>()->enabled());
    EXPECT_EQ(engine().Find("Tool")->untagged(), points == 13) << points;
    Release();
    // Long enough, with the release, for the fade, the hand-back and the view change to end. In
    // the round with twelve the same wait shows that none of them starts late.
    Run(2.3f);
    EXPECT_EQ(ToolsManager::instance->tool_no, points == 13 ? 1 : 0) << points;
    // The patient's view is hidden in the scene, so finding it means that the view was switched.
    EXPECT_EQ(engine().Find("Char") != nullptr, points == 13) << points;
    EXPECT_NEAR(closed->Get<SpriteRenderer>()->color().a, points == 13 ? 1 : 0, 1e-3) << points;
  }
}

}  // namespace
}  // namespace sw
