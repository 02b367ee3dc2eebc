// The clinic's tools that work on a spot and hand over: the laser's ten flashes (and its germ
// mode), the syringe that waits for a press, the gel tube, and the rubbing tools each with its
// own step and extras.

#include "engine/collider.h"
#include "engine/particles.h"
#include "foot/gel_tool.h"
#include "foot/injection_tool.h"
#include "foot/rub_tool.h"
#include "foot/small_ui.h"
#include "foot_tool_scene.h"

namespace sw {
namespace {

using testing::kContract;

// A next tool for the hand-over, and a cleaning bar.
const std::string kNext = R"(      - name: Next
        active: false
        size: [80, 80]
        components: [Image: {}]
      - name: Bar
        active: false
        components: [Image: {}, ProgressBar_Foot: {progressBarFill: UI/Bar/Fill, useScale: false}]
        children: [{name: Fill, components: [Image: {type: filled, fillAmount: 0}]}]
)";
const std::string kHandOver = "\n              - NextToolScript: {nextTool: UI/Next}";

class FootTreatmentToolsTest : public testing::FootToolScene {
 protected:
  void Load(const std::string& tool, const std::string& extra) {
    FootToolScene::Load(tool, extra);
    for (int i = 0; i < 2; ++i)
      wounds_[i] = engine().Find("UI/Spot" + std::to_string(i) + "/Wound");
  }
  // Found once: a spot or its picture may be hidden later.
  Object& Wound(int spot) { return *wounds_[spot]; }
  Object* wounds_[2] = {};
  bool HandedOver() { return engine().Find("UI/Next") != nullptr; }
  /// Seconds until the tool starts home (it is moved back under its slot), at most `limit`.
  float UntilHome(float limit) {
    Object* tray = engine().Find("UI/Tray");
    float t = 0;
    for (; t < limit && tool_->parent() != tray; t += 1.f / 60) Run(1.f / 60);
    return t;
  }
  /// Passes the held tool over a spot `count` times.
  void Rub(int spot, int count) {
    const Vec3 over = engine().Find("UI/Spot" + std::to_string(spot))->position();
    for (int i = 0; i < count; ++i) {
      tool_->set_position(over);
      Run(0.04f);
      tool_->set_position({0, -200, 0});
      Run(0.04f);
    }
  }
};

TEST_F(FootTreatmentToolsTest, TheLaserShrinksASpotInTenFlashesNeverToNothingThenHidesIt) {
  Load("LaserToolScript: {" + kContract + ", GO_laserBeam: UI/Tray/Tool/Carried}" + kHandOver,
       kNext);
  DropOn(0);
  Run(0.25f);
  EXPECT_NEAR(Wound(0).local_scale.x, 0.9f, 1e-4f);
  Run(1.6f);
  EXPECT_NEAR(Wound(0).local_scale.x, 0.1f, 1e-4f);
  EXPECT_NEAR(UntilHome(1) + 1.85f, 2.0f, 0.05f);
  EXPECT_FALSE(Wound(0).active());
  EXPECT_FALSE(engine().Find("UI/Spot0")->Get<Collider>()->enabled());  // burned once
  EXPECT_EQ(engine().Find("FinishParticle")->parent(), engine().Find("UI/Spot0"));
  Run(1.35f);
  EXPECT_TRUE(HandedOver());
}

TEST_F(FootTreatmentToolsTest, InGermModeTheLaserZapsTheGermAndLeavesItsPictureAlone) {
  Load("LaserToolScript: {" + kContract +
           ", GO_laserBeam: UI/Tray/Tool/Carried, isRemovingGerms: "
           "true}",
       R"(      - name: Germ
        tag: Dirt
        position: [0, 150]
        size: [60, 60]
        components: [Image: {}, BoxCollider: {size: [60, 60]}, ToolDirtSupportScript: {},
                     GermsKillController: {GO_GermSplashImage: UI/Germ/Splash}]
        children: [{name: Splash, size: [60, 60], components: [Image: {}]}]
)");
  drag().ObjectBeginDrag();
  tool_->set_position(engine().Find("UI/Germ")->position());
  Run(2.2f);
  Image& germ = *engine().Find("UI/Germ")->Get<Image>();
  EXPECT_LT(germ.cross_fade_alpha(), 0.01f);
  EXPECT_GT(engine().Find("UI/Germ/Splash")->Get<Image>()->cross_fade_alpha(), 0.99f);
  EXPECT_NEAR(engine().Find("UI/Germ/Splash")->local_scale.x, 1, 1e-5f);
  const Object* burst = engine().Find("FinishParticle");
  EXPECT_TRUE(!burst || burst->parent() != engine().Find("UI/Germ"));
}

TEST_F(FootTreatmentToolsTest, TheSyringeWaitsOnTheBoilForOnePressAndDrawsItOutInTwoSeconds) {
  Load("InjectionToolScript: {" + kContract + ", GO_medicine: UI/Medicine, injHint: UI/Hint}" +
           kHandOver,
       kNext + "      - {name: Hint, active: false}\n" +
           "      - {name: Medicine, components: [Image: {type: filled, fillAmount: 0}]}\n");
  auto& syringe = *tool_->Get<foot::InjectionToolScript>();
  syringe.StartSucking();  // not on a boil yet
  DropOn(0);
  drag().ObjectEndDrag();  // let go: it stays
  Run(0.25f);
  EXPECT_TRUE(engine().Find("UI/Hint"));
  EXPECT_NEAR(engine().Find("UI/Hint")->position().x, tool_->position().x, 1e-3f);
  Run(2);
  EXPECT_EQ(tool_->parent(), engine().Find("UI/Spot0"));  // still waiting
  syringe.StartSucking();
  Run(0.5f);
  syringe.StartSucking();  // one draw at a time
  EXPECT_FALSE(engine().Find("UI/Hint"));
  EXPECT_NEAR(UntilHome(2) + 0.5f, 2.0f, 0.05f);
  EXPECT_NEAR(Wound(0).local_scale.x, 0, 1e-3f);
  EXPECT_GE(engine().Find("UI/Medicine")->Get<Image>()->fill_amount(), 1);
  Run(0.55f);
  EXPECT_EQ(engine().Find("UI/Medicine")->Get<Image>()->fill_amount(), 0);
  EXPECT_FALSE(HandedOver());
  Run(1.3f);
  EXPECT_TRUE(HandedOver());
}

TEST_F(FootTreatmentToolsTest, TheGelFillsTheCutThenBothFadeWhileTheTubeGoesHome) {
  Load("GelToolScript: {" + kContract + "}" + kHandOver, kNext + R"(      - name: Cut
        tag: Dirt
        position: [0, 150]
        size: [60, 60]
        components:
          - BoxCollider: {size: [60, 60]}
          - ToolDirtSupportScript: {}
          - GelToolSupportScript: {thisGel: UI/Cut/Gel, thisCut: UI/Cut/Line, thisTubeEndingPosition: [30, 5, 0]}
        children:
          - {name: Line, size: [60, 20], components: [Image: {}]}
          - {name: Gel, size: [60, 20], components: [Image: {type: filled, fillAmount: 0}]}
)");
  drag().ObjectBeginDrag();
  tool_->set_position(engine().Find("UI/Cut")->position());
  Run(1.12f);
  EXPECT_GE(engine().Find("UI/Cut/Gel")->Get<Image>()->fill_amount(), 1);
  Run(0.3f);
  EXPECT_NEAR(tool_->local_position.x, 30, 0.5f);
  EXPECT_NEAR(engine().Find("UI/Cut/Line")->Get<Image>()->color().a, 1, 1e-3f);
  EXPECT_NEAR(UntilHome(1) + 1.42f, 1.75f, 0.05f);
  Run(1.5f);
  EXPECT_LT(engine().Find("UI/Cut/Line")->Get<Image>()->color().a, 0.01f);
  EXPECT_LT(engine().Find("UI/Cut/Gel")->Get<Image>()->color().a, 0.01f);
  EXPECT_TRUE(HandedOver());
}

// The rubbing tools: how many passes a spot takes, and what stays of the spot once it is clean.
struct RubCase {
  const char* name;
  std::string tool;  // with its own fields beyond the shared ones
  int passes;
  bool spot_stays_a_target;
  bool spot_shown;
};

class RubSteps : public FootTreatmentToolsTest, public ::testing::WithParamInterface<RubCase> {};

TEST_P(RubSteps, ASpotTakesItsPassesAndIsCountedOnce) {
  const RubCase& c = GetParam();
  Load(c.tool + kContract + ", numberOfDirtsToRemove: 2, bar: UI/Bar}",
       kNext + "      - {name: Foam, components: [Image: {}]}\n");
  drag().ObjectBeginDrag();
  Rub(0, c.passes - 1);
  EXPECT_GT(Wound(0).Get<Image>()->color().a, 0);
  Rub(0, 1);
  EXPECT_LE(Wound(0).Get<Image>()->color().a, 0);
  Object* spot = engine().Find("UI/Spot0");
  EXPECT_EQ(spot != nullptr, c.spot_shown);
  if (spot) {
    EXPECT_EQ(spot->Get<Collider>()->enabled(), c.spot_stays_a_target);
  }
  // A clean spot that stays a target does not count again: one spot of two is done.
  if (c.spot_stays_a_target) {
    Run(0.6f);
    drag().ObjectBeginDrag();
    Rub(0, 3);
  }
  Run(2);
  EXPECT_EQ(tool_->Get<foot::RubTool>()->dirtCount(), 1);
  EXPECT_FALSE(HandedOver());
}

INSTANTIATE_TEST_SUITE_P(
    Rub, RubSteps,
    ::testing::Values(RubCase{"Cotton", "CottonToolScript: {", 10, false, true},
                      RubCase{"Shower", "ShowerToolScript: {", 10, false, false},
                      RubCase{"Cracker", "CrackerToolScript: {", 20, true, true},
                      RubCase{"Soap", "SoapToolScript: {GO_jhag: UI/Foam, ", 20, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FootTreatmentToolsTest, TheSoapsBarShowsTheFoamRisingAndTheFoamIsFullOnceTheSpotIsClean) {
  Load("SoapToolScript: {" + kContract + ", GO_jhag: UI/Foam, bar: UI/Bar}",
       kNext + "      - {name: Foam, components: [Image: {color: [1, 1, 1, 0.3]}]}\n");
  drag().ObjectBeginDrag();
  Rub(0, 2);
  EXPECT_NEAR(engine().Find("UI/Bar")->Get<foot::ProgressBar_Foot>()->target(), 0.4f, 1e-4f);
  Rub(0, 18);
  EXPECT_EQ(engine().Find("UI/Foam")->Get<Image>()->color().a, 1);
  EXPECT_FALSE(engine().Find("UI/Bar"));
}

struct TissueCase {
  const char* name;
  std::string next;
  bool handed_over;
};

class TissueEnd : public FootTreatmentToolsTest,
                  public ::testing::WithParamInterface<TissueCase> {};

// With a next tool the tissue hands the tray over like the others; without one its slot goes.
TEST_P(TissueEnd, AfterItsLastSpotTheTissueGoesHomeThenLeaves) {
  const TissueCase& c = GetParam();
  Load("TissueToolScript: {" + kContract + "}" + c.next, kNext);
  drag().ObjectBeginDrag();
  Rub(0, 10);
  Run(1.4f);
  EXPECT_FALSE(drag().moving_back());  // still in the hand
  Run(0.2f);
  EXPECT_TRUE(drag().moving_back());
  Run(1.5f);
  EXPECT_EQ(HandedOver(), c.handed_over);
  EXPECT_EQ(engine().Find("UI/Tray") != nullptr, c.handed_over);
}

INSTANTIATE_TEST_SUITE_P(Tissue, TissueEnd,
                         ::testing::Values(TissueCase{"WithNextTool", kHandOver, true},
                                           TissueCase{"Last", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sw
