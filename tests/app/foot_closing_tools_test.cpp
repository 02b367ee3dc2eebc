// The clinic's tools that close a level: when each one ends it after its last spot, and that a
// finished tool is never handed back to the player.

#include "engine/collider.h"
#include "foot_tool_scene.h"

namespace sw {
namespace {

using FootClosingToolsTest = testing::FootToolScene;
using testing::kContract;

struct SprayCase {
  const char* name;
  std::string particles;
  float ends_after;  // seconds from the landing
};

class SprayEnd : public FootClosingToolsTest, public ::testing::WithParamInterface<SprayCase> {};

TEST_P(SprayEnd, EndsTheLevelOnceAndIsNeverArmedAgain) {
  const SprayCase& c = GetParam();
  Load("SprayToolScript: {" + kContract + c.particles + "}",
       "      - name: Mist\n        components: [ParticleSystem: {canvas: true, playOnAwake: "
       "false}]\n");
  DropOn(0);
  ASSERT_TRUE(tool_->untagged());
  EXPECT_NEAR(UntilEnded(8), c.ends_after, 0.05f);
  // Its return ended while it was leaving: it stays finished, out of the tray, its picture off.
  EXPECT_FALSE(drag().canMove);
  EXPECT_TRUE(tool_->untagged());
  EXPECT_FALSE(tool_->Get<Image>()->enabled());
  EXPECT_NEAR(tool_->local_position.x, -500, 1);
  drag().ObjectBeginDrag();
  EXPECT_FALSE(drag().isBegin);
}

INSTANTIATE_TEST_SUITE_P(Spray, SprayEnd,
                         ::testing::Values(SprayCase{"WithMist", ", sprayParticles: UI/Mist", 4.9f},
                                           SprayCase{"WithoutMist", "", 3.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

class BandageEnd : public FootClosingToolsTest, public ::testing::WithParamInterface<int> {};

TEST_P(BandageEnd, EndsAfterItsLastWoundWithItsSlotLeavingAndNoPlasterLeftOnIt) {
  const int wounds = GetParam();
  Load("BandageToolScript: {" + kContract + ", numberOfDirtsToRemove: " + std::to_string(wounds) +
       ", GO_bandageSprite: UI/Tray/Tool/Carried}");
  Object& carried = *tool_->FindChild("Carried");
  for (int w = 0; w < wounds; ++w) {
    if (w > 0) Run(1.2f);  // home and taken again
    DropOn(w);
    ASSERT_TRUE(tool_->untagged()) << "wound " << w;
    EXPECT_FALSE(carried.active());
    EXPECT_NE(tool_->parent(), engine().Find("UI/Spot" + std::to_string(w)));  // stays where it met
  }
  EXPECT_NEAR(UntilEnded(6), 4, 0.05f);
  EXPECT_FALSE(carried.active());
  Run(0.6f);
  EXPECT_NEAR(engine().Find("UI/Tray")->local_position.x, -500, 1);  // the slot, not the tool
  EXPECT_FALSE(engine().Find("UI/Tray/Tool"));
}

INSTANTIATE_TEST_SUITE_P(Bandage, BandageEnd, ::testing::Values(1, 2));

TEST_F(FootClosingToolsTest, ADragBegunOnceTheBandageIsHomeAgainIsNotCutShort) {
  Load("BandageToolScript: {" + kContract + ", numberOfDirtsToRemove: 2}");
  DropOn(0);
  Run(1.1f);  // home and armed again at 1 s
  drag().ObjectBeginDrag();
  Run(0.6f);  // past the moment the first wound is counted
  EXPECT_TRUE(drag().isBegin);
  tool_->set_position({0, 0, 0});
  Run(0.05f);
  drag().ObjectDrag();
  EXPECT_TRUE(drag().dragged());
}

TEST_F(FootClosingToolsTest, TheMassagerRunsItsOwnMotionInItsSlotAndEndsTheLevel) {
  Load("MassagerToolScript: {" + kContract + "}");
  DropOn(1);
  ASSERT_TRUE(tool_->untagged());
  Run(1.5f);
  // Up to the top point first, wherever it met the spot, and never moved under the spot.
  EXPECT_EQ(tool_->parent(), engine().Find("UI/Tray"));
  EXPECT_NEAR(tool_->local_position.x, 350, 3);
  EXPECT_NEAR(tool_->local_position.y, 545, 3);
  Run(1.5f);
  EXPECT_NEAR(tool_->local_position.y, 65, 3);
  EXPECT_NEAR(tool_->local_rotation.z, -45, 2);
  EXPECT_NEAR(UntilEnded(4) + 3, 5.8f, 0.06f);
  EXPECT_FALSE(engine().Find("UI/Tray/Tool"));
  EXPECT_TRUE(engine().Find("P0/Happy"));  // thanks with a smile
}

}  // namespace
}  // namespace sw
