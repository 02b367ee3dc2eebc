// The broken finger and the broken thumb played by pointer at several window sizes and frame
// rates, also clumsily; each run checks the tools' timings, what the level saved and the scene
// that follows.

#include <gtest/gtest.h>

#include "walkthroughs/walk_options.h"

namespace sw {
namespace {

class HandBreakWalk : public ::testing::TestWithParam<WalkVariant> {};

TEST_P(HandBreakWalk, FingerFinishes) {
  const WalkVariant& v = GetParam();
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough("2-FingerBreakGameplay"),
                           WalkOptions(v.size, v.fps, v.clumsy)),
            "");
}

TEST_P(HandBreakWalk, ThumbFinishes) {
  const WalkVariant& v = GetParam();
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough("5-ThumbBreakGameplay"),
                           WalkOptions(v.size, v.fps, v.clumsy)),
            "");
}

INSTANTIATE_TEST_SUITE_P(Variants, HandBreakWalk, ::testing::ValuesIn(kWalkVariants),
                         WalkVariantName);

TEST(ClumsyHandBreak, FinishesOnSeveralSeeds) {
  for (const char* walk : {"2-FingerBreakGameplay", "5-ThumbBreakGameplay"})
    for (std::uint64_t seed : {2, 3, 5, 8, 13})
      EXPECT_EQ(RunWalkthrough(*FindWalkthrough(walk), WalkOptions({1280, 720}, 60, true, seed)),
                "")
          << walk << " seed " << seed;
}

}  // namespace
}  // namespace sw
