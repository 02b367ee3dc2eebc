/*
 * Stores flags and progress in the engine's preferences and resets the state that lives in static
 * members. MyUtils is the layer over the preference store that the counting functions go through.
 * CountPlayedLevels rebuilds the progress count from the flags, while MarkLevelPlayed and
 * AddLevelPlayed raise it step by step.
 */
#include "shell/level_flow.h"

#include "engine/engine.h"
#include "engine/prefs.h"
#include "shell/back_key.h"
#include "shell/level_list.h"
#include "shell/speed_up.h"

namespace sw {
namespace {
Prefs& CurrentPrefs() { return Engine::current().prefs(); }
}  // namespace

void MyUtils::SetBool(std::string_view key, bool value) {
  CurrentPrefs().SetInt(key, value ? 1 : 0);
}
// A missing key reads as 0 and so as false.
bool MyUtils::GetBool(std::string_view key) { return CurrentPrefs().GetInt(key, 0) == 1; }
void MyUtils::SetInt(std::string_view key, int value) { CurrentPrefs().SetInt(key, value); }
int MyUtils::GetInt(std::string_view key) { return CurrentPrefs().GetInt(key, 0); }
void MyUtils::SetString(std::string_view key, const std::string& value) {
  CurrentPrefs().SetString(key, value);
}
std::string MyUtils::GetString(std::string_view key) { return CurrentPrefs().GetString(key, ""); }

void ResetShellState() {
  StaticVariables::LevelNumber = 1;
  StaticVariables::NextLevel.clear();
  StaticVariables::PlayedLevelsCount = 0;
  StaticVariables::firstLaunch = false;
  MyConstants::RESIZE_DIFF = 0;
  Exit::stopAtLoading = true;
  Exit::stopExitPopUp = false;
  LevelSelect::levelForReward = 0;
  PowerUpManager::Reset();
}

// Overwrites the stored count, so completions added without a counted flag are dropped: with 5
// flags set, a stored 7 becomes 5.
int CountPlayedLevels() {
  int count = 0;
  for (const char* key : MyConstants::kCountedFlags) count += MyUtils::GetBool(key) ? 1 : 0;
  StaticVariables::PlayedLevelsCount = count;
  MyUtils::SetInt(MyConstants::kLevelsPlayed, count);
  return count;
}

void AddLevelPlayed() {
  const int played = MyUtils::GetInt(MyConstants::kLevelsPlayed);
  // A count of 11 still becomes 12; from 12 on nothing is written.
  if (played <= MyConstants::kMaxLevelsPlayed - 1)
    MyUtils::SetInt(MyConstants::kLevelsPlayed, played + 1);
}

bool MarkLevelPlayed(std::string_view flag_key) {
  // The flag makes a replay count for nothing, so it is tested before anything is written.
  if (MyUtils::GetBool(flag_key)) return false;
  MyUtils::SetBool(flag_key, true);
  AddLevelPlayed();
  return true;
}

}  // namespace sw
