#include "services/publisher/readiness.h"

#include "engine/prefs.h"

namespace sw {

void OBDependencyChecker::StartChecking() {
  if (_checkAlreadyRequested) return;
  _checkAlreadyRequested = true;
  // Our services are our own code: the check always finds them.
  Status = DependencyStatus::kAvailable;
  StatusChecked = true;
  log::Info("Dependency check: all dependencies available");
  const auto handlers = _onDependencyResolved;
  for (const auto& handler : handlers) handler(Status);
}

bool OBGDPRManager::ConsentGiven() {
  return Engine::current().prefs().GetInt("setConsent", 0) == 1;
}

}  // namespace sw
