#include "services/publisher/module.h"

#include <map>

namespace sw {
namespace {
std::map<std::string, bool>& switches() {
  static std::map<std::string, bool> values;
  return values;
}
}  // namespace

bool ModuleSwitches::Allowed(const std::string& module_name) {
  auto it = switches().find(module_name);
  return it == switches().end() || it->second;
}
void ModuleSwitches::Set(const std::string& module_name, bool allowed) {
  switches()[module_name] = allowed;
}
void ModuleSwitches::Reset() { switches().clear(); }

}  // namespace sw
