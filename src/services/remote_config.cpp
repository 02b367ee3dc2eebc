/*
 * Sets up the remote switches at start-up and shares them with the ad and push code. Once the
 * dependency check answers, Init sets the defaults, a fetch follows, and FetchComplete either
 * activates the fetched values or notes in user_cohort why there are none; then the update event
 * is raised. The steps are chained through callbacks that hold a Ref, since the component may be
 * gone when the service answers. The service sits behind ServiceLinks and starts as
 * OfflineRemoteConfig, whose callbacks run before the call returns.
 */
#include "services/remote_config.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "services/publisher/ads.h"
#include "services/publisher/analytics.h"
#include "services/publisher/readiness.h"
#include "services/publisher/reminders.h"

namespace sw {
namespace {
// Built at first use, so the initialization order of other source files does not matter. The
// owning pointer is returned by reference so that set_remote_config can replace the service.
std::unique_ptr<RemoteConfigService>& Service() {
  static std::unique_ptr<RemoteConfigService> s = std::make_unique<OfflineRemoteConfig>();
  return s;
}
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void OfflineRemoteConfig::SetDefaults(const std::map<std::string, Value>& defaults,
                                      std::function<void()> done) {
  // Stored first, because `done` runs inside this call and may already read the values.
  values_ = defaults;
  done();
}
bool OfflineRemoteConfig::GetBool(const std::string& key) const {
  auto it = values_.find(key);
  // get_if gives null when the key holds a string, so a missing key and a value of the wrong type
  // both read as false.
  const bool* b = it == values_.end() ? nullptr : std::get_if<bool>(&it->second);
  return b && *b;
}
std::string OfflineRemoteConfig::GetString(const std::string& key) const {
  auto it = values_.find(key);
  const std::string* s = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return s ? *s : "";
}

RemoteConfigService& ServiceLinks::remote_config() { return *Service(); }
void ServiceLinks::set_remote_config(std::unique_ptr<RemoteConfigService> s) {
  // Destroys the previous service, so a reference taken earlier from remote_config() must not be
  // used afterwards. `s` must not be null: remote_config() dereferences it unchecked.
  Service() = std::move(s);
}

void ExampleRemoteConfigABtests::Awake() {
  if (_instance) {
    // Passes this component alone to Destroy, while InterBehaviour::Awake gives up its whole
    // object.
    engine().Destroy(*this);
    return;
  }
  _instance.Reset(this);
  engine().KeepOnLoad(object());
}

void ExampleRemoteConfigABtests::Start() {
  // A duplicate turned away in Awake must not register, or Init would run twice and add a second
  // app-open condition.
  if (_instance.get() != this) return;
  Ref<ExampleRemoteConfigABtests> self(this);
  OBDependencyChecker::Instance().OnDependencyResolved([self](DependencyStatus) {
    if (self) self->Init();
  });
}

void ExampleRemoteConfigABtests::Init() {
  std::map<std::string, RemoteConfigService::Value> defaults = {
      {"HideInterUpdate", HideInterUpdate},
      {"ShowFirstInter", ShowFirstInter},
      {"ShowAppOpen", ShowAppOpen},
      {"ShowSpeedRV", UseSpeed},
      {"user_cohort", std::string("non_participant_local")}};
  Ref<ExampleRemoteConfigABtests> self(this);
  // The condition reads ShowAppOpen each time it is asked, so a later change counts; once the
  // component is gone it answers false.
  RAReviderirManager::Instance()->AddAppOpenCondition(
      [self] { return self && self->ShowAppOpenAd(); });
  // Push messages start before the defaults are answered for, however soon the service answers.
  PushMessaging::service().token_registration_on_init = true;
  if (OmbrixPush* push = OmbrixPush::Instance.get()) push->InitializePush();
  // With the offline service the whole chain runs nested in this call: the fetch fails,
  // user_cohort becomes "non_participant_error" and the event is raised before Init returns.
  // Whatever must precede that belongs above this line.
  ServiceLinks::remote_config().SetDefaults(defaults, [self] {
    if (!self) return;
    log::Info("RemoteConfig configured and ready!");
    self->FetchDataAsync();
  });
}

void ExampleRemoteConfigABtests::FetchDataAsync() {
  log::Info("Fetching data...");
  Ref<ExampleRemoteConfigABtests> self(this);
  ServiceLinks::remote_config().Fetch([self](RemoteConfigService::TaskState state) {
    if (self) self->FetchComplete(state);
  });
}

void ExampleRemoteConfigABtests::FetchComplete(RemoteConfigService::TaskState state) {
  using Task = RemoteConfigService::TaskState;
  // `state` is only logged; the branch below goes by the service's last_status().
  log::Info("{}", state == Task::kCanceled  ? "Fetch canceled."
                  : state == Task::kFaulted ? "Fetch encountered an error."
                                            : "Fetch completed successfully!");
  RemoteConfigService& rc = ServiceLinks::remote_config();
  switch (rc.last_status()) {
    case RemoteConfigService::FetchStatus::kSuccess: {
      Ref<ExampleRemoteConfigABtests> self(this);
      // Nothing is raised on this path yet: Activated does it once the fetched values are in the
      // fields.
      rc.Activate([self] {
        if (self) self->Activated();
      });
      return;
    }
    case RemoteConfigService::FetchStatus::kFailure:
      // For kUnknown neither branch applies: user_cohort keeps its former value and the event is
      // still raised.
      if (rc.last_failure() == RemoteConfigService::FailureReason::kThrottled) {
        log::Info("Fetch throttled until {}", rc.throttled_until());
        user_cohort = "non_participant_throttled";
      } else if (rc.last_failure() == RemoteConfigService::FailureReason::kError) {
        user_cohort = "non_participant_error";
        log::Info("Fetch failed for unknown reason");
      }
      Raise();
      return;
    case RemoteConfigService::FetchStatus::kPending:
      log::Info("Latest Fetch call still pending.");
      user_cohort = "non_participant_pending";
      Raise();
      return;
  }
}

void ExampleRemoteConfigABtests::Activated() {
  RemoteConfigService& rc = ServiceLinks::remote_config();
  log::Info("Remote data loaded and ready (last fetch time {}).", rc.fetch_time());
  HideInterUpdate = rc.GetBool("HideInterUpdate");
  UseSpeed = rc.GetBool("ShowSpeedRV");
  ShowFirstInter = rc.GetBool("ShowFirstInter");
  // Passed on before Raise, so that handlers of the event find InterBehaviour up to date.
  if (InterBehaviour* inter = InterBehaviour::Instance.get()) inter->Init(HideInterUpdate);
  user_cohort = rc.GetString("user_cohort");
  log::Info("================Remote Vars==============");
  log::Info("RC: HideInterUpdate : {}", TrueFalse(HideInterUpdate));
  log::Info("RC: UseSpeed : {}", TrueFalse(UseSpeed));
  log::Info("RC: ShowFirstInter : {}", TrueFalse(ShowFirstInter));
  log::Info("RC: ShowAppOpen : {}", TrueFalse(ShowAppOpen));
  log::Info("================Remote Vars==============");
  ShowAppOpen = true;
  Raise();
  DUReduvavodManager::Instance()->LogEvent("start_ab_test");
}

void ExampleRemoteConfigABtests::Raise() const {
  if (OnRemoteConfigsUpdatedEvent.has_handlers()) OnRemoteConfigsUpdatedEvent.Raise();
}

void InterBehaviour::Awake() {
  if (Instance) {
    engine().Destroy(object());
    return;
  }
  Instance.Reset(this);
  engine().KeepOnLoad(object());
}

void InterBehaviour::Init(bool value) {
  HideInterUpdate = value;
  log::Info("Init InterBehaviour {}", TrueFalse(value));
}

}  // namespace sw
