#include "services/publisher/module.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "services/publisher/settings.h"

namespace sw {

bool ModuleSwitches::Allowed(const std::string& module_name) {
  std::ifstream in(UserData::File(kFileName));
  if (!in) return true;
  const nlohmann::json kept = nlohmann::json::parse(in, nullptr, false);
  if (!kept.is_object()) return true;
  const auto it = kept.find(module_name);
  return it == kept.end() || !it->is_boolean() || it->get<bool>();
}

void ModuleSwitches::Keep(const std::map<std::string, bool>& switches) {
  const std::string path = UserData::File(kFileName);
  if (path.empty()) return;
  // Written aside and moved into place: a launch never reads half a file.
  const std::string temp = path + ".tmp";
  std::ofstream(temp, std::ios::trunc) << nlohmann::json(switches).dump() << '\n';
  std::error_code error;
  std::filesystem::rename(temp, path, error);
  if (error) log::Warn("could not keep the module switches: {}", error.message());
}

}  // namespace sw
