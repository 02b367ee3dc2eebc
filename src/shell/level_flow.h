#pragma once
// The main game's preference keys, the wrappers that store flags as 1 and 0, and the state of
// the running game that outlives a scene but not the app.

#include <array>
#include <string>
#include <string_view>

namespace sw {

/// Preference keys and shared numbers of the main game.
struct MyConstants {
  // Names as the saved preferences and the levels use them.
  // NOLINTBEGIN(readability-identifier-naming)
  static constexpr const char* KEY_SOUND = "keysound";
  static constexpr const char* SFX_KEY_SOUND = "SfxKeySound";
  static constexpr const char* KEY_IS_APP_LAUNCHED_FIRST_TIME = "isapplaunchedfirsttime";
  /// Added to the scale of a lifted tool; set by the screen-fit width scalers.
  static inline float RESIZE_DIFF = 0;
  static constexpr const char* OWN_ADS_PREF = "ownads";
  static constexpr const char* ASTHMA_PLAYED = "asthma_played";
  static constexpr const char* EYE_PLAYED = "eye_played";
  static constexpr const char* HEAD_PLAYED = "head_played";
  static constexpr const char* KNEE_PLAYED = "knee_played";
  static constexpr const char* RIB_PLAYED = "rib_played";
  static constexpr const char* STOMACH_PLAYED = "stomach_played";
  static constexpr const char* BLOOD_PLAYED = "blood_played";
  static constexpr const char* throat_PLAYED = "throat_played";
  static constexpr const char* footSurgery = "foot_played";
  static constexpr const char* kanch_foot = "kanch_played";
  static constexpr const char* heart_aorta_played = "heart_aorta_played";
  static constexpr const char* heart_block_played = "heart_block_played";
  static constexpr const char* heart_angina_played = "heart_angina_played";
  static constexpr const char* LEVEL_3_UNLOCK = "level_3_unlock";
  static constexpr const char* LEVEL_4_UNLOCK = "level_4_unlock";
  static constexpr const char* LEVEL_5_UNLOCK = "level_5_unlock";
  static constexpr const char* MiniGame1 = "MiniGame1";
  static constexpr const char* MiniGame2 = "MiniGame2";
  static constexpr const char* MiniGame3 = "MiniGame3";
  static constexpr const char* MiniGame4 = "MiniGame4";
  static constexpr const char* MiniGame1SceneName = "MiniGame-1";
  static constexpr const char* MiniGame2SceneName = "MiniGame-2";
  static constexpr const char* MiniGame3SceneName = "MiniGame-3";
  static constexpr const char* MiniGame4SceneName = "MiniGame-4";
  static constexpr const char* GAMEPLAY_NO = "gameplay_no";
  static constexpr float NURSE_ANIM_TIME = 5.0f;
  static constexpr const char* IS_PLAYED_ONCE = "is_played_once";
  static constexpr const char* ALL_GP_PLAYED = "all_gp_played";
  static constexpr const char* RATECLICKED = "RATE_CLICKED";
  // NOLINTEND(readability-identifier-naming)
  static constexpr const char* kLevelsPlayed = "LevelsPlayed";

  /// The played flags that the start-up count adds up, in the order it reads them.
  static constexpr std::array<const char*, 12> kCountedFlags = {
      ASTHMA_PLAYED, EYE_PLAYED, HEAD_PLAYED, KNEE_PLAYED, STOMACH_PLAYED,      BLOOD_PLAYED,
      throat_PLAYED, RIB_PLAYED, footSurgery, kanch_foot,  heart_angina_played, heart_block_played};
  /// "LevelsPlayed" never goes beyond this.
  static constexpr int kMaxLevelsPlayed = 12;
};

/// Flags in the preference store are the integers 1 and 0.
struct MyUtils {
  static void SetBool(std::string_view key, bool value);
  /// True only when the stored integer equals 1.
  static bool GetBool(std::string_view key);
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key);
  static void SetString(std::string_view key, const std::string& value);
  static std::string GetString(std::string_view key);
};

/// The running game's state; never stored.
struct StaticVariables {
  // Names as the levels and the menus use them.
  // NOLINTBEGIN(readability-identifier-naming)
  static inline int LevelNumber = 1;
  static inline std::string NextLevel;
  static inline int PlayedLevelsCount = 0;
  static inline bool firstLaunch = false;
  // NOLINTEND(readability-identifier-naming)
};

/// Forgets what a run of the game left in the shell's holders (a new game in the same process).
void ResetShellState();

/// Rebuilds "LevelsPlayed" from the played flags (at start-up).
int CountPlayedLevels();
/// A level's first completion: sets its flag and raises "LevelsPlayed" while it is below 12.
/// Returns whether the flag was new.
bool MarkLevelPlayed(std::string_view flag_key);
/// Completions that count every time (the heart course and the mini-games).
void AddLevelPlayed();

}  // namespace sw
