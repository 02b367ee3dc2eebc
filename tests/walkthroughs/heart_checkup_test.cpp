// The heart course's upright scenes played by pointer: the four check-ups up to the operation they
// choose, and the angina level to its well-done panel; upright and in a wide window, at 30 and 144
// frames a second, and clumsily on several seeds.

#include <gtest/gtest.h>

#include "walkthroughs/walk_options.h"

namespace sw {
namespace {

const char* const kScenes[] = {"Angina_Char1", "SurgeryPreperation_5", "SurgeryPreperation_4",
                               "CheckUp_Repair", "CheckUp_Exchange"};

const WalkVariant kUpright[] = {
    {"upright", {720, 1280}, 60, false},       {"wide", {1280, 720}, 60, false},
    {"upright_slow", {720, 1280}, 30, false},  {"wide_fast", {1280, 720}, 144, false},
    {"upright_fast", {720, 1280}, 144, false}, {"wide_slow", {1280, 720}, 30, false},
    {"clumsy_upright", {720, 1280}, 60, true}, {"clumsy_wide", {1280, 720}, 60, true},
};

class HeartWalk : public ::testing::TestWithParam<std::tuple<const char*, WalkVariant>> {};

TEST_P(HeartWalk, Finishes) {
  const auto& [scene, v] = GetParam();
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough(scene), WalkOptions(v.size, v.fps, v.clumsy)), "");
}

INSTANTIATE_TEST_SUITE_P(Variants, HeartWalk,
                         ::testing::Combine(::testing::ValuesIn(kScenes),
                                            ::testing::ValuesIn(kUpright)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" +
                                  std::get<1>(info.param).name;
                         });

TEST(ClumsyHeart, FinishesOnSeveralSeeds) {
  for (const char* scene : kScenes)
    for (std::uint64_t seed : {2, 3, 5, 8, 13})
      EXPECT_EQ(
          RunWalkthrough(*FindWalkthrough(scene),
                         WalkOptions(seed % 2 ? Vec2{720, 1280} : Vec2{1280, 720}, 60, true, seed)),
          "")
          << scene << ", seed " << seed;
}

}  // namespace
}  // namespace sw
