// The fracture levels' tools in small scenes: the x-ray scan, the bone tweezer and its dish, the
// clamp, the plate, the screws and the screwdriver that closes the close-up and ends the level.

#include "engine/collider.h"
#include "engine/image.h"
#include "engine/prefs.h"
#include "foot/fracture_set.h"
#include "foot/move_tool_controller.h"
#include "foot/screws.h"
#include "foot_scene_parts.h"
#include "game_fixture.h"

namespace sw {
namespace {

using foot::MoveTool_Controller;
using testing::HandOverCounter;

// A level around `ui`, the canvas's children; a tool named `name` at the tray's place.
std::string Scene(const std::string& ui) {
  // The text in ui continues the canvas's list of children, so its entries must be indented by six
  // spaces. UI/Next stands in for the following tool and counts how often it is handed over to.
  return testing::ClinicStart() + testing::LegsAndDone("break_played") + R"(  - name: UI
    components: [Canvas: {}]
    children:
      - name: Next
        active: false
        size: [80, 80]
        components: [Image: {}, HandOverCounter: {}]
)" + ui;
}

// A tray tool at (-300, -250) with its drag, its script and a hand-over to UI/Next.
std::string Tool(const std::string& name, const std::string& script, const std::string& extra = "",
                 const std::string& children = "") {
  // Tool("Plate", ...) makes UI/TrayPlate/Plate. With extra empty, the tool itself is dragged and
  // its home is the tray slot. Otherwise extra names the controller type, the tool stays put, and
  // its child "Moving" is carried, with the tool as its home. In that case children must supply
  // "Moving". An empty script leaves the line out, for a tool whose script sits on the carried
  // child.
  return "      - name: Tray" + name +
         "\n        position: [-300, -250]\n        children:\n          - name: " + name +
         R"(
            size: [80, 80]
            components:
              - Image: {}
              - BoxCollider: {size: [80, 80], enabled: false}
              - ScaleTween: {from: [1, 1, 1], to: [1.1, 1.1, 1], duration: 0.5, style: pingPong}
              - )" +
         (extra.empty() ? std::string("MoveTool_Controller") : extra) +
         ": {canMove: true, GO_stationaryParent: UI/Tray" + name +
         (extra.empty() ? "" : "/" + name) +
         ", stationaryPosition: [0, 0, 0], thisGameobjectTweenScale: UI/Tray" + name + "/" + name +
         (extra.empty() ? ", hasMoveAbleSprite: false"
                        : ", hasMoveAbleSprite: true, GO_movingSpriteObject: UI/Tray" + name + "/" +
                              name + "/Moving") +
         "}\n" + (script.empty() ? "" : "              - " + script + "\n") +
         "              - NextToolScript: {nextTool: UI/Next, nextMethodToCall: CanInteract}\n" +
         children;
}

// The two references that the tool scripts here share, without braces, so that a caller can add
// its own settings after them.
std::string Contract(const std::string& name) {
  return "thisGameObjectCollider: UI/Tray" + name + "/" + name +
         ", thisGameObjectMoveTool_Controller: UI/Tray" + name + "/" + name;
}

// The extra text lands inside the bracketed component list, so it must begin with a comma. The
// children text must bring its own "children:" line, indented by eight spaces.
std::string Spot(const std::string& name, const std::string& tag, float x, float y,
                 const std::string& extra = "", const std::string& children = "") {
  return "      - name: " + name + "\n        tag: " + tag + "\n        position: [" +
         std::to_string(x) + ", " + std::to_string(y) +
         "]\n        size: [60, 60]\n        components: [BoxCollider: {size: [60, 60]}, "
         "ToolDirtSupportScript: {}" +
         extra + "]\n" + children;
}

class FootFractureSetTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    // The counter's type must be known before a scene that names it is loaded.
    HandOverCounter::Register(engine());
  }
  void Load(const std::string& ui) {
    LoadScene(Scene(ui));
    Run(0.05f);
  }
  Object* Find(const std::string& path) { return engine().Find(path); }
  /// Takes a tool (found once: it moves under what it lands on) and holds it over `at`.
  void Hold(Object& tool, const std::string& at) {
    held_ = &tool;
    auto* drag = tool.Get<MoveTool_Controller>();
    // A drag already under way is not begun again, so one drag can go from spot to spot, as a chip
    // does from the break to the dish. The drag may also be refused, so isBegin is read afresh
    // below: "Moving" is carried only if the drag really began.
    if (!drag->isBegin) drag->ObjectBeginDrag();
    Object& mover = drag->isBegin && tool.FindChild("Moving") ? *tool.FindChild("Moving") : tool;
    mover.set_position(Find(at)->position());
    // Time for the landing to be noticed. The tool is not let go, so whatever happens next comes
    // from the contact and not from a release.
    Run(0.05f);
  }
  int handovers() { return HandOverCounter::At(engine(), "UI/Next"); }
  Object* held_ = nullptr;
};

