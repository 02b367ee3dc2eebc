// The broken foot bone played by pointer, in the clinic and on the hospital's chain, at several
// window sizes and frame rates, also clumsily; each run checks the tools' timings, what the
// level saved and the scene that follows.

#include <gtest/gtest.h>

#include "walkthroughs/walk_options.h"

namespace sw {
namespace {

class BoneBreakWalk : public ::testing::TestWithParam<WalkVariant> {};

TEST_P(BoneBreakWalk, FinishesInTheClinic) {
  const WalkVariant& v = GetParam();
  EXPECT_EQ(
      RunWalkthrough(*FindWalkthrough("8-BoneBreakGameplay"), WalkOptions(v.size, v.fps, v.clumsy)),
      "");
}

TEST_P(BoneBreakWalk, FinishesOnTheHospitalsChain) {
  const WalkVariant& v = GetParam();
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough("FootBoneBreak"), WalkOptions(v.size, v.fps, v.clumsy)),
            "");
}

INSTANTIATE_TEST_SUITE_P(Variants, BoneBreakWalk, ::testing::ValuesIn(kWalkVariants),
                         WalkVariantName);

TEST(ClumsyBoneBreak, FinishesOnSeveralSeeds) {
  for (const char* walk : {"8-BoneBreakGameplay", "FootBoneBreak"})
    for (std::uint64_t seed : {2, 3, 5, 8, 13})
      EXPECT_EQ(RunWalkthrough(*FindWalkthrough(walk), WalkOptions({1280, 720}, 60, true, seed)),
                "")
          << walk << " seed " << seed;
}

}  // namespace
}  // namespace sw
