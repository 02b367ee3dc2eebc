// Remote values fetched from a real server on the loopback, as the game reads them: the speed-up
// offer, hidden interstitials and the app-open condition; and every way the fetch can fail.

#include <atomic>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/prefs.h"
#include "network_fixture.h"
#include "services/publisher/ads.h"
#include "services/publisher/event_journal.h"
#include "services/publisher/reminders.h"
#include "services/remote_config.h"

namespace sw {
namespace {

// Loading this scene is what starts the fetch, since the prefab brings the services with it. A
// test therefore has its route registered, its server started and its event handler added before
// it calls LoadScene.
constexpr const char* kServices = R"(
objects:
  - prefab: shell/run_services
)";

// The half-second limits keep the hanging case short. The failure test fills in {server} itself,
// because each of its cases runs a server of its own.
constexpr const char* kSettings = R"(
Network: {timeout_seconds: 0.5, connect_timeout_seconds: 0.5}
Ombrix/OBRemoteConfigSettings: {url: "{server}/config"}
)";

// A test registers its /config route on server_, starts the server and then calls Settle, which
// returns once the update event has been raised. From then on the answer, or the defaults, can be
// read through config() and the ad manager.
class RemoteValuesTest : public testing::NetworkGameTest {
 protected:
  /// Starts the game's services against the server and waits until configuration settles;
  /// `consented`: the player agreed at an earlier launch.
  void Settle(const std::string& settings = kSettings, bool consented = false) {
    MakeGameWith(settings);
    if (consented) {
      engine().prefs().SetInt("showConsent", 1);
      engine().prefs().SetInt("setConsent", 1);
    }
    // One test settles three launches in a row. Without the reset, the count from the launch
    // before would end the wait at once.
    settled_ = 0;
    ExampleRemoteConfigABtests::OnRemoteConfigsUpdatedEvent += [this] { ++settled_; };
    LoadScene(kServices);
    ASSERT_TRUE(RunUntil([this] { return settled_ > 0; })) << "configuration never settled";
    Run(0.5f);  // nothing more is raised
  }
  ExampleRemoteConfigABtests& config() { return *ExampleRemoteConfigABtests::_instance; }
  // Asks the ad manager instead of reading the ShowAppOpen flag, so the tests see the decision
  // that the flag feeds as well as the flag itself.
  bool AppOpenAllowed() { return RAReviderirManager::Instance()->AppOpenConditionsHold(); }

  // How often the update event was raised since the last reset. The tests expect exactly 1, on
  // success and on failure alike.
  int settled_ = 0;
  int requests_ = 0;
};

TEST_F(RemoteValuesTest, ArrivingValuesReachTheSpeedUpTheInterstitialsAndTheAppOpenAd) {
  server_.routes().Get("/config", [this](const httplib::Request&, httplib::Response& res) {
    ++requests_;
    // The first three flags are the opposite of the defaults seen in the wrong-type test, so each
    // passing expectation shows that the value arrived and was applied.
    res.set_content(R"({"ShowSpeedRV": true, "HideInterUpdate": true, "ShowFirstInter": false,
                        "ShowAppOpen": false, "user_cohort": "blue"})",
                    "application/json");
  });
  server_.Start();
  Settle();
  EXPECT_EQ(requests_, 1);
  EXPECT_EQ(settled_, 1);
  EXPECT_TRUE(config().UseSpeed);
  EXPECT_TRUE(InterBehaviour::Instance->HideInterUpdate);
  EXPECT_FALSE(config().ShowFirstInter);
  EXPECT_TRUE(config().ShowAppOpen) << "a successful activation always allows the app-open ad";
  EXPECT_TRUE(AppOpenAllowed());
  EXPECT_EQ(config().user_cohort, "blue");
  EXPECT_TRUE(Logged("Init InterBehaviour True"));
  // The log shows that false did arrive for ShowAppOpen. The true found in the flag above
  // therefore comes from the activation and not from a missing value.
  EXPECT_TRUE(Logged("RC: ShowAppOpen : False"));
}

