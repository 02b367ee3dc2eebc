#pragma once
// Remote values over HTTP: a JSON object fetched from the address in the settings file, read
// over the registered defaults.

#include <map>
#include <memory>
#include <string>

#include "engine/http.h"
#include "services/remote_config.h"

namespace sw {

/// The remote configuration service of the game. Without an address a fetch fails at once and
/// no request is made. A 429 answer is "throttled"; any other failure, a document that is not a
/// JSON object, or a server that does not answer within the time limit is an error. A value of
/// the wrong type is logged and its default used.
class HttpRemoteConfig : public RemoteConfigService {
 public:
  /// Where the values are fetched (the "url" of its settings section; empty: nowhere).
  struct Settings {
    // NOLINTNEXTLINE(readability-identifier-naming): the name every settings section has
    static constexpr const char* PATH = "Ombrix/OBRemoteConfigSettings";
    std::string url;
    void Describe(Fields& f) { f.Optional("url", url); }
  };

  HttpRemoteConfig();
  ~HttpRemoteConfig() override;

  void SetDefaults(const std::map<std::string, Value>& defaults,
                   std::function<void()> done) override;
  void Fetch(std::function<void(TaskState)> done) override;
  void Activate(std::function<void()> done) override;
  FetchStatus last_status() const override { return status_; }
  FailureReason last_failure() const override { return failure_; }
  std::string throttled_until() const override { return throttled_until_; }
  std::string fetch_time() const override { return fetch_time_; }
  bool GetBool(const std::string& key) const override;
  std::string GetString(const std::string& key) const override;

 private:
  void Answered(const HttpResult& result, const std::function<void(TaskState)>& done);
  void Failed(FailureReason reason);

  std::map<std::string, Value> defaults_;
  std::map<std::string, Value> active_;
  std::map<std::string, Value> fetched_;
  FetchStatus status_ = FetchStatus::kPending;
  FailureReason failure_ = FailureReason::kUnknown;
  std::string throttled_until_;
  std::string fetch_time_;
  HttpRequest request_;
  // Answers that come after this service is gone find the token expired.
  std::shared_ptr<HttpRemoteConfig*> alive_;
};

}  // namespace sw
