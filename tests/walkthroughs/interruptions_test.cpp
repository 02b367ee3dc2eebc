// Every walkthrough but the whole game again, with a pause and the back key (answered No) before
// each drag, and with the window changing shape half-way through each drag: the level is still
// finished. And each level left by its home button while a tool works, after each of its tools in
// turn: nothing of it sounds on in the level list (the player fails a run where a scene's looping
// sound outlives it).

#include <gtest/gtest.h>

#include "playtest/walkthroughs.h"
#include "walkthroughs/walk_options.h"

namespace sw {
namespace {

struct Interruption {
  const char* name;
  bool interrupt;
  bool resize;
};

class Interrupted : public ::testing::TestWithParam<std::tuple<std::string, Interruption>> {};

TEST_P(Interrupted, Finishes) {
  const auto& [walkthrough, how] = GetParam();
  PlayOptions options = WalkOptions({1280, 720}, 60, false);
  options.interrupt = how.interrupt;
  options.resize = how.resize;
  EXPECT_EQ(RunWalkthrough(*FindWalkthrough(walkthrough), options), "");
}

// Every level and menu; the whole game plays them all again.
std::vector<std::string> EveryWalkthrough() {
  std::vector<std::string> names;
  for (const Walkthrough& walkthrough : AllWalkthroughs())
    if (walkthrough.name != "whole-game") names.push_back(walkthrough.name);
  return names;
}

std::string TestName(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Interrupted,
    ::testing::Combine(::testing::ValuesIn(EveryWalkthrough()),
                       ::testing::Values(Interruption{"paused", true, false},
                                         Interruption{"resized", false, true})),
    [](const auto& info) {
      return TestName(std::get<0>(info.param) + "_" + std::get<1>(info.param).name);
    });

class LeftMidLevel : public ::testing::TestWithParam<std::string> {};

TEST_P(LeftMidLevel, LeavesNothingSounding) {
  for (int tools = 1; tools <= 12; ++tools) {
    PlayOptions options = WalkOptions({1280, 720}, 60, false);
    options.leave_after = tools;
    options.sounds = true;
    EXPECT_EQ(RunWalkthrough(*FindWalkthrough(GetParam()), options), "") << "after " << tools;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LeftMidLevel, ::testing::ValuesIn(EveryWalkthrough()),
                         [](const auto& info) { return TestName(info.param); });

}  // namespace
}  // namespace sw
