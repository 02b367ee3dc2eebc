#pragma once
// Analytics as the game sees them: the facade `DUReduvavod` and the manager's hub, to which the
// concrete analytics modules subscribe.

#include <map>
#include <string>

#include "services/publisher/module.h"

namespace sw {

// NOLINTNEXTLINE(readability-identifier-naming): names as the publisher's callers use them
enum class LevelStatus { Start = 1, Complete = 2, Fail = 3 };
const char* LevelStatusName(LevelStatus status);

// Names as the analytics modules use them.
// NOLINTBEGIN(bugprone-reserved-identifier)
struct DUReduvavodCallbacks : OBModuleCallbacks {
  Event<LevelStatus, const std::string&, const std::string&, int> _ProgressionEvent;
  Event<const std::string&, float> _DesignEventSimple;
  Event<const std::string&, const std::map<std::string, std::string>&, float> _DesignEventDictio;
  Event<const std::string&, bool> _EventReceived;
  /// A named event without parameters (the app platform's analytics takes these).
  Event<const std::string&> _NamedEvent;
};
// NOLINTEND(bugprone-reserved-identifier)

class DUReduvavodManager : public OBModuleParent<DUReduvavodManager, DUReduvavodCallbacks> {
 public:
  static constexpr const char* kFullName = "Ombrix.Analytics.DUReduvavodManager";
  std::string ModuleName() const override { return "DUReduvavodManager"; }
  void SendProgressionEvent(LevelStatus status, const std::string& level,
                            const std::string& sub_level, int score) {
    _callbacks._ProgressionEvent.Raise(status, level, sub_level, score);
  }
  void SendDesignEventSimple(const std::string& event_id, float value) {
    _callbacks._DesignEventSimple.Raise(event_id, value);
  }
  void LogEvent(const std::string& name) { _callbacks._NamedEvent.Raise(name); }
};

struct DUReduvavod {
  static void NewProgressionEvent(LevelStatus status, const std::string& level,
                                  const std::string& sub_level, int score) {
    DUReduvavodManager::Instance()->SendProgressionEvent(status, level, sub_level, score);
  }
  static void NewDesignEvent(const std::string& event_id, float event_value) {
    DUReduvavodManager::Instance()->SendDesignEventSimple(event_id, event_value);
  }
};

}  // namespace sw
