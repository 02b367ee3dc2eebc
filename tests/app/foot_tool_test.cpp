// The clinic's tool drag and the landing its tools share, with a tool whose work on a spot is a
// short wait: release, arming, the count of spots and the hand-over to the next tool.

#include "foot/foot_tool.h"

#include "engine/collider.h"
#include "engine/image.h"
#include "engine/registry.h"
#include "engine/tween_components.h"
#include "foot/move_tool_controller.h"
#include "foot/patient.h"
#include "foot/rub_tool.h"
#include "foot_scene_parts.h"
#include "game_fixture.h"

namespace sw {
namespace {

using foot::MoveTool_Controller;

/// Works on a spot for `effectTime` seconds with the patient in pain, then bursts.
class FixtureTool : public foot::LandingTool {
 public:
  void Describe(Fields& fields) override {
    LandingTool::Describe(fields);
    fields.Optional("effectTime", effectTime);
  }

 protected:
  Routine Effect(Object& spot) override {
    Pain();
    co_await Seconds(effectTime);
    Burst(spot);
    Normal();
  }
  float effectTime = 0.5f;
};

/// Fades a spot by `passStep` a pass; its spots stay targets once done, as the cracker's do.
class FixtureRub : public foot::RubTool {
 public:
  void Describe(Fields& fields) override {
    RubTool::Describe(fields);
    fields.Optional("passStep", passStep);
  }
  int passes = 0;

 protected:
  float step() const override { return passStep; }
  void OnPass(Object&, float) override { ++passes; }
  float passStep = 0.1f;
};

using testing::HandOverCounter;

// `tool` is the tool's own component, between braces.
std::string Scene(const std::string& tool) {
  std::string yaml =
      testing::ClinicStart() + testing::kCanvasTray +
      testing::ClinicTrayTool(
          true, {tool, "NextToolScript: {nextTool: UI/Tray/Next, nextMethodToCall: CanInteract}"}) +
      R"(          - name: Next
            active: false
            size: [80, 80]
            components:
              - Image: {}
              - BoxCollider: {size: [80, 80], enabled: false}
              - MoveTool_Controller: {GO_stationaryParent: UI/Tray, stationaryPosition: [0, 0, 0]}
              - HandOverCounter: {}
)";
  for (int i = 0; i < 3; ++i)
    yaml += "      - name: Spot" + std::to_string(i) + "\n        tag: Dirt\n        position: [" +
            std::to_string(250 * i - 250) +
            ", 150]\n        size: [60, 60]\n"
            "        components: [BoxCollider: {size: [60, 60]}, ToolDirtSupportScript: {}]\n"
            "        children: [{name: Dirt, size: [60, 60], components: [Image: {}]}]\n";
  return yaml;
}

const std::string kContract =
    "thisGameObjectCollider: UI/Tray/Tool, thisGameObjectMoveTool_Controller: UI/Tray/Tool, "
    "tagtoCheck: Dirt, GO_gameplayManager: Manager, numberOfDirtsToRemove: ";

class FootToolTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    engine().registry().Add<FixtureTool>("FixtureTool", Placement::kCanvas);
    engine().registry().Add<FixtureRub>("FixtureRub", Placement::kCanvas);
    HandOverCounter::Register(engine());
  }
  void Load(int spots, float effect_time = 0.5f) {
    LoadTool("FixtureTool: {" + kContract + std::to_string(spots) +
             ", effectTime: " + std::to_string(effect_time) + "}");
  }
  void LoadRub(int spots, float step) {
    LoadTool("FixtureRub: {" + kContract + std::to_string(spots) +
             ", passStep: " + std::to_string(step) + "}");
  }
  void LoadTool(const std::string& tool) {
    LoadScene(Scene(tool));
    Run(0.05f);
    tool_ = engine().Find("UI/Tray/Tool");
  }
  // Found once: it moves under the spots it lands on.
  Object& tool() { return *tool_; }
  MoveTool_Controller& drag() { return *tool().Get<MoveTool_Controller>(); }
  bool pulsing() { return tool().Get<ScaleTween>()->enabled(); }
  bool Shown(const char* path) { return engine().Find(path) != nullptr; }
  int handovers() { return HandOverCounter::At(engine(), "UI/Tray/Next"); }
  /// Passes the held tool over a spot `count` times.
  void Rub(int spot, int count) {
    const Vec3 over = engine().Find("UI/Spot" + std::to_string(spot))->position();
    for (int i = 0; i < count; ++i) {
      tool().set_position(over);
      Run(0.04f);
      tool().set_position({0, -200, 0});
      Run(0.04f);
    }
  }
  float DirtAlpha(int spot) {
    return engine().Find("UI/Spot" + std::to_string(spot) + "/Dirt")->Get<Image>()->color().a;
  }
  Object* tool_ = nullptr;
  /// Picks the tool up and holds it over a spot until the contact has come.
  void DropOn(int spot) {
    drag().ObjectBeginDrag();
    tool().set_position(engine().Find("UI/Spot" + std::to_string(spot))->position());
    Run(0.05f);
  }
};