TEST_F(RemoteValuesTest, AppliedValuesAreReportedToAnalyticsAndPushMessagesStart) {
  server_.routes().Get("/config", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"user_cohort": "blue"})", "application/json");
  });
  server_.Start();
  // The two module sections are added as further top-level keys, and the launch runs as one where
  // the player had agreed earlier.
  Settle(std::string(kSettings) + R"(
Ombrix/OBAnalyticsSettings: {appAnalytics: true}
Ombrix/OBPushSettings: {enabled: true}
)",
         true);
  EXPECT_TRUE(PushMessaging::service().token_registration_on_init);
  // Gives the index of the first matching log line, or the number of lines if there is none. A
  // missing line thus counts as later than every real one.
  const auto at = [](std::string_view line) {
    return std::find(lines().begin(), lines().end(), line) - lines().begin();
  };
  EXPECT_LT(at("InitializePush"), at("RemoteConfig configured and ready!"));
  // Needed beside the check above: if the ready line were missing, its index would be the line
  // count and the first comparison would still pass.
  EXPECT_LT(at("RemoteConfig configured and ready!"), static_cast<long>(lines().size()));
  std::vector<nlohmann::json> events;
  // The journal holds one JSON object to a line. A line that doesn't parse throws and fails the
  // test.
  std::ifstream journal(EventJournal::Path());
  for (std::string line; std::getline(journal, line);)
    events.push_back(nlohmann::json::parse(line));
  // The list of pairs becomes a JSON object, and the count compares whole objects, so an event
  // with an extra field would not match.
  const nlohmann::json applied{{"service", "app"}, {"event", "start_ab_test"}};
  EXPECT_EQ(std::count(events.begin(), events.end(), applied), 1);
}

TEST_F(RemoteValuesTest, AModuleSwitchedOffRemotelyStaysOffFromTheNextLaunch) {
  // Atomic because the handler reads it on the server's thread while the test changes it on its
  // own.
  std::atomic<bool> off = true;
  server_.routes().Get("/config", [&off](const httplib::Request&, httplib::Response& res) {
    res.set_content(off ? R"({"HouseAdsModule": false})" : "{}", "application/json");
  });
  server_.Start();
  const std::string settings = std::string(kSettings) + R"(
Ombrix/OBAdsSettings:
  enabled: true
  adUnits: [{unitId: i1, adType: Interstitial}]
)";
  // The show callback for interstitials serves as the sign that the house ads module has started:
  // it is null when the module was left out.
  const auto house_ads_on = [] {
    return RAReviderirManager::Instance()->Callbacks()._ShowInter != nullptr;
  };
  // The launch that learns of the switch has started its modules already.
  Settle(settings, true);
  EXPECT_TRUE(house_ads_on());
  // The next one leaves the module out; one more after the switch is gone takes it back.
  off = false;
  // The server already answers {} here, yet the module stays off, because the false learned by the
  // launch before decides this one. What this launch learns shows in the third.
  Settle(settings, true);
  EXPECT_FALSE(house_ads_on());
  EXPECT_TRUE(Logged("[OB HouseAdsModule] Module disabled by Config !"));
  EXPECT_TRUE(RAReviderirManager::Instance()->IsInitialized()) << "the ad manager does not wait";
  Settle(settings, true);
  EXPECT_TRUE(house_ads_on());
}

TEST_F(RemoteValuesTest, ValuesOfTheWrongTypeKeepTheirDefaults) {
  server_.routes().Get("/config", [](const httplib::Request&, httplib::Response& res) {
    // There is no conversion between types: the text "yes" and the number 1 don't count as true,
    // null doesn't count as false, and the unknown nested key does no harm.
    res.set_content(R"({"ShowSpeedRV": "yes", "HideInterUpdate": 1, "ShowFirstInter": null,
                        "user_cohort": false, "other": {"a": [1]}})",
                    "application/json");
  });
  server_.Start();
  Settle();
  EXPECT_FALSE(config().UseSpeed);
  EXPECT_FALSE(InterBehaviour::Instance->HideInterUpdate);
  EXPECT_TRUE(config().ShowFirstInter);
  // The fetch itself succeeded, so the cohort keeps its local default and doesn't become
  // non_participant_error. For the same reason ShowAppOpen ends up true below.
  EXPECT_EQ(config().user_cohort, "non_participant_local");
  EXPECT_TRUE(config().ShowAppOpen);
}

