// The suction tube, the ice bag and the tweezer on two spots: what each does to a spot, when it
// goes home, and that it hands over once and is not armed again.

#include "engine/collider.h"
#include "engine/image.h"
#include "engine/prefs.h"
#include "foot/move_tool_controller.h"
#include "foot/suction_tool.h"
#include "foot/tweezer_tool.h"
#include "foot_scene_parts.h"
#include "game_fixture.h"

namespace sw {
namespace {

using foot::MoveTool_Controller;
using testing::HandOverCounter;

// `tool` is the tool's own component, between braces; each spot has a mark the tweezer uncovers.
std::string Scene(const std::string& tool) {
  std::string yaml =
      testing::ClinicStart() + testing::LegsAndDone("spot_played") + testing::kCanvasTray +
      testing::ClinicTrayTool(
          false, {tool, "NextToolScript: {nextTool: UI/Tray/Next, nextMethodToCall: CanInteract}"},
          R"(              - {name: Held, active: false, size: [40, 40], components: [Image: {}]}
              - name: Ice
                active: false
                components: [ParticleSystem: {playOnAwake: true, looping: true}]
)") +
      R"(          - name: Next
            active: false
            size: [80, 80]
            components: [Image: {}, HandOverCounter: {}]
)";
  for (int i = 0; i < 2; ++i) {
    const std::string spot = "Spot" + std::to_string(i);
    yaml += "      - name: " + spot + "\n        tag: Dirt\n        position: [" +
            std::to_string(300 * i - 150) +
            ", 150]\n        size: [60, 60]\n"
            "        components: [BoxCollider: {size: [60, 60]}, ToolDirtSupportScript: {},\n"
            "                     TweezerToolSupportScript: {blood: UI/" +
            spot +
            "/Mark}]\n"
            "        children:\n"
            "          - {name: Dirt, size: [60, 60], components: [Image: {}]}\n"
            "          - {name: Mark, active: false, size: [20, 20], components: [Image: {}]}\n";
  }
  return yaml;
}

const std::string kContract =
    "thisGameObjectCollider: UI/Tray/Tool, thisGameObjectMoveTool_Controller: UI/Tray/Tool, "
    "tagtoCheck: Dirt, numberOfDirtsToRemove: 2";

class FootSpotToolsTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    HandOverCounter::Register(engine());
  }
  void Load(const std::string& tool) {
    LoadScene(Scene(tool));
    Run(0.05f);
    tool_ = engine().Find("UI/Tray/Tool");
  }
  Object& tool() { return *tool_; }
  MoveTool_Controller& drag() { return *tool_->Get<MoveTool_Controller>(); }
  Object* Find(const std::string& path) { return engine().Find(path); }
  int handovers() { return HandOverCounter::At(engine(), "UI/Tray/Next"); }
  /// Picks the tool up and holds it over a spot until the contact has come.
  void DropOn(int spot) {
    ASSERT_TRUE(drag().armed()) << spot;
    drag().ObjectBeginDrag();
    tool().set_position(Find("UI/Spot" + std::to_string(spot))->position());
    Run(0.05f);
  }
  Object* tool_ = nullptr;
};

TEST_F(FootSpotToolsTest, TheSuctionSucksASpotToNothingAndHandsOverOnce1_3sAfterTheLast) {
  Load("SucktionToolScript: {" + kContract + "}");
  for (int spot = 0; spot < 2; ++spot) {
    DropOn(spot);
    Object& dirt = *Find("UI/Spot" + std::to_string(spot) + "/Dirt");
    EXPECT_TRUE(tool().IsChildOf(*Find("UI/Spot" + std::to_string(spot))));
    drag().ObjectEndDrag();  // it stays on the spot
    EXPECT_FALSE(drag().moving_back());
    Run(0.8f);  // 0.3 s, then half of the shrink
    EXPECT_NEAR(dirt.local_scale.x, 0.5f, 0.06f);
    Run(0.56f);
    EXPECT_NEAR(dirt.local_scale.x, 0, 1e-4);
    EXPECT_TRUE(drag().moving_back());
    Run(0.55f);
  }
  Run(0.75f);  // 1.3 s after the second spot was sucked clean
  EXPECT_EQ(handovers(), 1);
  Run(2);
  EXPECT_EQ(handovers(), 1);
  EXPECT_FALSE(Find("UI/Tray/Tool"));
}