// A tool let go too soon may be snatched again on its way home; one coming home from its work
// may not, and its tag says so.
TEST_F(FootToolTest, LetGoAwayFromASpotItFliesHomeAndASnatchTakesItAgain) {
  Load(1);
  engine().Find("Manager")->Get<foot::GamePlayManager>()->CharacterIsInPain();
  drag().ObjectBeginDrag();
  EXPECT_FALSE(pulsing());
  EXPECT_TRUE(tool().Get<BoxCollider>()->enabled());
  tool().set_position({0, 0, 0});
  drag().ObjectEndDrag();
  EXPECT_TRUE(Shown("P0/Normal"));
  EXPECT_FALSE(tool().Get<BoxCollider>()->enabled());
  Run(0.3f);
  EXPECT_EQ(tool().tag(), "MoveToolTag");
  drag().ObjectBeginDrag();  // on its way home: taken again
  EXPECT_TRUE(tool().Get<BoxCollider>()->enabled());
  Run(0.6f);
  EXPECT_TRUE(drag().isBegin);
  EXPECT_FALSE(drag().moving_back());
  drag().ObjectEndDrag();
  Run(0.55f);
  EXPECT_TRUE(drag().armed());
  EXPECT_TRUE(pulsing());
  EXPECT_NEAR(tool().local_position.x, 0, 1e-3);
  EXPECT_NEAR(tool().local_position.y, 0, 1e-3);
}

TEST_F(FootToolTest, AToolIsDraggedOnlyOnceItHasBeenHandedTheTray) {
  Load(1);
  Object& next = *engine().Find("UI/Tray")->FindChild("Next");
  next.SetActive(true);
  auto& next_drag = *next.Get<MoveTool_Controller>();
  next_drag.ObjectBeginDrag();
  EXPECT_FALSE(next_drag.isBegin);
  next_drag.CanInteract();
  next_drag.ObjectBeginDrag();
  EXPECT_TRUE(next_drag.isBegin);
}

TEST_F(FootToolTest, AToolOfThreeSpotsHandsOverOnce1_3sAfterTheThirdSpotIsDone) {
  Load(3);
  for (int spot = 0; spot < 3; ++spot) {
    DropOn(spot);
    EXPECT_TRUE(tool().IsChildOf(*engine().Find("UI/Spot" + std::to_string(spot))));
    EXPECT_TRUE(Shown("P0/Pain"));
    EXPECT_FALSE(engine().Find("UI/Spot" + std::to_string(spot))->Get<BoxCollider>()->enabled());
    drag().ObjectEndDrag();  // a landed tool stays where its work put it
    EXPECT_FALSE(drag().moving_back());
    EXPECT_EQ(tool().tag(), "Untagged");
    Run(0.5f);  // the work is done, the tool flies home
    EXPECT_TRUE(Shown("P0/Normal"));
    drag().ObjectBeginDrag();  // no finger takes it on the way
    EXPECT_TRUE(drag().moving_back());
    EXPECT_EQ(tool().tag(), "Untagged");
    Run(0.5f);
    EXPECT_EQ(tool().tag(), "MoveToolTag");
    EXPECT_TRUE(drag().armed()) << spot;
    if (spot < 2) {
      Run(0.4f);
      EXPECT_EQ(handovers(), 0) << spot;
    }
  }
  // The contact came in the last 0.05 s of the drop; the hand-over is 1.3 s after the work.
  Run(0.6f);
  EXPECT_EQ(handovers(), 0);
  Run(0.25f);
  EXPECT_EQ(handovers(), 1);
  EXPECT_FALSE(tool().active());
  Run(2);
  EXPECT_EQ(handovers(), 1);
}