TEST_F(RemoteValuesTest, AFailedFetchSettlesOnceWithTheDefaultsAndNoAppOpenAd) {
  // The brackets balance, so it is the depth of 100,000 levels that this body tries out, not
  // broken syntax.
  const std::string nested = std::string(100000, '[') + std::string(100000, ']');
  // Well-formed JSON of a little over 300 KiB that would turn the speed-up on if it were accepted,
  // so UseSpeed staying false shows that the answer was refused as a whole.
  const std::string huge =
      R"({"ShowSpeedRV": true, "pad": ")" + std::string(300 * 1024, 'x') + "\"}";
  // The body is sent with status 200 alone. Of the statuses here, 429 has a cohort name of its
  // own, and the other failures share one.
  struct Case {
    const char* name;
    int status;
    const char* body;
    bool hang;
    const char* cohort;
  } cases[] = {
      {"throttled", 429, "{}", false, "non_participant_throttled"},
      {"server error", 500, "{}", false, "non_participant_error"},
      {"not found", 404, "", false, "non_participant_error"},
      {"malformed", 200, R"({"ShowSpeedRV": tru)", false, "non_participant_error"},
      {"not an object", 200, R"([true, false])", false, "non_participant_error"},
      {"nests deeply", 200, nested.c_str(), false, "non_participant_error"},
      {"past its size limit", 200, huge.c_str(), false, "non_participant_error"},
      {"hangs", 200, "{}", true, "non_participant_error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared inside the loop so that a server left hanging by one case can't affect another.
    testing::Loopback server;
    server.routes().Get("/config", [&](const httplib::Request&, httplib::Response& res) {
      if (c.hang) server.Hang();
      res.status = c.status;
      // Error statuses carry a valid body that would turn both flags on. The defaults expected
      // below show that such a body is not applied.
      res.set_content(R"({"ShowSpeedRV": true, "HideInterUpdate": true})", "application/json");
      if (c.status == 200) res.set_content(c.body, "application/json");
    });
    server.Start();
    settled_ = 0;
    std::string settings = kSettings;
    // 8 is the length of "{server}". The base address takes its place and /config follows it.
    settings.replace(settings.find("{server}"), 8, server.Url(""));
    const auto start = std::chrono::steady_clock::now();
    // Reset for each case, so that the hanging case is judged by its own frames alone.
    longest_frame_ = 0;
    MakeGameWith(settings);
    ExampleRemoteConfigABtests::OnRemoteConfigsUpdatedEvent += [this] { ++settled_; };
    LoadScene(kServices);
    ASSERT_TRUE(RunUntil([&] { return settled_ > 0; }));
    Run(0.5f);
    EXPECT_EQ(settled_, 1);
    EXPECT_EQ(config().user_cohort, c.cohort);
    EXPECT_FALSE(config().UseSpeed);
    EXPECT_FALSE(InterBehaviour::Instance->HideInterUpdate);
    EXPECT_TRUE(config().ShowFirstInter);
    // This is where a failure differs from an answer without usable values: the wrong-type test,
    // whose fetch succeeds, ends with true here.
    EXPECT_FALSE(config().ShowAppOpen);
    EXPECT_FALSE(AppOpenAllowed());
    // A server that never answers is given up on at the time limit, and holds up no frame.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 3);
    if (c.hang) {
      EXPECT_LT(longest_frame_, 0.25);  // a frame that waited would take the 0.5 s limit
    }
    // Ends the game while this case's server still exists, as the server is destroyed when the
    // loop body closes.
    game_.reset();
  }
}

TEST_F(RemoteValuesTest, WithoutAnAddressNoRequestIsMadeAndTheFetchFailsAtOnce) {
  server_.routes().Get("/config", [this](const httplib::Request&, httplib::Response& res) {
    ++requests_;
    res.set_content("{}", "application/json");
  });
  server_.Start();
  MakeGame();  // the shipped settings
  ExampleRemoteConfigABtests::OnRemoteConfigsUpdatedEvent += [this] { ++settled_; };
  LoadScene(kServices);
  // A fixed short run takes the place of waiting for the event: the failure has to arrive within
  // 0.2 s, with no time limit to sit out.
  Run(0.2f);
  EXPECT_EQ(settled_, 1);
  EXPECT_EQ(config().user_cohort, "non_participant_error");
  EXPECT_EQ(requests_, 0);
}

}  // namespace
}  // namespace sw