TEST_F(FootSpotToolsTest, TheIceBagFadesASpotInTwoSecondsAndOnlyOneThatSaysSoEndsTheLevel) {
  for (bool ends : {false, true}) {
    Load("IceBagToolScript: {" + kContract +
         ", iceParticles: UI/Tray/Tool/Ice, hasToSetLevelPref: " + (ends ? "true" : "false") + "}");
    EXPECT_FALSE(tool().FindChild("Ice")->Get<ParticleSystem>()->is_playing());
    for (int spot = 0; spot < 2; ++spot) {
      DropOn(spot);
      EXPECT_TRUE(tool().FindChild("Ice")->Get<ParticleSystem>()->is_playing());
      drag().ObjectEndDrag();  // let go on the spot: it rests there
      Run(1.9f);
      EXPECT_FALSE(drag().moving_back());
      Run(0.15f);
      EXPECT_TRUE(drag().moving_back());
      EXPECT_NEAR(
          Find("UI/Spot" + std::to_string(spot) + "/Dirt")->Get<Image>()->cross_fade_alpha(), 0,
          1e-4);
      Run(0.6f);
    }
    EXPECT_EQ(engine().prefs().GetInt("spot_played"), 0) << ends;
    Run(0.5f);  // a second after the last spot: the bag leaves
    EXPECT_EQ(engine().prefs().GetInt("spot_played"), ends ? 1 : 0) << ends;
    Run(0.35f);
    EXPECT_EQ(handovers(), 1) << ends;
  }
}

TEST_F(FootSpotToolsTest, TheTweezerPlucksAtTheTouchAndLeavesAMarkOnlyWhenItSaysSo) {
  for (bool blood : {false, true}) {
    Load("TweezerToolScript: {" + kContract +
         ", GO_spriteWithDirt: UI/Tray/Tool/Held, GO_gameplayManager: Manager, "
         "dirtHasBloodToEnable: " +
         (blood ? "true" : "false") + "}");
    DropOn(0);
    EXPECT_FALSE(Find("UI/Spot0/Dirt")) << blood;
    EXPECT_EQ(Find("UI/Spot0/Mark") != nullptr, blood);
    EXPECT_TRUE(Find("UI/Tray/Tool/Held"));
    EXPECT_TRUE(Find("P0/Pain"));
    EXPECT_FALSE(tool().IsChildOf(*Find("UI/Spot0")));  // it flies off at once
    Run(0.65f);
    EXPECT_TRUE(Find("P0/Normal"));
    EXPECT_FALSE(Find("UI/Tray/Tool/Held"));
  }
}

TEST_F(FootSpotToolsTest, TheTweezerIsTakenAgainWhileItFliesBackAndHandsOverOnceAfterItsLast) {
  Load("TweezerToolScript: {" + kContract + ", GO_spriteWithDirt: UI/Tray/Tool/Held}");
  DropOn(0);
  Run(0.65f);  // back from off the screen, flying in
  EXPECT_LT(tool().local_position.x, -100);
  DropOn(1);
  EXPECT_FALSE(Find("UI/Spot1/Dirt"));
  Run(0.65f);
  EXPECT_TRUE(drag().canMove);  // the drag is over, out of view
  Run(1.0f);
  EXPECT_FALSE(drag().armed());
  EXPECT_EQ(tool().tag(), "Untagged");
  Run(0.35f);
  EXPECT_EQ(handovers(), 1);
  EXPECT_FALSE(Find("UI/Tray/Tool"));
  Run(2);
  EXPECT_EQ(handovers(), 1);
}

}  // namespace
}  // namespace sw
