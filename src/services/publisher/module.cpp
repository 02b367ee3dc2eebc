#include "services/publisher/module.h"

#include <map>

namespace sw {
namespace {
std::map<std::string, bool>& Switches() {
  static std::map<std::string, bool> values;
  return values;
}
}  // namespace

bool ModuleSwitches::Allowed(const std::string& module_name) {
  auto it = Switches().find(module_name);
  return it == Switches().end() || it->second;
}
void ModuleSwitches::Set(const std::string& module_name, bool allowed) {
  Switches()[module_name] = allowed;
}
void ModuleSwitches::Reset() { Switches().clear(); }

}  // namespace sw
