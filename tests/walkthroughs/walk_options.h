/*
 * Gives the level tests one shared way to build play settings and one table of variants, which
 * they feed to GoogleTest together with the naming function.
 */
#pragma once
// The ways each level is played in the walkthrough tests: window sizes, frame rates, clumsiness.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "playtest/walkthroughs.h"

namespace sw {

inline PlayOptions WalkOptions(Vec2 size, int fps, bool clumsy, std::uint64_t seed = 1) {
  PlayOptions options;
  // Resolved from the running binary, so tests can start from any directory.
  options.assets = (std::filesystem::canonical("/proc/self/exe").parent_path() / "assets").string();
  options.size = size;
  options.fps = fps;
  options.clumsy = clumsy;
  options.seed = seed;
  return options;
}

struct WalkVariant {
  // Becomes part of the test's name: unique within its table, with only letters, digits and
  // underscores.
  const char* name;
  Vec2 size;
  int fps;
  bool clumsy;
};

inline const WalkVariant kWalkVariants[] = {
    {"plain", {1280, 720}, 60, false},
    {"square", {1024, 768}, 60, false},
    {"wide", {2400, 1080}, 60, false},
    {"slow", {1280, 720}, 30, false},
    {"fast", {1280, 720}, 144, false},
    {"clumsy", {1280, 720}, 60, true},
    {"clumsy_wide_slow", {2400, 1080}, 30, true},
    {"clumsy_square_fast", {1024, 768}, 144, true},
};

inline std::string WalkVariantName(const ::testing::TestParamInfo<WalkVariant>& info) {
  return info.param.name;
}

}  // namespace sw