// The second spot is done before the first spot's wait ends: both waits find the count reached.
TEST_F(FootToolTest, TwoSpotsDoneCloseTogetherHandOverOnceAndTheFinishedToolStaysDisarmed) {
  Load(2, 0.1f);
  DropOn(0);
  Run(0.6f);  // armed again 0.6 s after the landing
  ASSERT_TRUE(drag().armed());
  DropOn(1);
  Run(0.45f);  // the first wait has ended and the tool is finished, its second return under way
  EXPECT_TRUE(drag().finished());
  Run(0.2f);  // that return is over
  EXPECT_FALSE(drag().canMove);
  EXPECT_FALSE(pulsing());
  Run(2);
  EXPECT_EQ(handovers(), 1);
}

TEST_F(FootToolTest, TheBurstMovesToEachSpotWithItsOwnScaleOrTheScenes) {
  LoadScene(R"(objects:
  - name: Spot
  - name: Burst
    components: [FinishParticleController: {thisParticle: Burst/Sparkle}]
    children:
      - name: Sparkle
        scale: [2, 2, 1]
        components: [ParticleSystem: {}]
)");
  Run(0.05f);
  auto& burst = foot::FinishParticleController::FinishParticle();
  Object& spot = *engine().Find("Spot");
  burst.EnableFinishParticle({0, 0, 0}, &spot, {60, 120, 30});
  EXPECT_EQ(burst.object().parent(), &spot);
  EXPECT_EQ(engine().Find("Spot/Burst/Sparkle")->local_scale.y, 120);
  burst.EnableFinishParticle({0, 0, 0}, &spot);
  EXPECT_EQ(engine().Find("Spot/Burst/Sparkle")->local_scale.y, 2);
  // A scene without a burst gets a stand-in that shows nothing.
  LoadScene("objects:\n  - name: Spot\n", "Bare");
  Run(0.05f);
  foot::FinishParticleController::FinishParticle().EnableFinishParticle({0, 0, 0},
                                                                        engine().Find("Spot"));
  EXPECT_TRUE(engine().Find("Spot/FinishParticle"));
}

TEST_F(FootToolTest, ASpotIsRubbedAwayOnExactlyTheLastPassOfItsStep) {
  for (auto [step, passes] : {std::pair{0.1f, 10}, {0.05f, 20}}) {
    LoadRub(1, step);
    drag().ObjectBeginDrag();
    Rub(0, passes - 1);
    EXPECT_GT(DirtAlpha(0), 0) << step;
    Rub(0, 1);
    EXPECT_LE(DirtAlpha(0), 0) << step;
  }
}

// The spots stay targets once rubbed away, as the cracker's and the soap's do.
TEST_F(FootToolTest, ARubbedAwaySpotCountsOnceAndTheToolLeavesAfterTheLastOne) {
  LoadRub(2, 0.1f);
  drag().ObjectBeginDrag();
  Rub(0, 30);
  const float alpha = DirtAlpha(0);
  Run(2);
  EXPECT_EQ(handovers(), 0);
  EXPECT_EQ(DirtAlpha(0), alpha);
  EXPECT_EQ(tool().Get<FixtureRub>()->passes, 10);
  Rub(1, 10);
  Run(1);
  drag().ObjectEndDrag();  // let go of a tool that is done: it leaves under the finger
  EXPECT_FALSE(drag().moving_back());
  EXPECT_EQ(handovers(), 0);
  Run(0.3f);
  EXPECT_EQ(handovers(), 1);
  EXPECT_FALSE(tool().active());
}

}  // namespace
}  // namespace sw
