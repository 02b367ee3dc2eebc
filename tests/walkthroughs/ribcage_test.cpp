// The rib-cage level played by pointer at several window sizes and frame rates, also clumsily;
// each run checks the level's hand-back timings, its played flag, "gameplay_no" and the next scene.

#include <gtest/gtest.h>

#include <filesystem>

#include "playtest/walkthroughs.h"

namespace sw {
namespace {

// Plays the rib-cage walkthrough once for each variant in the table, then clumsily on five more
// seeds. Both tests build their settings here, with the assets taken from beside the test binary,
// and pass them to RunWalkthrough, whose returned text must be empty. Leaving out the seed gives
// 1.
PlayOptions Options(Vec2 size, int fps, bool clumsy, std::uint64_t seed = 1) {
  PlayOptions options;
  options.assets = (std::filesystem::canonical("/proc/self/exe").parent_path() / "assets").string();
  options.size = size;
  options.fps = fps;
  options.clumsy = clumsy;
  options.seed = seed;
  return options;
}

// There is no seed here, so each variant plays on seed 1. The unnamed namespace keeps this type
// apart from others of the same name in other tests.
struct Variant {
  const char* name;
  Vec2 size;
  int fps;
  bool clumsy;
};

class RibcageWalk : public ::testing::TestWithParam<Variant> {};

TEST_P(RibcageWalk, Finishes) {
  const Variant& v = GetParam();
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough("Ribcage"), Options(v.size, v.fps, v.clumsy)), "");
}

INSTANTIATE_TEST_SUITE_P(Variants, RibcageWalk,
                         ::testing::Values(Variant{"square", {1024, 768}, 60, false},
                                           Variant{"wide", {2400, 1080}, 60, false},
                                           Variant{"slow", {1280, 720}, 30, false},
                                           Variant{"fast", {1280, 720}, 144, false},
                                           Variant{"clumsy", {1280, 720}, 60, true},
                                           Variant{"clumsy_wide_slow", {2400, 1080}, 30, true},
                                           Variant{"clumsy_square_fast", {1024, 768}, 144, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClumsyRibcage, FinishesOnSeveralSeeds) {
  // Seed 1 is already covered by the clumsy variants. All five runs share one test, so the message
  // names the seed that failed.
  for (std::uint64_t seed : {2, 3, 5, 8, 13})
    EXPECT_EQ(RunWalkthrough(*FindWalkthrough("Ribcage"), Options({1280, 720}, 60, true, seed)), "")
        << "seed " << seed;
}

}  // namespace
}  // namespace sw
