/*
 * Finds and reads the settings file, resolves paths in the user's data folder and counts progress
 * towards attribution milestones. The chosen file and folder sit in function statics shared by the
 * functions here. ServiceSettings::Use switches files and then runs the registered forget
 * callbacks, so that settings read from the former file can be dropped. NewLevel and
 * NewRewardedView keep their counts in the prefs and pass them to SendMilestone, which sends a
 * token when a count is hit exactly.
 */
#include "services/publisher/settings.h"

#include <filesystem>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene_loader.h"

namespace sw {
namespace {
std::string& ChosenFile() {
  static std::string file;
  return file;
}
// Built on first use, so a callback can be registered even while other statics are still being
// initialised.
std::vector<std::function<void()>>& Forgetters() {
  static std::vector<std::function<void()>> list;
  return list;
}
std::string& DataFolder() {
  static std::string folder;
  return folder;
}

// Sends the first milestone equal to `count` to the attribution service.
void SendMilestone(int count, const std::pair<int, const std::string*> (&milestones)[5]) {
  // The match is exact, and the first one ends the search. With counts 5, 10, 10, 20 and 30, a
  // count of 10 sends the second token and never the third, while 11 sends nothing.
  for (const auto& [at, token] : milestones) {
    if (at != count) continue;
    if (AttributionEvents::send) AttributionEvents::send(*token);
    return;
  }
}
}  // namespace

void ServiceSettings::Use(std::string file) {
  ChosenFile() = std::move(file);
  // The list is moved out and emptied before the callbacks run, so one that calls OnUse again adds
  // to a fresh list instead of the one being iterated. Each registration therefore serves a single
  // Use.
  const auto list = std::move(Forgetters());
  Forgetters().clear();
  for (const auto& forget : list) forget();
}
void ServiceSettings::OnUse(std::function<void()> forget) {
  Forgetters().push_back(std::move(forget));
}

void UserData::Use(std::string folder) { DataFolder() = std::move(folder); }
const std::string& UserData::folder() { return DataFolder(); }
std::string UserData::File(const std::string& name) {
  // An empty result means there is nowhere to keep files; callers test for it before writing.
  if (DataFolder().empty()) return "";
  return (std::filesystem::path(DataFolder()) / name).string();
}

std::string OBAdsSettings::DefaultUnit(OBAdType type) const {
  // With several units of one type, the first in the list wins.
  for (const OBAdUnit& unit : adUnits)
    if (unit.adType == type) return unit.unitId;
  return "";
}

bool ConsentNeeded() {
  const auto* ads = OBAdsSettings::settings();
  const auto* analytics = OBAnalyticsSettings::settings();
  const auto* attribution = OBAttributionSettings::settings();
  // One enabled service is enough. A missing section counts as off, so with no settings at all the
  // answer is false.
  return (ads && ads->enabled) || (analytics && analytics->any()) ||
         (attribution && attribution->enabled);
}
const std::string& ServiceSettings::file() { return ChosenFile(); }

// Returns false, without calling `describe`, when the file or the section is absent. The file is
// parsed anew on every call.
bool ServiceSettings::ReadSection(const std::string& path,
                                  const std::function<void(Fields&)>& describe) {
  if (ChosenFile().empty() || !std::filesystem::exists(ChosenFile())) return false;
  const DataNode root = ParseDataFile(ChosenFile(), std::filesystem::path(ChosenFile()).filename());
  auto section = root.Get(path);
  if (!section) return false;
  LoadContext context(Engine::current(), nullptr);
  data::ReadRecord(*section, describe, context);
  return true;
}

void ServiceSettings::Check() {
  // No file means no outside services (a file named on the command line is checked there).
  if (ChosenFile().empty() || !std::filesystem::exists(ChosenFile())) return;
  const DataNode root = ParseDataFile(ChosenFile(), std::filesystem::path(ChosenFile()).filename());
  // An empty file parses as null and is accepted; a list or a bare value at the top is refused.
  if (!root.IsMap() && !root.IsNull()) root.Fail("a settings file is a map of sections");
  // The results are dropped: these calls are made for the reading itself.
  OBMainSettings::settings();
  OBAttributionSettings::settings();
}

// These strings are the keys of the settings file, so renaming one makes existing files lose that
// value. All are optional, and a section may name just the ones it needs.
void OBAttributionSettings::Describe(Fields& f) {
  f.Optional("enabled", enabled);
  f.Optional("appToken", appToken);
  f.Optional("logLevel", logLevel);
  f.Optional("sandbox", sandbox);
  f.Optional("eventBuffering", eventBuffering);
  f.Optional("interstitialViewToken", interstitialViewToken);
  f.Optional("rewardedViewToken", rewardedViewToken);
  f.Optional("bannerViewToken", bannerViewToken);
  f.Optional("retentionD1Token", retentionD1Token);
  f.Optional("retentionD3Token", retentionD3Token);
  f.Optional("retentionD5Token", retentionD5Token);
  f.Optional("retentionD7Token", retentionD7Token);
  f.Optional("nbRV1", nbRV1);
  f.Optional("nbRV1Token", nbRV1Token);
  f.Optional("nbRV2", nbRV2);
  f.Optional("nbRV2Token", nbRV2Token);
  f.Optional("nbRV3", nbRV3);
  f.Optional("nbRV3Token", nbRV3Token);
  f.Optional("nbRV4", nbRV4);
  f.Optional("nbRV4Token", nbRV4Token);
  f.Optional("nbRV5", nbRV5);
  f.Optional("nbRV5Token", nbRV5Token);
  f.Optional("nbLV1", nbLV1);
  f.Optional("nbLV1Token", nbLV1Token);
  f.Optional("nbLV2", nbLV2);
  f.Optional("nbLV2Token", nbLV2Token);
  f.Optional("nbLV3", nbLV3);
  f.Optional("nbLV3Token", nbLV3Token);
  f.Optional("nbLV4", nbLV4);
  f.Optional("nbLV4Token", nbLV4Token);
  f.Optional("nbLV5", nbLV5);
  f.Optional("nbLV5Token", nbLV5Token);
}

void OBAttributionSettings::NewLevel() {
  Prefs& prefs = Engine::current().prefs();
  CurrentLevel = prefs.GetInt("CurrentLevel", 0) + 1;
  log::Info("currenLevel {}", CurrentLevel);
  // Saved before the milestone is looked up, so the count advances even when nothing is sent. With
  // 9 stored and `nbLV2` at 10, this call stores 10 and sends `nbLV2Token`.
  prefs.SetInt("CurrentLevel", CurrentLevel);
  const std::pair<int, const std::string*> milestones[5] = {{nbLV1, &nbLV1Token},
                                                            {nbLV2, &nbLV2Token},
                                                            {nbLV3, &nbLV3Token},
                                                            {nbLV4, &nbLV4Token},
                                                            {nbLV5, &nbLV5Token}};
  SendMilestone(CurrentLevel, milestones);
}

void OBAttributionSettings::NewRewardedView() {
  Prefs& prefs = Engine::current().prefs();
  const int views = prefs.GetInt("RewardedViews", 0) + 1;
  prefs.SetInt("RewardedViews", views);
  // Counts are paired with pointers to the token members, which avoids copying the strings; the
  // pointers are used only during the call below.
  const std::pair<int, const std::string*> milestones[5] = {{nbRV1, &nbRV1Token},
                                                            {nbRV2, &nbRV2Token},
                                                            {nbRV3, &nbRV3Token},
                                                            {nbRV4, &nbRV4Token},
                                                            {nbRV5, &nbRV5Token}};
  SendMilestone(views, milestones);
}

}  // namespace sw