TEST_F(FootFractureSetTest, TheXRayScansItsPathHintsNearTheEndAndOpensTheBreakBehindAFade) {
  // Three points make the path: the hint belongs to the second, and the scan closes about a second
  // after the third.
  Load(Tool("XRay", "XRayToolScript: {" + Contract("XRay") +
                        ", tagtoCheck: Sore, xRayDirt: UI/View, boneBreakPanel: UI/Panel}") +
       Spot("Sore", "Sore", 0, 100) + R"(      - name: View
        active: false
        children:
          - name: Head
            components:
              - XRayToolSupportScript: {TweenPositions: [[0, 50, 0], [50, 50, 0], [100, 50, 0]],
                                        circleHint: UI/View/Circle, thisTool: UI/TrayXRay/XRay,
                                        functionToCallFromTool: EnableBreakPanel}
            children:
              - name: Still
                position: [10, 0]
                components: [XRayPositionController: {}]
          - {name: Circle, active: false}
      - {name: Panel, active: false}
)");
  Object& xray = *Find("UI/TrayXRay/XRay");
  Hold(xray, "UI/Sore");
  EXPECT_FALSE(xray.Get<Image>()->enabled());
  ASSERT_TRUE(Find("UI/View"));
  // Taken before the scan starts moving. The picture is a child of the moving head, yet it has to
  // keep its place in the world.
  const Vec3 still = Find("UI/View/Head/Still")->position();
  xray.Get<MoveTool_Controller>()->ObjectEndDrag();  // the release after the landing does nothing
  EXPECT_TRUE(xray.IsChildOf(*Find("UI/Sore")));
  // The landing's 0.05 s plus 5.9 s is just short of the second point at 6 s, and the next 0.15 s
  // goes past it.
  Run(5.9f);
  EXPECT_FALSE(Find("UI/View/Circle"));
  EXPECT_NEAR(Find("UI/View/Head/Still")->position().x, still.x, 1e-3);
  Run(0.15f);  // at the second-to-last point
  EXPECT_TRUE(Find("UI/View/Circle"));
  Run(3.85f);  // nearly a second after the last point
  EXPECT_TRUE(Find("UI/View/Head"));
  EXPECT_FALSE(Find("UI/Panel"));
  // The head goes at about 10 s: still there at 9.95 s, gone at 10.15 s. The panel follows within
  // another half second, behind the fade.
  Run(0.2f);
  EXPECT_FALSE(Find("UI/View/Head"));
  Run(0.5f);
  EXPECT_TRUE(Find("UI/Panel"));
  EXPECT_FALSE(Find("UI/Sore/XRay"));
  EXPECT_FALSE(Find("UI/View"));  // the close-up takes the x-ray picture's place
}

// Two chips to the dish, then a clean piece into the gap. A clean piece brought to the dish
// stays in the tweezer and counts for nothing.
std::string TweezerScene() {
  // The tag decides where a piece is bound: a chip looks for the dish, a clean piece for the gap.
  // The place is the path of its parent, needed to point the script at the piece's own collider.
  auto piece = [&](const std::string& name, const std::string& tag, float x, float y,
                   const std::string& place) {
    return "          - name: " + name + "\n            tag: " + tag + "\n            position: [" +
           std::to_string(x) + ", " + std::to_string(y) +
           "]\n            size: [30, 30]\n            components: [Image: {}, BoxCollider: {size: "
           "[30, 30]}, BrokenBoneScript: {thisGameObjectCollider: " +
           place + "/" + name + ", tagtoCheck: " + (tag == "Chip" ? "Dish" : "Gap") + "}]\n";
  };
  // The counts must agree with the pieces below: two chips to take out, one clean piece to put in,
  // and a dish that collects two. The dish starts hidden, and picking up a chip brings it out. The
  // gap is a child of the canvas, not of the break, because Spot indents its entry by six spaces.
  return Tool("Bone",
              "BoneTweezerToolScript: {" + Contract("Bone") +
                  ", dirtTag: Chip, plateTag: Dish, cleanTag: Clean, attachTag: Gap, "
                  "GO_TweezerHandle: UI/TrayBone/Bone/Handle, handPlate: UI/Dish, "
                  "movingBoneTweezer: UI/TrayBone/Bone/Handle, numberOfDirtsToRemove: 2, "
                  "numberOfDirtsToAttach: 1, rotationToPickDirt: -10, rotationToLeaveDirt: 0, "
                  "hasToDisableDirtOnMoveOut: true, dirtToMoveOut: [UI/Dish]}",
              "", "            children: [{name: Handle}]\n") +
         "      - name: Break\n        children:\n" +
         piece("ChipA", "Chip", -200, 100, "UI/Break") +
         piece("ChipB", "Chip", -100, 100, "UI/Break") + Spot("Gap", "Gap", 0, 100) +
         R"(      - name: Dish
        tag: Dish
        active: false
        position: [300, 0]
        size: [120, 80]
        components:
          - BoxCollider: {size: [120, 80]}
          - HandPlateScript: {tagtoCheck: Chip, totalDirtsToCollect: 2, trayMoveInPosition: [300, 0, 0],
                              hasToEnableCleanDirtOnMoveIn: true, dirtToMoveIn: [UI/Dish/Clean],
                              hasToDisableDirtOnMoveOut: true, dirtToMoveOut: [UI/Break/ChipA]}
        children:
)" + piece("Clean", "Clean", 40, 0, "UI/Dish");
}

