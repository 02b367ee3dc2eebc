// The stomach level played by pointer at several window sizes and frame rates, also clumsily; each
// run checks the tools' timings, the saved flag and the next scene.

#include <gtest/gtest.h>

#include "walkthroughs/walk_options.h"

namespace sw {
namespace {

class StomachWalk : public ::testing::TestWithParam<WalkVariant> {};

TEST_P(StomachWalk, Finishes) {
  const WalkVariant& v = GetParam();
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough("Stomach"), WalkOptions(v.size, v.fps, v.clumsy)), "");
}

INSTANTIATE_TEST_SUITE_P(Variants, StomachWalk, ::testing::ValuesIn(kWalkVariants),
                         WalkVariantName);

TEST(ClumsyStomach, FinishesOnSeveralSeeds) {
  for (std::uint64_t seed : {2, 3, 5, 8, 13})
    EXPECT_EQ(RunWalkthrough(*FindWalkthrough("Stomach"), WalkOptions({1280, 720}, 60, true, seed)),
              "")
        << "seed " << seed;
}

}  // namespace
}  // namespace sw
