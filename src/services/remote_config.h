#pragma once
// Remote switches read once per run: interstitials hidden, the menu's first interstitial, the
// speed-up offer, the app-open condition and an A/B cohort; and `InterBehaviour`, which level
// managers read before an interstitial.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "services/publisher/module.h"

namespace sw {

/// The remote configuration service.
class RemoteConfigService {
 public:
  enum class FetchStatus { kSuccess = 0, kFailure = 1, kPending = 2 };
  enum class FailureReason { kUnknown = 0, kThrottled = 1, kError = 2 };
  enum class TaskState { kCompleted, kFaulted, kCanceled };
  using Value = std::variant<bool, std::string>;

  virtual ~RemoteConfigService() = default;
  virtual void SetDefaults(const std::map<std::string, Value>& defaults,
                           std::function<void()> done) = 0;
  /// Fetches anew; `done` runs on the main thread.
  virtual void Fetch(std::function<void(TaskState)> done) = 0;
  virtual void Activate(std::function<void()> done) = 0;
  virtual FetchStatus last_status() const = 0;
  virtual FailureReason last_failure() const = 0;
  virtual std::string throttled_until() const = 0;
  virtual std::string fetch_time() const = 0;
  virtual bool GetBool(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key) const = 0;
};

/// A service with no address: every fetch fails at once, and the defaults stand.
class OfflineRemoteConfig : public RemoteConfigService {
 public:
  void SetDefaults(const std::map<std::string, Value>& defaults,
                   std::function<void()> done) override;
  void Fetch(std::function<void(TaskState)> done) override { done(TaskState::kFaulted); }
  void Activate(std::function<void()> done) override { done(); }
  FetchStatus last_status() const override { return FetchStatus::kFailure; }
  FailureReason last_failure() const override { return FailureReason::kError; }
  std::string throttled_until() const override { return ""; }
  std::string fetch_time() const override { return ""; }
  bool GetBool(const std::string& key) const override;
  std::string GetString(const std::string& key) const override;

 private:
  std::map<std::string, Value> values_;
};

/// The services the game's glue uses, chosen by the program at start-up.
struct ServiceLinks {
  static RemoteConfigService& remote_config();
  static void set_remote_config(std::unique_ptr<RemoteConfigService> service);
};

class ExampleRemoteConfigABtests : public Component {
 public:
  // Names as the start-up loader and the level managers use them.
  // NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
  static inline Ref<ExampleRemoteConfigABtests> _instance;
  static inline Event<> OnRemoteConfigsUpdatedEvent;
  // NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

  void Awake() override;
  void Start() override;
  bool ShowAppOpenAd() const { return ShowAppOpen; }

  bool HideInterUpdate = false;
  bool UseSpeed = false;
  bool ShowFirstInter = true;
  bool ShowAppOpen = false;
  std::string user_cohort;

 private:
  void Init();
  void FetchDataAsync();
  void FetchComplete(RemoteConfigService::TaskState state);
  void Activated();
  void Raise() const;
};

class InterBehaviour : public Component {
 public:
  // NOLINTNEXTLINE(readability-identifier-naming): the name the level managers use
  static inline Ref<InterBehaviour> Instance;
  void Awake() override;
  void Init(bool value);

  bool HideInterUpdate = false;
};

}  // namespace sw
