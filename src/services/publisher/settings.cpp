#include "services/publisher/settings.h"

#include <filesystem>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene_loader.h"

namespace sw {
namespace {
std::string& chosen_file() {
  static std::string file;
  return file;
}
}  // namespace

void ServiceSettings::Use(std::string file) { chosen_file() = std::move(file); }
const std::string& ServiceSettings::file() { return chosen_file(); }

bool ServiceSettings::ReadSection(const std::string& path,
                                  const std::function<void(Fields&)>& describe) {
  if (chosen_file().empty() || !std::filesystem::exists(chosen_file())) return false;
  const DataNode root =
      ParseDataFile(chosen_file(), std::filesystem::path(chosen_file()).filename());
  auto section = root.Get(path);
  if (!section) return false;
  LoadContext context(Engine::current(), nullptr);
  data::ReadRecord(*section, describe, context);
  return true;
}

void ServiceSettings::Check() {
  // No file means no outside services (a file named on the command line is checked there).
  if (chosen_file().empty() || !std::filesystem::exists(chosen_file())) return;
  const DataNode root =
      ParseDataFile(chosen_file(), std::filesystem::path(chosen_file()).filename());
  if (!root.IsMap() && !root.IsNull()) root.Fail("a settings file is a map of sections");
  OBMainSettings::settings();
  OBAttributionSettings::settings();
}

void OBAttributionSettings::Describe(Fields& f) {
  f.Optional("appToken", appToken);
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
  prefs.SetInt("CurrentLevel", CurrentLevel);
  const std::pair<int, const std::string*> milestones[] = {{nbLV1, &nbLV1Token},
                                                           {nbLV2, &nbLV2Token},
                                                           {nbLV3, &nbLV3Token},
                                                           {nbLV4, &nbLV4Token},
                                                           {nbLV5, &nbLV5Token}};
  for (const auto& [level, token] : milestones) {
    if (level != CurrentLevel) continue;
    if (AttributionEvents::send) AttributionEvents::send(*token);
    return;
  }
}

}  // namespace sw
