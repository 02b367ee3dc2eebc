// The whole game from a first launch, played by pointer: round the chain of levels to its start,
// then the two further operations, the mini-games and the foot clinic from the level list; once
// as a careful player, once as a clumsy one.

#include <gtest/gtest.h>

#include "walkthroughs/walk_options.h"

namespace sw {
namespace {

TEST(WholeGame, PlaysRoundTheChainAndIntoEveryOtherPart) {
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough("whole-game"), WalkOptions({1280, 720}, 60, false)),
            "");
}

TEST(WholeGame, PlaysRoundTheChainClumsily) {
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough("whole-game"), WalkOptions({1280, 720}, 60, true)), "");
}

}  // namespace
}  // namespace sw
