#pragma once
// The no-connection panel: the game checks now and then that it can reach the network, and when
// it cannot, stops the game behind a friendly panel until a retry finds the network again.

#include <string>

#include "engine/component.h"
#include "engine/http.h"

namespace sw {

/// The probe's address (the "Connectivity" settings section). Without one no check is made.
struct ConnectivitySettings {
  std::string probe_url;
  void Describe(Fields& f) { f.Optional("probe_url", probe_url); }
  static ConnectivitySettings Read();
};

/// Blocks the game with a "no internet" panel when the network cannot be reached.
class PanelAppOffline : public Component {
 public:
  // NOLINTNEXTLINE(readability-identifier-naming): the name its callers use
  static inline Ref<PanelAppOffline> Instance;

  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// One connectivity check.
  void CheckRoutine();
  /// The panel's retry button: checks again, and lets the game go on when the network is back.
  void Retry();
  bool checking() const { return probe_.pending(); }

  Ref<Object> Panel;
  bool DoCount = false;
  float TimeCount = 10;
  float Count = 0;

 private:
  Routine FirstCheck();
  void ProbeAnswered(const HttpResult& result);

  std::string probe_url_;
  HttpRequest probe_;
  bool offline_ = false;
};

}  // namespace sw
