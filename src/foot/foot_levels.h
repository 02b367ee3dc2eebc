#pragma once
// The clinic's eight level scenes in the order they open.

#include <array>
#include <string_view>

namespace sw::foot {

inline constexpr std::array<const char*, 8> kLevelScenes = {
    "1-GermsGameplay",      "2-FingerBreakGameplay", "3-PhoraGameplay", "4-KanchGameplay",
    "5-ThumbBreakGameplay", "6-PedicureGameplay",    "7-PinGameplay",   "8-BoneBreakGameplay"};

/// The level's place in the order, or -1 for a scene that is no clinic level.
inline int LevelIndex(std::string_view scene) {
  for (std::size_t i = 0; i < kLevelScenes.size(); ++i)
    if (scene == kLevelScenes[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace sw::foot
