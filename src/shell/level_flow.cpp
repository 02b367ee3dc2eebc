#include "shell/level_flow.h"

#include "engine/engine.h"
#include "engine/prefs.h"
#include "shell/back_key.h"
#include "shell/level_list.h"
#include "shell/speed_up.h"

namespace sw {
namespace {
Prefs& prefs() { return Engine::current().prefs(); }
}  // namespace

void MyUtils::SetBool(std::string_view key, bool value) { prefs().SetInt(key, value ? 1 : 0); }
bool MyUtils::GetBool(std::string_view key) { return prefs().GetInt(key, 0) == 1; }
void MyUtils::SetInt(std::string_view key, int value) { prefs().SetInt(key, value); }
int MyUtils::GetInt(std::string_view key) { return prefs().GetInt(key, 0); }
void MyUtils::SetString(std::string_view key, const std::string& value) {
  prefs().SetString(key, value);
}
std::string MyUtils::GetString(std::string_view key) { return prefs().GetString(key, ""); }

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

int CountPlayedLevels() {
  int count = 0;
  for (const char* key : MyConstants::kCountedFlags) count += MyUtils::GetBool(key) ? 1 : 0;
  StaticVariables::PlayedLevelsCount = count;
  MyUtils::SetInt(MyConstants::LEVELS_PLAYED, count);
  return count;
}

void AddLevelPlayed() {
  const int played = MyUtils::GetInt(MyConstants::LEVELS_PLAYED);
  if (played <= MyConstants::kMaxLevelsPlayed - 1)
    MyUtils::SetInt(MyConstants::LEVELS_PLAYED, played + 1);
}

bool MarkLevelPlayed(std::string_view flag_key) {
  if (MyUtils::GetBool(flag_key)) return false;
  MyUtils::SetBool(flag_key, true);
  AddLevelPlayed();
  return true;
}

}  // namespace sw
