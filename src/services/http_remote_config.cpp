/*
 * Fetches a JSON object of booleans and strings over HTTP and serves its values on top of
 * registered defaults. Fetch sends the request, and Answered turns the reply into a status, a
 * failure reason and the staged map fetched_. The getters read active_ alone, so fetched values
 * stay unseen until Activate merges them in. The working order is therefore SetDefaults, Fetch,
 * Activate, then GetBool and GetString.
 */
#include "services/http_remote_config.h"

#include <fmt/chrono.h>

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "services/network.h"
#include "services/publisher/settings.h"

namespace sw {
namespace {
std::string Now() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  return fmt::format("{:%Y-%m-%d %H:%M:%S} UTC", fmt::gmtime(now));
}
}  // namespace

HttpRemoteConfig::HttpRemoteConfig() : alive_(std::make_shared<HttpRemoteConfig*>(this)) {}

// The token is cleared before the cancel, so a callback that runs from here on, even from within
// Cancel, finds null and leaves this object alone.
HttpRemoteConfig::~HttpRemoteConfig() {
  *alive_ = nullptr;
  request_.Cancel();
}

// Also resets active_, so values activated earlier are hidden until the next Activate. `done` runs
// before this returns.
void HttpRemoteConfig::SetDefaults(const std::map<std::string, Value>& defaults,
                                   std::function<void()> done) {
  defaults_ = defaults;
  active_ = defaults;
  done();
}

void HttpRemoteConfig::Fetch(std::function<void(TaskState)> done) {
  Settings settings;
  ServiceSettings::ReadSection(Settings::PATH, [&](Fields& f) { settings.Describe(f); });
  // With no address `done` is called before Fetch returns, so a caller must be ready for an answer
  // inside its own call.
  if (settings.url.empty()) {
    Failed(FailureReason::kError);
    done(TaskState::kFaulted);
    return;
  }
  status_ = FetchStatus::kPending;
  // The callback holds the token weakly: it expires with the service instead of being kept alive
  // by a pending request.
  std::weak_ptr<HttpRemoteConfig*> alive = alive_;
  request_ =
      ServiceNetwork::client().Get(settings.url, NetworkLimits::Read().document(),
                                   [alive, done = std::move(done)](const HttpResult& result) {
                                     auto self = alive.lock();
                                     if (self && *self) (*self)->Answered(result, done);
                                   });
}

void HttpRemoteConfig::Answered(const HttpResult& result,
                                const std::function<void(TaskState)>& done) {
  if (result.error == HttpError::kCancelled) {
    Failed(FailureReason::kError);
    done(TaskState::kCanceled);
    return;
  }
  if (result.error != HttpError::kNone) {
    log::Warn("remote values: no answer ({}: {})", HttpErrorName(result.error), result.detail);
    Failed(FailureReason::kError);
    done(TaskState::kFaulted);
    return;
  }
  // Tested ahead of the general status check, which would otherwise report it as a plain error.
  if (result.status == 429) {
    // The answer gives no end time that the client hands on; the next run asks again.
    throttled_until_ = "the next run";
    Failed(FailureReason::kThrottled);
    done(TaskState::kFaulted);
    return;
  }
  if (!result.ok()) {
    log::Warn("remote values: the server answered {}", result.status);
    Failed(FailureReason::kError);
    done(TaskState::kFaulted);
    return;
  }
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // either, so one check covers both cases.
  const nlohmann::json document = nlohmann::json::parse(result.body, nullptr, false);
  if (!document.is_object()) {
    log::Warn("remote values: the answer is not a JSON object");
    Failed(FailureReason::kError);
    done(TaskState::kFaulted);
    return;
  }
  // Emptied only once a usable document is in hand: after a failed fetch, Activate still has the
  // values of the last good one.
  fetched_.clear();
  for (const auto& [key, value] : document.items()) {
    if (value.is_boolean()) {
      fetched_[key] = value.get<bool>();
    } else if (value.is_string()) {
      fetched_[key] = value.get<std::string>();
    } else {
      log::Warn("remote values: '{}' is neither true, false nor a text; its default stands", key);
    }
  }
  status_ = FetchStatus::kSuccess;
  fetch_time_ = Now();
  done(TaskState::kCompleted);
}

void HttpRemoteConfig::Failed(FailureReason reason) {
  status_ = FetchStatus::kFailure;
  failure_ = reason;
}

// Rebuilds from the defaults, so a key missing from the latest document falls back to its default.
// Only the boolean values are passed on to ModuleSwitches.
void HttpRemoteConfig::Activate(std::function<void()> done) {
  active_ = defaults_;
  std::map<std::string, bool> switches;
  for (const auto& [key, value] : fetched_) {
    active_[key] = value;
    if (const bool* on = std::get_if<bool>(&value)) switches[key] = *on;
  }
  ModuleSwitches::Keep(switches);
  done();
}

// An unknown key reads as false. If the default is true and the server sent the text "yes", the
// result is true; if the default is a text as well, it is false.
bool HttpRemoteConfig::GetBool(const std::string& key) const {
  auto it = active_.find(key);
  if (it == active_.end()) return false;
  if (const bool* b = std::get_if<bool>(&it->second)) return *b;
  // A text where a switch belongs: its default, when the default is a switch.
  log::Warn("remote values: '{}' is not true or false; its default stands", key);
  auto fallback = defaults_.find(key);
  const bool* b = fallback == defaults_.end() ? nullptr : std::get_if<bool>(&fallback->second);
  return b && *b;
}

std::string HttpRemoteConfig::GetString(const std::string& key) const {
  auto it = active_.find(key);
  if (it == active_.end()) return "";
  if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
  log::Warn("remote values: '{}' is not a text; its default stands", key);
  // Mirrors GetBool: a fetched boolean over the default "a" gives "a", and without a text default
  // the result is empty.
  auto fallback = defaults_.find(key);
  const std::string* s =
      fallback == defaults_.end() ? nullptr : std::get_if<std::string>(&fallback->second);
  return s ? *s : "";
}

}  // namespace sw
