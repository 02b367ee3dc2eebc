/*
 * Probes one address and, when that fails, shows a panel and stops game time. Start schedules the
 * first check; each successful answer restarts the count in Update, which leads to the next check.
 * A failure stops the count, so from then on it takes Retry to probe again.
 */
#include "services/offline_panel.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "services/network.h"
#include "services/publisher/settings.h"

namespace sw {

ConnectivitySettings ConnectivitySettings::Read() {
  ConnectivitySettings settings;
  ServiceSettings::ReadSection("Connectivity", [&](Fields& f) { settings.Describe(f); });
  return settings;
}

void PanelAppOffline::Describe(Fields& fields) {
  fields.Required("Panel", Panel);
  fields.Optional("TimeCount", TimeCount);
  fields.Method("Retry", &PanelAppOffline::Retry);
}

void PanelAppOffline::Awake() {
  // The first panel stays for the whole run; a later copy destroys its own object. Start tests
  // Instance again so that such a copy never begins probing.
  if (Instance) {
    engine().Destroy(object());
    return;
  }
  Instance.Reset(this);
  engine().KeepOnLoad(object());
}

void PanelAppOffline::Start() {
  if (Instance.get() != this) return;
  Panel->SetActive(false);
  probe_url_ = ConnectivitySettings::Read().probe_url;
  if (!probe_url_.empty()) Run(&PanelAppOffline::FirstCheck);
}

void PanelAppOffline::OnDestroy() { probe_.Cancel(); }

Routine PanelAppOffline::FirstCheck() {
  co_await Seconds(2);
  CheckRoutine();
}

void PanelAppOffline::Update() {
  if (!DoCount) return;
  if (Count <= TimeCount) {
    Count += engine().time().delta;
  } else {
    DoCount = false;
    Count = 0;
    CheckRoutine();
  }
}

void PanelAppOffline::CheckRoutine() {
  // One probe at a time: a retry pressed while an answer is pending does nothing.
  if (probe_url_.empty() || probe_.pending()) return;
  Ref<PanelAppOffline> self(this);
  probe_ = ServiceNetwork::client().Get(probe_url_, NetworkLimits::Read().document(),
                                        [self](const HttpResult& result) {
                                          if (self) self->ProbeAnswered(result);
                                        });
}

void PanelAppOffline::Retry() { CheckRoutine(); }

void PanelAppOffline::ProbeAnswered(const HttpResult& result) {
  // A cancelled probe says nothing about the network, so panel, count and time scale stay as they
  // are.
  if (result.error == HttpError::kCancelled) return;
  DoCount = true;
  // A page larger than the probe keeps came from the network all the same.
  if (result.ok() || result.error == HttpError::kTooLarge) {
    Panel->SetActive(false);
    log::Info("Connection On");
    // Time is restarted only if a failed check stopped it; otherwise each routine success would
    // overwrite a scale set elsewhere.
    if (offline_) {
      // Back from a failed check (the retry button): the game goes on where it stopped.
      offline_ = false;
      engine().time().scale = 1;
    }
    return;
  }
  // An answer with an error status lands here too, not just a missing one.
  Panel->SetActive(true);
  log::Info("Connection Off");
  engine().time().scale = 0;
  DoCount = false;
  offline_ = true;
}

}  // namespace sw
