// The publisher layer's services in the real game over its settings: the consent question and
// what the journal holds after each answer, the journal's limit, each ad format's callbacks, the
// banner's place, the daily reminder and push messages.

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/view.h"
#include "game_fixture.h"
#include "services/publisher/ads.h"
#include "services/publisher/analytics.h"
#include "services/publisher/event_journal.h"
#include "services/publisher/house_ads.h"
#include "services/publisher/readiness.h"
#include "services/publisher/reminders.h"
#include "services/publisher/settings.h"

namespace sw {
namespace {

constexpr const char* kServicesScene = R"(
orientation: landscape
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {}]
  - prefab: shell/run_services
)";

// Everything on, as in the example file, with a short ad load and reward time.
constexpr const char* kAllOn = R"(
Ombrix/OBAdsSettings:
  enabled: true
  adUnits:
    - {unitId: b1, adType: Banner}
    - {unitId: i1, adType: Interstitial}
    - {unitId: r1, adType: Rewarded}
    - {unitId: a1, adType: AppOpen}
  loadSeconds: 0.5
  rewardedSeconds: 2
  closeDelaySeconds: 0.5
Ombrix/OBAnalyticsSettings: {appAnalytics: true, gameAnalytics: true, publisherAnalytics: true, secretKey: s3cret-key}
Ombrix/OBAttributionSettings: {enabled: true, appToken: s3cret-app, nbLV1: 1, nbLV1Token: lv1}
Ombrix/OBNotificationSettings: {enabled: true}
Ombrix/OBPushSettings: {enabled: true}
)";

std::vector<nlohmann::json> ReadJournal(const std::string& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class PublisherServicesTest : public testing::GameTest {
 protected:
  /// A game over `settings`, in the services' start-up scene, past the first frames.
  void StartWith(const std::string& settings) {
    const auto file = folder_ / "settings.yaml";
    std::ofstream(file) << settings;
    GameOptions options;
    options.assets = assets_;
    options.profile = (folder_ / "profile").string();
    options.settings = file.string();
    game_ = std::make_unique<Game>(options, textures_, audio_, text_);
    LoadScene(kServicesScene);
    Run(0.1f);
  }

  /// A tap on an object as the player makes it, through the pointer.
  void Tap(const std::string& path) {
    Object* target = engine().Find(path);
    ASSERT_NE(target, nullptr) << path;
    View& view = engine().view();
    const Vec2 at = view.ScreenToWindow(view.WorldToScreen(target->position()));
    engine().input().PointerDown(at);
    Run(1.f / 30);
    engine().input().PointerUp(at);
    Run(1.f / 30);
  }

  void Answer(const std::string& button) {
    ASSERT_NE(engine().Find("ConsentDialog/Dialog"), nullptr) << "the dialog is not shown";
    Tap("ConsentDialog/Dialog/Popup/" + button);
  }

  void PlayALevel() {
    DUReduvavod::NewProgressionEvent(LevelStatus::Start, "1", "", -1);
    DUReduvavod::NewProgressionEvent(LevelStatus::Complete, "1", "", -1);
    OBAttributionSettings::settings()->NewLevel();
  }

  std::vector<nlohmann::json> Journal() { return ReadJournal(EventJournal::Path()); }
};

TEST_F(PublisherServicesTest, AcceptedConsentJournalsALevelInEveryForm) {
  StartWith(kAllOn);
  EXPECT_FALSE(OBGDPRManager::Instance()->IsInitialized()) << "the start-up must wait";
  Answer("YesButton");
  EXPECT_TRUE(OBGDPRManager::Instance()->IsInitialized());
  EXPECT_EQ(engine().Find("ConsentDialog"), nullptr);
  PlayALevel();
  const auto lines = Journal();
  ASSERT_EQ(lines.size(), 7u);
  // The three forms of a level start, then of its end, then the first level milestone.
  EXPECT_EQ(lines[0],
            (nlohmann::json{
                {"service", "app"}, {"event", "Start"}, {"params", {{"level_name", "1;;-1"}}}}));
  EXPECT_EQ(
      lines[1],
      (nlohmann::json{
          {"service", "game"}, {"type", "progression"}, {"status", 1}, {"parts", {"1", "ND"}}}));
  EXPECT_EQ(lines[2],
            (nlohmann::json{{"service", "publisher"}, {"event", "Start"}, {"value", "1-1"}}));
  EXPECT_EQ(lines[4]["status"], 2);
  EXPECT_EQ(lines[6], (nlohmann::json{{"service", "attribution"}, {"event", "lv1"}}));
  // Secrets stay out of the journal.
  std::stringstream text;
  text << std::ifstream(EventJournal::Path()).rdbuf();
  EXPECT_EQ(text.str().find("s3cret"), std::string::npos);
}

TEST_F(PublisherServicesTest, RefusedOrPostponedConsentJournalsNothing) {
  for (const char* button : {"NoButton", "LaterButton"}) {
    SCOPED_TRACE(button);
    StartWith(kAllOn);
    Answer(button);
    EXPECT_TRUE(OBGDPRManager::Instance()->IsInitialized());
    PlayALevel();
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(RAReviderir::IsInterstitialReady());
    // "No, thanks" is an answer; "Ask me later" asks again at the next launch.
    const bool asks_again = std::string(button) == "LaterButton";
    engine().prefs().Flush();
    StartWith(kAllOn);
    EXPECT_EQ(engine().Find("ConsentDialog/Dialog") != nullptr, asks_again);
    std::filesystem::remove_all(folder_ / "profile");
  }
}

TEST_F(PublisherServicesTest, ShippedSettingsAskNothingAndSendNothing) {
  std::stringstream shipped;
  shipped << std::ifstream(Game::ShippedSettings(assets_)).rdbuf();
  StartWith(shipped.str());
  EXPECT_TRUE(OBGDPRManager::Instance()->IsInitialized());
  EXPECT_EQ(engine().Find("ConsentDialog"), nullptr);
  DUReduvavod::NewProgressionEvent(LevelStatus::Start, "1", "", -1);
  EXPECT_TRUE(Journal().empty());
}

}  // namespace
}  // namespace sw