TEST_F(FootFractureSetTest,
       TheBoneTweezerEmptiesTheBreakIntoTheDishThenFillsTheGapAndHandsOverOnce) {
  std::string scene = TweezerScene();
  // The clean piece waits in the dish, hidden until the dish comes back.
  scene.replace(scene.find("          - name: Clean\n"), 24,
                "          - name: Clean\n            active: false\n");
  Load(scene);
  Object& tweezer = *Find("UI/TrayBone/Bone");
  auto& drag = *tweezer.Get<MoveTool_Controller>();
  // The chip moves under the tweezer's handle, so its path tells who holds it. The checks below
  // follow each piece from parent to parent.
  Hold(tweezer, "UI/Break/ChipA");
  EXPECT_TRUE(Find("UI/TrayBone/Bone/Handle/ChipA"));
  EXPECT_TRUE(Find("UI/Dish"));
  drag.ObjectEndDrag();  // letting go with a chip: the tweezer stays
  EXPECT_FALSE(drag.moving_back());
  Hold(tweezer, "UI/Gap");  // the gap takes no chip
  EXPECT_TRUE(Find("UI/TrayBone/Bone/Handle/ChipA"));
  // Dropping the chip sends the tweezer home by itself, with no release from the player.
  Hold(tweezer, "UI/Dish");
  EXPECT_TRUE(Find("UI/Dish/ChipA"));
  EXPECT_TRUE(drag.moving_back());
  // Long enough for the tweezer to be home and ready to be taken again.
  Run(0.6f);
  Hold(tweezer, "UI/Break/ChipB");
  Hold(tweezer, "UI/Dish");
  EXPECT_TRUE(Find("UI/Dish/ChipB"));
  Run(1.6f);  // the dish went off with the chips and is back with the clean piece
  EXPECT_FALSE(Find("UI/Dish/ChipA"));
  ASSERT_TRUE(Find("UI/Dish/Clean"));
  // The dish has both its chips, so it comes back with its collider off and only offers the clean
  // piece.
  EXPECT_FALSE(Find("UI/Dish")->Get<BoxCollider>()->enabled());
  Hold(tweezer, "UI/Dish/Clean");
  EXPECT_TRUE(Find("UI/TrayBone/Bone/Handle/Clean"));
  Hold(tweezer, "UI/Gap");
  EXPECT_TRUE(Find("UI/Gap/Clean"));
  EXPECT_EQ(handovers(), 0);
  // The hand-over waits after the last piece is set: none at the landing, one about 2.4 s later.
  // The further 2 s show that it is not repeated.
  Run(2.35f);
  EXPECT_EQ(handovers(), 1);
  EXPECT_FALSE(Find("UI/Dish"));
  Run(2);
  EXPECT_EQ(handovers(), 1);
}

TEST_F(FootFractureSetTest, ACleanPieceBroughtToTheDishIsNoRemovalAndTheLevelGoesOn) {
  std::string scene = TweezerScene();
  // Without the edit of the test above, the clean piece can be picked up as soon as the dish is
  // out, with only one of the two chips delivered.
  Load(scene);  // the clean piece lies in the dish from the start
  Object& tweezer = *Find("UI/TrayBone/Bone");
  Hold(tweezer, "UI/Break/ChipA");
  Hold(tweezer, "UI/Dish");
  Run(0.6f);
  Hold(tweezer, "UI/Dish/Clean");
  ASSERT_TRUE(Find("UI/TrayBone/Bone/Handle/Clean"));
  Hold(tweezer, "UI/Gap");  // no gap is filled before the chips are out
  EXPECT_TRUE(Find("UI/TrayBone/Bone/Handle/Clean"));
  Hold(tweezer, "UI/Dish");
  EXPECT_TRUE(Find("UI/TrayBone/Bone/Handle/Clean"));
  EXPECT_FALSE(tweezer.Get<MoveTool_Controller>()->moving_back());
  Run(1.5f);
  // Had the clean piece been counted, one chip plus one piece would have made two, and the dish
  // would have gone off and come back with its collider disabled.
  EXPECT_TRUE(Find("UI/Dish")->Get<BoxCollider>()->enabled());  // one chip is still to come
}

