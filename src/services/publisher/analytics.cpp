/*
 * Gives level statuses the names that analytics lines use, and raises the design event that
 * carries a module's name and the build's version.
 */
#include "services/publisher/analytics.h"

namespace sw {

const char* LevelStatusName(LevelStatus status) {
  switch (status) {
    case LevelStatus::Start:
      return "Start";
    case LevelStatus::Complete:
      return "Complete";
    case LevelStatus::Fail:
      return "Fail";
  }
  return "";
}

void ReportInitialisationStart(const std::string& module_name) {
  DUReduvavodManager::Instance()->Callbacks()._DesignEventDictio.Raise(
      "InitialisationStart:" + module_name, {{"version", SW_VERSION}}, 0);
}

}  // namespace sw
