#pragma once
// The publisher layer's readiness: the dependency check that must pass before the outside
// services are used, and the consent manager that the start-up waits for.

#include <functional>
#include <vector>

#include "services/publisher/module.h"

namespace sw {

enum class DependencyStatus { kAvailable = 0, kUnavailable = 1 };

/// Tells, once, whether the outside services can be used.
class OBDependencyChecker : public Singleton<OBDependencyChecker> {
 public:
  /// Runs the check once; handlers subscribed later are not called.
  void StartChecking();
  void OnDependencyResolved(std::function<void(DependencyStatus)> handler) {
    _onDependencyResolved.push_back(std::move(handler));
  }

  DependencyStatus Status = DependencyStatus::kUnavailable;
  bool StatusChecked = false;

 private:
  std::vector<std::function<void(DependencyStatus)>> _onDependencyResolved;
  bool _checkAlreadyRequested = false;
};

struct OBGdprCallbacks : OBModuleCallbacks {
  /// Raised when the player has answered the consent question (true: accepted).
  Event<bool> OnConsentGiven;
};

/// The consent manager: initialised once its consent step is over (at once when no service that
/// needs consent is switched on).
class OBGDPRManager : public OBModuleParent<OBGDPRManager, OBGdprCallbacks> {
 public:
  static constexpr const char* kFullName = "Ombrix.GDPR.OBGDPRManager";
  std::string ModuleName() const override { return "OBGDPRManager"; }
  /// Whether analytics, attribution and ads may work.
  static bool ConsentGiven();

 protected:
  void InitializeCallbacks() override { InitWithoutTimer(); }
};

}  // namespace sw
