// The heart operation played by pointer from the end of its check-up, at the shared window sizes
// and frame rates and upright as on a phone, also clumsily; each run checks its timings, the
// saved flags and the scenes that follow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "walkthroughs/walk_options.h"

namespace sw {
namespace {

class HeartBlockWalk : public ::testing::TestWithParam<WalkVariant> {};
class HeartValveWalk : public ::testing::TestWithParam<WalkVariant> {};

TEST_P(HeartBlockWalk, Finishes) {
  const WalkVariant& v = GetParam();
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough("HeartBlock"), WalkOptions(v.size, v.fps, v.clumsy)),
            "");
}

TEST_P(HeartValveWalk, Finishes) {
  const WalkVariant& v = GetParam();
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough("HeartValve"), WalkOptions(v.size, v.fps, v.clumsy)),
            "");
}

INSTANTIATE_TEST_SUITE_P(Variants, HeartBlockWalk, ::testing::ValuesIn(kWalkVariants),
                         WalkVariantName);

const WalkVariant kUpright[] = {
    {"upright", {720, 1280}, 60, false},
    {"upright_slow", {720, 1280}, 30, false},
    {"upright_fast_clumsy", {720, 1280}, 144, true},
};
INSTANTIATE_TEST_SUITE_P(Upright, HeartBlockWalk, ::testing::ValuesIn(kUpright), WalkVariantName);
INSTANTIATE_TEST_SUITE_P(Variants, HeartValveWalk, ::testing::ValuesIn(kWalkVariants),
                         WalkVariantName);
INSTANTIATE_TEST_SUITE_P(Upright, HeartValveWalk, ::testing::ValuesIn(kUpright), WalkVariantName);

// The exchange and the repair, each from the start of its check-up.
class HeartExchangeWalk : public ::testing::TestWithParam<WalkVariant> {};

TEST_P(HeartExchangeWalk, Finishes) {
  const WalkVariant& v = GetParam();
  for (const char* walk : {"HeartExchange", "HeartRepair"})
    EXPECT_EQ(RunWalkthrough(*FindWalkthrough(walk), WalkOptions(v.size, v.fps, v.clumsy)), "")
        << walk;
}

INSTANTIATE_TEST_SUITE_P(Variants, HeartExchangeWalk, ::testing::ValuesIn(kWalkVariants),
                         WalkVariantName);
INSTANTIATE_TEST_SUITE_P(Upright, HeartExchangeWalk, ::testing::ValuesIn(kUpright),
                         WalkVariantName);

// Each operation clumsily on several seeds, upright as on a phone, one case a run so that they
// run side by side; and with the window changing shape in the middle of each drag.
struct OperationRun {
  const char* walk;
  std::uint64_t seed;
  bool resize;
};

std::vector<OperationRun> OperationRuns() {
  std::vector<OperationRun> runs;
  for (const char* walk : {"HeartBlock", "HeartValve", "HeartExchange", "HeartRepair"}) {
    for (std::uint64_t seed : {2, 3, 5, 8, 13}) runs.push_back({walk, seed, false});
    runs.push_back({walk, 1, true});
  }
  return runs;
}

class HeartOperationRun : public ::testing::TestWithParam<OperationRun> {};

TEST_P(HeartOperationRun, Finishes) {
  const OperationRun& run = GetParam();
  PlayOptions options = WalkOptions({720, 1280}, 60, !run.resize, run.seed);
  options.resize = run.resize;
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough(run.walk), options), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, HeartOperationRun, ::testing::ValuesIn(OperationRuns()),
                         [](const ::testing::TestParamInfo<OperationRun>& info) {
                           return std::string(info.param.walk) +
                                  (info.param.resize ? "_resized" : "_clumsy_seed") +
                                  (info.param.resize ? "" : std::to_string(info.param.seed));
                         });

}  // namespace
}  // namespace sw