TEST_F(FootFractureSetTest, TheClampSetsEachBoneStraightAndHandsOverOnceAfterTheLast) {
  auto bone = [](const std::string& name, float x) {
    return Spot(name, "Bone", x, 100,
                ", BoneSupportScript: {thisTweezerHandle: UI/TrayClamp/Clamp/Moving/Jaws, "
                "boneRotation: 0, timeToTween: 0.5}");
  };
  std::string bones = bone("BoneA", -100) + bone("BoneB", 100);
  // Only BoneA is turned, by 20 degrees, so setting it straight to 0 can be seen. The search finds
  // it by its x of -100, and a replaced length of 0 makes this a pure insertion.
  bones.replace(bones.find("position: [-100"), 0, "rotation: [0, 0, 20]\n        ");
  // The script argument is empty because the clamp's script sits on the carried child. It names
  // that child's collider but the drag controller of the tool itself, so Contract does not fit
  // here.
  Load(Tool("Clamp", "", "MoveTool_Controller_2",
            R"(            children:
              - name: Moving
                active: false
                size: [60, 60]
                components:
                  - Image: {}
                  - BoxCollider: {size: [60, 60], enabled: false}
                  - BoneTweezerToolScript_2: {thisGameObjectCollider: UI/TrayClamp/Clamp/Moving,
                                              thisGameObjectMoveTool_Controller: UI/TrayClamp/Clamp,
                                              tagtoCheck: Bone, numberOfDirtsToRemove: 2,
                                              timeToSetTheBone: 1}
                children: [{name: Jaws}]
)") + bones);
  Object& clamp = *Find("UI/TrayClamp/Clamp");
  Hold(clamp, "UI/BoneA");
  // The jaws hang under the bone while it is being set, and turn with it.
  ASSERT_TRUE(Find("UI/BoneA/Jaws"));
  // At 0.65 s the turn of 0.5 s is over. At 1.1 s, past the 1 s of timeToSetTheBone, the jaws have
  // let go. The next 0.55 s bring the clamp home for the second bone.
  Run(0.6f);
  EXPECT_NEAR(Find("UI/BoneA")->local_rotation.z, 0, 1e-3);
  Run(0.45f);
  EXPECT_FALSE(Find("UI/BoneA/Jaws"));
  Run(0.55f);
  Hold(clamp, "UI/BoneB");
  // The hand-over comes a little after the last bone is set: not yet at 1.05 s from the landing,
  // done by 1.35 s.
  Run(1.0f);
  EXPECT_EQ(handovers(), 0);
  Run(0.3f);
  EXPECT_EQ(handovers(), 1);
  Run(2);
  EXPECT_EQ(handovers(), 1);
}

TEST_F(FootFractureSetTest, ThePlateLiesDownAtItsFirstLandingAndTheNextToolComes0_3sLater) {
  Load(Tool("Plate", "BonePlateScript: {" + Contract("Plate") + ", tagtoCheck: Break}") +
       Spot("Break", "Break", 0, 100,
            ", BonePlateSupportScript: {hasPlate: true, thisPlate: UI/Break/Laid}",
            "        children: [{name: Laid, active: false}]\n"));
  // The carried plate vanishes at the landing and the one lying ready on the break shows in its
  // place.
  Hold(*Find("UI/TrayPlate/Plate"), "UI/Break");
  EXPECT_TRUE(Find("UI/Break/Laid"));
  EXPECT_FALSE(Find("UI/TrayPlate/Plate"));
  // With the landing's 0.05 s, the checks fall at 0.25 s and 0.4 s, on either side of the 0.3 s.
  Run(0.2f);
  EXPECT_EQ(handovers(), 0);
  Run(0.15f);
  EXPECT_EQ(handovers(), 1);
}

// Two screws into two holes, then the screwdriver on both; the last turn closes the close-up
// and ends the level.
TEST_F(FootFractureSetTest, TheScrewsCountTogetherAndTheLastTurnClosesTheBreakAndEndsTheLevel) {
  std::string ui;
  for (const char* s : {"ScrewA", "ScrewB"})
    ui += Tool(s, "ScrewScript: {" + Contract(s) + ", tagtoCheck: Hole, numberOfDirtsToRemove: 2}");
  // Both screws must hand over to the screwdriver. The last match is changed first, then the first
  // one, and 17 is the length of the text replaced. This has to happen before the driver's text is
  // added, as the driver keeps its own hand-over to UI/Next.
  ui.replace(ui.rfind("nextTool: UI/Next"), 17, "nextTool: UI/TrayDriver/Driver");
  ui.replace(ui.find("nextTool: UI/Next"), 17, "nextTool: UI/TrayDriver/Driver");
  std::string driver =
      Tool("Driver", "ScrewDriverToolScript: {" + Contract("Driver") +
                         ", tagtoCheck: Screw, numberOfDirtsToRemove: 2, thisPanel: UI/Panel, "
                         "boneBandage: UI/Panel/Bandage}");
  // The driver starts hidden, so finding it later proves that the screws handed over to it.
  driver.replace(driver.find("          - name: Driver\n"), 25,
                 "          - name: Driver\n            active: false\n");
  ui += driver;
  ui +=
      "      - name: Panel\n        components: [BoneBreakPanelScript: {}]\n        children:\n"
      "          - {name: Bandage, active: false}\n";
  // The holes lie at x -100 and 100. Each has a hidden "Placed" screw that shows when a tray screw
  // lands, and that screw, tagged "Screw", is in turn the driver's spot. Its child "Turning" is on
  // only while the driver works.
  for (int i = 0; i < 2; ++i) {
    const std::string hole = "Hole" + std::to_string(i);
    ui += Spot(hole, "Hole", 200.f * i - 100, 100,
               ", ScrewSupportScript: {hasScrew: true, thisScrew: UI/" + hole + "/Placed}",
               "        children:\n          - name: Placed\n            tag: Screw\n"
               "            active: false\n            size: [40, 40]\n            components: "
               "[BoxCollider: {size: [40, 40]}, ToolDirtSupportScript: {}]\n"
               "            children: [{name: Turning, active: false}]\n");
  }
  Load(ui);
  Object& a = *Find("UI/TrayScrewA/ScrewA");
  Object& b = *Find("UI/TrayScrewB/ScrewB");
  Hold(b, "UI/Hole1");  // either screw may go first
  EXPECT_TRUE(Find("UI/Hole1/Placed"));
  // A spent screw shrinks away within about half a second.
  Run(0.52f);
  EXPECT_EQ(b.local_scale.x, 0);
  Hold(a, "UI/Hole0");
  // The count is shared, so two drops are enough whichever screw makes them. At 1.55 s after the
  // second drop the driver is still hidden, and at 2.6 s it is out.
  Run(1.5f);
  EXPECT_FALSE(b.Get<MoveTool_Controller>()->armed());  // a spent screw is not taken again
  EXPECT_FALSE(Find("UI/TrayDriver/Driver"));
  Run(1.05f);  // 2.5 s after the second drop
  Object* driver_tool = Find("UI/TrayDriver/Driver");
  ASSERT_TRUE(driver_tool);
  for (int i = 0; i < 2; ++i) {
    Run(0.3f);
    Hold(*driver_tool, "UI/Hole" + std::to_string(i) + "/Placed");
    EXPECT_TRUE(Find("UI/Hole" + std::to_string(i) + "/Placed/Turning"));
    // At 0.95 s from the landing the screw still turns and at 1.05 s it has stopped, which
    // brackets a turn of 1 s. The 0.55 s after that let the driver return before it is taken for
    // the second screw.
    Run(0.9f);
    EXPECT_TRUE(Find("UI/Hole" + std::to_string(i) + "/Placed/Turning"));
    Run(0.1f);
    EXPECT_FALSE(Find("UI/Hole" + std::to_string(i) + "/Placed/Turning"));
    Run(0.55f);
  }
  // The last turn ended 0.55 s ago; a second after it the bandage and the closing.
  Run(0.5f);
  EXPECT_TRUE(Find("UI/Panel/Bandage"));
  // Showing the bandage does not yet count as finishing: the level's key is written only after the
  // panel has shrunk to nothing, as the next two steps show.
  EXPECT_EQ(engine().prefs().GetInt("break_played"), 0);
  Run(1.5f);
  EXPECT_EQ(Find("UI/Panel")->local_scale.x, 0);
  Run(0.5f);
  EXPECT_EQ(engine().prefs().GetInt("break_played"), 1);
}

}  // namespace
}  // namespace sw
