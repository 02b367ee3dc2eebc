// The pins in the sole played by pointer at several window sizes and frame rates, also clumsily;
// each run checks the tools' timings, what the level saved and the scene that follows.

#include <gtest/gtest.h>

#include "walkthroughs/walk_options.h"

namespace sw {
namespace {

class PinsWalk : public ::testing::TestWithParam<WalkVariant> {};

TEST_P(PinsWalk, Finishes) {
  const WalkVariant& v = GetParam();
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough("7-PinGameplay"), WalkOptions(v.size, v.fps, v.clumsy)),
            "");
}

INSTANTIATE_TEST_SUITE_P(Variants, PinsWalk, ::testing::ValuesIn(kWalkVariants), WalkVariantName);

TEST(ClumsyPins, FinishesOnSeveralSeeds) {
  for (std::uint64_t seed : {2, 3, 5, 8, 13})
    EXPECT_EQ(
        RunWalkthrough(*FindWalkthrough("7-PinGameplay"), WalkOptions({1280, 720}, 60, true, seed)),
        "")
        << "seed " << seed;
}

}  // namespace
}  // namespace sw
