// The knee level played by pointer at several window sizes and frame rates, also clumsily; each
// run checks the tools' hand-back timings, the played flag, "gameplay_no" and the next scene.

#include <gtest/gtest.h>

#include "walkthroughs/walk_options.h"

namespace sw {
namespace {

class KneeWalk : public ::testing::TestWithParam<WalkVariant> {};

TEST_P(KneeWalk, Finishes) {
  const WalkVariant& v = GetParam();
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough("Knee"), WalkOptions(v.size, v.fps, v.clumsy)), "");
}

INSTANTIATE_TEST_SUITE_P(Variants, KneeWalk, ::testing::ValuesIn(kWalkVariants), WalkVariantName);

TEST(ClumsyKnee, FinishesOnSeveralSeeds) {
  for (std::uint64_t seed : {2, 3, 5, 8, 13})
    EXPECT_EQ(RunWalkthrough(*FindWalkthrough("Knee"), WalkOptions({1280, 720}, 60, true, seed)),
              "")
        << "seed " << seed;
}

}  // namespace
}  // namespace sw
