/*
 * Remembers the modules' switches between launches in a JSON file, which Keep replaces whole and
 * Allowed consults, treating a module as on when in doubt.
 */
#include "services/publisher/module.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/atomic_file.h"
#include "services/publisher/settings.h"

namespace sw {

bool ModuleSwitches::Allowed(const std::string& module_name) {
  std::ifstream in(UserData::File(kFileName));
  if (!in) return true;
  // Malformed text yields a discarded value instead of an exception, and the object test below
  // catches it.
  const nlohmann::json kept = nlohmann::json::parse(in, nullptr, false);
  if (!kept.is_object()) return true;
  const auto it = kept.find(module_name);
  return it == kept.end() || !it->is_boolean() || it->get<bool>();
}

void ModuleSwitches::Keep(const std::map<std::string, bool>& switches) {
  const std::string path = UserData::File(kFileName);
  if (path.empty()) return;
  std::string error;
  if (!WriteAtomically(path, nlohmann::json(switches).dump() + '\n', error))
    log::Warn("could not keep the module switches: {}", error);
}

}  // namespace sw
