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

}  // namespace sw
