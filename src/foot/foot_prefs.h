#pragma once
// The foot clinic's own preference keys and its wrapper over the preference store.

#include <string>
#include <string_view>

namespace sw::foot {

/// The clinic's preference keys and page addresses.
struct Constants {
  // Names as the clinic's scripts use them.
  // NOLINTBEGIN(readability-identifier-naming)
  static constexpr const char* KEY_BGSOUND = "BGSound_Key";
  static constexpr const char* KEY_SFX_SOUND = "SFXSound_Key";
  static constexpr const char* KEY_APP_IS_LAUNCHED_FIRST_TIME = "FirstTimeLaunch_Key";
  /// Highest level index opened on the clinic's level selection.
  static constexpr const char* LEVEL = "LevelSelection";
  /// The scene that the level selection opens next.
  static constexpr const char* SELECTED = "SELECTED";
  /// The patient chosen for the next level.
  static constexpr const char* Character = "Character";
  static constexpr const char* RATE_APP_URL = "https://sunnyward.example/rate";
  static constexpr const char* MORE_APP_URL = "https://sunnyward.example/games";
  static constexpr const char* PRIVACY_POLICY = "https://sunnyward.example/privacy";
  // NOLINTEND(readability-identifier-naming)
};

/// Flags are the integers 1 and 0; an absent key reads 0, "" or 0.
struct Prefs {
  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static void SetFloat(std::string_view key, float value);
  static void SetBool(std::string_view key, bool value);
  static int GetInt(std::string_view key);
  static std::string GetString(std::string_view key);
  static float GetFloat(std::string_view key);
  /// True only when the stored integer equals 1.
  static bool GetBool(std::string_view key);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
};

}  // namespace sw::foot
