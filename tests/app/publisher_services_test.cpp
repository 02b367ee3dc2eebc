// The publisher layer's services in the real game over its settings: the consent question and
// what the journal holds after each answer, the journal's limit, each ad format's callbacks, the
// banner's place, the daily reminder and push messages.

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/button.h"
#include "engine/collider.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/text.h"
#include "engine/view.h"
#include "game_fixture.h"
#include "services/publisher/ads.h"
#include "services/publisher/analytics.h"
#include "services/publisher/event_journal.h"
#include "services/publisher/house_ads.h"
#include "services/publisher/module.h"
#include "services/publisher/readiness.h"
#include "services/publisher/reminders.h"
#include "services/publisher/settings.h"
#include "services/store_pages.h"

namespace sw {
namespace {

// Runs a whole Game in each test over a settings text written to the fixture's folder, so that a
// service is followed from its settings to what it leaves behind. A test calls StartWith, in many
// cases answers the consent dialog, then calls the services' static entry points and looks at the
// journal file, the scene's objects, the preferences or the log. Starting twice in one test plays
// a later launch, because both games share one profile folder. The house-ad tests have the start,
// the answer and the loading of the ad units done in SetUp.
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
Ombrix/OBAttributionSettings:
  enabled: true
  appToken: s3cret-app
  nbLV1: 1
  nbLV1Token: lv1
  interstitialViewToken: seen-inter
  rewardedViewToken: seen-rewarded
  nbRV1: 1
  nbRV1Token: rewarded-1
Ombrix/OBNotificationSettings: {enabled: true}
Ombrix/OBPushSettings: {enabled: true}
Links: {privacy_page: "https://example.com/privacy"}
)";

// The journal holds one JSON value per line. A file that can't be opened gives an empty list, so
// "empty" covers both no file and no lines. A half-written or blank line makes parse throw, which
// fails the calling test.
std::vector<nlohmann::json> ReadJournal(const std::string& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Makes no game by itself: a test must call StartWith before the other helpers, since they reach
// into the running engine. That leaves each test free to choose its settings and to start more
// than once.
class PublisherServicesTest : public testing::GameTest {
 protected:
  /// A game over `settings`, in the services' start-up scene, past the first frames.
  void StartWith(const std::string& settings) {
    const auto file = folder_ / "settings.yaml";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game reads it.
    std::ofstream(file) << settings;
    GameOptions options;
    options.assets = assets_;
    // The same folder at each start within a test: a consent answer stored by the first game is
    // found by the second.
    options.profile = (folder_ / "profile").string();
    options.settings = file.string();
    // The new game is built before the assignment destroys the old one. Whatever the new one
    // should find in the profile must therefore be written out beforehand, which is why tests
    // flush the preferences before a second StartWith.
    game_ = std::make_unique<Game>(options, textures_, audio_, text_);
    LoadScene(kServicesScene);
    Run(0.1f);
  }

  /// A tap on an object as the player makes it, through the pointer.
  void Tap(const std::string& path) {
    Object* target = engine().Find(path);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(target, nullptr) << path;
    View& view = engine().view();
    // Objects are placed in world space while the pointer works in window coordinates, hence the
    // two conversions. The tap lands on the object's position, so that point has to be inside what
    // is to be pressed.
    const Vec2 at = view.ScreenToWindow(view.WorldToScreen(target->position()));
    engine().input().PointerDown(at);
    // Time passes between press and release, so the engine takes them in as separate steps.
    Run(1.f / 30);
    engine().input().PointerUp(at);
    Run(1.f / 30);
  }

  // `button` is the object's name under the popup: "YesButton", "NoButton" or "LaterButton". The
  // dialog is looked for first, so that a missing question is reported as such and not as a
  // missing button.
  void Answer(const std::string& button) {
    ASSERT_NE(engine().Find("ConsentDialog/Dialog"), nullptr) << "the dialog is not shown";
    Tap("ConsentDialog/Dialog/Popup/" + button);
  }

  // One level from start to end. The end is told twice, as a progression event for analytics and
  // through NewLevel for the attribution milestones; neither call stands in for the other.
  void PlayALevel() {
    DUReduvavod::NewProgressionEvent(LevelStatus::Start, "1", "", -1);
    DUReduvavod::NewProgressionEvent(LevelStatus::Complete, "1", "", -1);
    OBAttributionSettings::settings()->NewLevel();
  }

  std::vector<nlohmann::json> Journal() { return ReadJournal(EventJournal::Path()); }
};

TEST_F(PublisherServicesTest, AcceptedConsentJournalsALevelInEveryForm) {
  StartWith(kAllOn);
  Run(6.f);  // longer than any module's time limit: the question has none
  EXPECT_FALSE(OBGDPRManager::Instance()->IsInitialized()) << "the start-up must wait";
  Answer("YesButton");
  EXPECT_TRUE(OBGDPRManager::Instance()->IsInitialized());
  EXPECT_EQ(engine().Find("ConsentDialog"), nullptr);
  PlayALevel();
  const auto lines = Journal();
  // Three lines for each of the two progression calls and one for the milestone. An exact count
  // also shows that the modules wrote no start reports here.
  ASSERT_EQ(lines.size(), 7u);
  // The three forms of a level start, then of its end, then the first level milestone.
  EXPECT_EQ(lines[0],
            (nlohmann::json{
                {"service", "app"}, {"event", "Start"}, {"params", {{"level_name", "1;;-1"}}}}));
  // The empty second name is written differently in each form: kept between the semicolons in
  // "1;;-1", replaced by "ND" here, and left out by the publisher's form. There "1-1" is level "1"
  // followed by the score -1, just as level 100 gives "100-1".
  EXPECT_EQ(
      lines[1],
      (nlohmann::json{
          {"service", "game"}, {"type", "progression"}, {"status", 1}, {"parts", {"1", "ND"}}}));
  EXPECT_EQ(lines[2],
            (nlohmann::json{{"service", "publisher"}, {"event", "Start"}, {"value", "1-1"}}));
  EXPECT_EQ(lines[4]["status"], 2);
  // nbLV1 is 1, so the first completed level already meets it.
  EXPECT_EQ(lines[6], (nlohmann::json{{"service", "attribution"}, {"event", "lv1"}}));
  // Secrets stay out of the journal.
  std::stringstream text;
  text << std::ifstream(EventJournal::Path()).rdbuf();
  // Both the secret key and the app token in kAllOn contain this text, so one search covers the
  // two. It runs over the raw file, which catches them in a key as well as in a value.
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
    // The next StartWith reads the profile while this game is still alive, so the answer has to be
    // on disk now.
    engine().prefs().Flush();
    StartWith(kAllOn);
    EXPECT_EQ(engine().Find("ConsentDialog/Dialog") != nullptr, asks_again);
    // The next round needs a profile without an answer: the stored refusal of "NoButton" would
    // keep the dialog away and Answer would fail for "LaterButton".
    std::filesystem::remove_all(folder_ / "profile");
  }
}

TEST_F(PublisherServicesTest, ThePrivacyLinkOpensThePageOfTheSettings) {
  StartWith(kAllOn);
  std::vector<std::string> opened;
  // Takes the place of opening a page: it records the address and reports success. It refers to
  // the local `opened`, so it has to be taken out again before the test ends.
  StorePages::opener = [&opened](const std::string& address) {
    opened.push_back(address);
    return true;
  };
  // The player taps the words of the link, wherever the drawn text has put them.
  DrawList frame;
  // Drawing is what gives the words their places, which LinkAt then goes by. The draw list itself
  // isn't used.
  engine().view().Build(frame);
  Object& message = *engine().Find("ConsentDialog/Dialog/Popup/Message");
  const Text& text = *message.Get<Text>();
  View& view = engine().view();
  const Rect area = message.local_rect();
  std::optional<Vec2> link;
  // Probes the message's rectangle every 4 units, row by row. Both loops also test `link`, so the
  // search ends at the first point that hits the link.
  for (float y = area.min.y; y < area.max().y && !link; y += 4)
    for (float x = area.min.x; x < area.max().x && !link; x += 4) {
      // The grid is in the message's own coordinates, LinkAt takes world ones, and the pointer
      // needs window ones.
      const Vec3 world = message.TransformPoint({x, y, 0});
      if (text.LinkAt({world.x, world.y}) == "privacy_page")
        link = view.ScreenToWindow(view.WorldToScreen(world));
    }
  ASSERT_TRUE(link.has_value());
  engine().input().PointerDown(*link);
  Run(1.f / 30);
  engine().input().PointerUp(*link);
  Run(1.f / 30);
  StorePages::opener = {};
  // The link carries only the key "privacy_page"; the address comes from the Links section of
  // kAllOn. One entry means one tap opened one page.
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
  EXPECT_NE(engine().Find("ConsentDialog/Dialog"), nullptr) << "still to be answered";
}

// Uses the text of the settings file among the assets, so switching on a service there that needs
// consent or writes to the journal makes this test fail.
TEST_F(PublisherServicesTest, ShippedSettingsAskNothingAndSendNothing) {
  std::stringstream shipped;
  shipped << std::ifstream(Game::ShippedSettings(assets_)).rdbuf();
  StartWith(shipped.str());
  EXPECT_TRUE(OBGDPRManager::Instance()->IsInitialized());
  EXPECT_EQ(engine().Find("ConsentDialog"), nullptr);
  DUReduvavod::NewProgressionEvent(LevelStatus::Start, "1", "", -1);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(PublisherServicesTest, TheJournalKeepsToItsLimitAndDropsTheOldest) {
  StartWith(R"(
Ombrix/OBAnalyticsSettings: {publisherAnalytics: true, maxJournalKiB: 1}
)");
  Answer("YesButton");
  // In compact form a line such as {"event":"Start","service":"publisher","value":"100-1"} takes
  // about 55 bytes, so a hundred of them come to some five times the limit of 1 KiB.
  for (int level = 1; level <= 100; ++level)
    DUReduvavod::NewProgressionEvent(LevelStatus::Start, std::to_string(level), "", -1);
  EXPECT_LE(std::filesystem::file_size(EventJournal::Path()), 1024u);
  const auto lines = Journal();  // every line whole: each parses
  // Reaching the limit must not empty the journal: several recent lines have to remain, with the
  // newest last and level 1 gone.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines.back()["value"], "100-1");
  EXPECT_NE(lines.front()["value"], "1-1");
}

TEST_F(PublisherServicesTest, ModulesReportTheirStartOnceThePlayerHasAgreed) {
  StartWith(kAllOn);
  Answer("YesButton");
  EXPECT_TRUE(Journal().empty()) << "they started before the answer";
  // Stores the consent for the second start, in which the modules find it given from the beginning
  // and can report.
  engine().prefs().Flush();
  StartWith(kAllOn);
  std::set<std::string> started;
  // The modules' reports carry "fields", whereas the publisher's progression lines carry "value".
  for (const auto& line : Journal())
    if (line["service"] == "publisher" && line.contains("fields")) {
      EXPECT_FALSE(line["fields"]["version"].get<std::string>().empty());
      started.insert(line["event"]);
    }
  // Looks for these three without comparing the whole set, so further modules may report as well.
  EXPECT_TRUE(started.contains("InitialisationStart:RAReviderirManager"));
  EXPECT_TRUE(started.contains("InitialisationStart:HouseAdsModule"));
  EXPECT_TRUE(started.contains("InitialisationStart:AttributionModule"));
}

TEST_F(PublisherServicesTest, CompletedLevelsReportTheFirstMilestoneTheyMeet) {
  StartWith(R"(
Ombrix/OBAttributionSettings:
  enabled: true
  nbLV1: 1
  nbLV1Token: one
  nbLV2: 2
  nbLV2Token: two
  nbLV3: 2
  nbLV3Token: two-again
)");
  Answer("YesButton");
  // Level 1 sends "one". Level 2 meets both nbLV2 and nbLV3, but only the first of them is sent,
  // so "two-again" never appears. Levels 3 and 4 meet none.
  for (int i = 0; i < 4; ++i) OBAttributionSettings::settings()->NewLevel();
  std::vector<std::string> sent;
  for (const auto& line : Journal()) sent.push_back(line["event"]);
  EXPECT_EQ(sent, (std::vector<std::string>{"one", "two"}));
  // The count goes on after the last milestone and is kept in the preferences.
  EXPECT_EQ(engine().prefs().GetInt("CurrentLevel", 0), 4);
}

/// A module whose service never answers.
class SilentModule : public OBModuleTemplate<SilentModule, OBModuleCallbacks> {
 public:
  static constexpr const char* kFullName = "Ombrix.Test.SilentModule";
  std::string ModuleName() const override { return "SilentModule"; }

 protected:
  // Does nothing, so InitializationComplete isn't called from here and only the time limit can end
  // the start-up.
  void InitializeModule() override {}
};

TEST_F(PublisherServicesTest, AModuleThatNeverAnswersEndsFailedAfterItsTimeLimit) {
  StartWith("");
  SilentModule& module = *SilentModule::Instance();
  std::vector<bool> ended;
  // Subscribed before Initialize, so no result can be missed. The vector keeps the number of calls
  // as well as their values.
  module.Callbacks().OnInitialized += [&ended](bool success) { ended.push_back(success); };
  module.Initialize();
  // The two runs bracket the limit: still waiting at 4.9 s, ended by 5.3 s.
  Run(4.9f);
  EXPECT_FALSE(module.IsInitialized());
  Run(0.4f);
  // IsInitialized means that the start-up has ended, not that it succeeded; the failure shows only
  // in the callback's false.
  EXPECT_TRUE(module.IsInitialized());
  EXPECT_EQ(ended, std::vector<bool>{false});
  module.InitializationComplete(true);  // too late: only a warning
  EXPECT_EQ(ended, std::vector<bool>{false});
  // A second one on another object goes, and the first stays the module.
  Object& other = engine().Create("Another");
  other.Add<SilentModule>();
  Run(0.1f);
  EXPECT_EQ(engine().Find("Another"), nullptr);
  // Compares addresses: the instance must still be the first module, not a replacement of the same
  // type.
  EXPECT_EQ(SilentModule::Instance(), &module);
}

TEST_F(PublisherServicesTest, TheStoreAppOpensOnlyPackageIds) {
  StartWith("CrossPromotion: {package_id: com.example.ward}\n");
  std::vector<std::string> opened;
  StorePages::opener = [&opened](const std::string& address) {
    opened.push_back(address);
    return true;
  };
  AppstoreHandler& store = *AppstoreHandler::Instance();
  // Without an argument the package id comes from the CrossPromotion settings.
  EXPECT_TRUE(store.openAppInStore());
  EXPECT_TRUE(store.openAppInStore("com.other_game.v2"));
  // Refused are an empty id, empty parts ("com..ward", ".com", "com."), a part that starts with a
  // digit, and the characters '&', '/' and space. Digits and underscores inside a part are fine,
  // as in "com.other_game.v2". The id goes straight after "id=" in the address, where
  // "com.ward&x=1" would add a parameter of its own.
  for (const char* id :
       {"", "com..ward", ".com", "com.", "com.9ward", "com.ward&x=1", "com/ward", "com.ward id"})
    EXPECT_FALSE(store.openAppInStore(id)) << id;
  StorePages::opener = {};
  // Exactly two addresses, so none of the refused ids reached the opener.
  EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.example.ward",
                                              "market://details?id=com.other_game.v2"}));
}

// The calls an ad's display callback received, and the app-open closed events.
struct Calls {
  std::vector<bool> values;
  // The callback points back to this object, which must stay where it is for as long as an ad may
  // still call it.
  AdCallback callback() {
    return [this](bool value) { values.push_back(value); };
  }
};

class HouseAdsTest : public PublisherServicesTest {
 protected:
  void SetUp() override {
    StartWith(kAllOn);
    Answer("YesButton");
    Run(0.6f);  // the units load
  }
  // The tests take this object as the sign that a full-screen ad is up, whatever its format; null
  // means that none is.
  Object* Shown() { return engine().Find("HouseAd"); }
};

TEST_F(HouseAdsTest, InterstitialCallsBackWhenDisplayedAndNeverWhenNotReady) {
  Calls calls;
  ASSERT_TRUE(RAReviderir::IsInterstitialReady());
  RAReviderir::ShowInterstitial("default", calls.callback());
  EXPECT_EQ(calls.values, std::vector<bool>{true}) << "at once, as the ad opens";
  ASSERT_NE(Shown(), nullptr);
  // While it shows, a second request neither opens another nor calls back.
  EXPECT_FALSE(RAReviderir::IsInterstitialReady());
  // Reports to the same Calls as the first request, so a wrong second call would show up as a
  // second value.
  RAReviderir::ShowInterstitial("default", calls.callback());
  Run(0.6f);  // the close button comes after a moment
  Tap("HouseAd/Screen/Poster/CloseButton");
  Run(0.1f);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(calls.values, std::vector<bool>{true}) << "closing calls nothing more";
  // Just closed, the unit loads again: not ready, so nothing shows and nothing is called.
  EXPECT_FALSE(RAReviderir::IsInterstitialReady());
}

TEST_F(HouseAdsTest, RewardedCallsBackOnlyWhenTheRewardIsEarned) {
  Calls early;
  // The callback comes first here, while ShowInterstitial takes the placement first.
  RAReviderir::ShowRewarded(early.callback(), "default");
  ASSERT_NE(Shown(), nullptr);
  // Past the 0.5 s after which the ad can be closed, but short of the 2 s that earn the reward.
  Run(1.f);
  Tap("HouseAd/Screen/Poster/CloseButton");  // before the two seconds of the reward
  // Long enough for a reward timer to run out if it went on after closing.
  Run(3.f);
  EXPECT_TRUE(early.values.empty());

  Run(0.6f);
  Calls watched;
  ASSERT_TRUE(RAReviderir::IsRewardedReady());
  RAReviderir::ShowRewarded(watched.callback(), "default");
  // 1.5 s is short of the reward; the 0.7 s that follow bring it to 2.2 s, past the 2 s.
  Run(1.5f);
  EXPECT_TRUE(watched.values.empty()) << "not yet earned";
  Run(0.7f);
  EXPECT_EQ(watched.values, std::vector<bool>{true});
  Tap("HouseAd/Screen/Poster/CloseButton");
  Run(0.1f);
  EXPECT_EQ(watched.values, std::vector<bool>{true});
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(HouseAdsTest, AdsSeenAndRewardsEarnedReachAttribution) {
  // Empty callbacks: the reports to attribution don't depend on the caller listening.
  RAReviderir::ShowInterstitial("default", {});
  Run(0.6f);
  Tap("HouseAd/Screen/Poster/CloseButton");
  // The rewarded ad has a unit of its own, loaded since SetUp, so it needn't wait for the
  // interstitial's unit to load again.
  RAReviderir::ShowRewarded({}, "default");
  Run(2.5f);
  std::vector<std::string> events;
  for (const auto& line : Journal())
    if (line["service"] == "attribution") events.push_back(line["event"]);
  // The two view tokens come in the order of the ads, then "rewarded-1", because nbRV1 is 1 and
  // the first reward meets it.
  EXPECT_EQ(events, (std::vector<std::string>{"seen-inter", "seen-rewarded", "rewarded-1"}));
}

TEST_F(HouseAdsTest, AppOpenShowsOnlyWhenEveryConditionHolds) {
  RAReviderirManager& ads = *RAReviderirManager::Instance();
  int closed = 0;
  ads.Callbacks().OnAppOpenAdClosed([&closed](const OBAdInfo&) { ++closed; });
  // Only this test's conditions (the offline remote switches keep app-open ads off).
  ads._appOpenConditions.clear();
  bool allow = false;
  int asked = 0;
  // This condition always holds and counts how often it is asked, so any refusal comes from the
  // second one.
  ads.AddAppOpenCondition([&asked] { return ++asked > 0; });
  ads.AddAppOpenCondition([&allow] { return allow; });
  Calls refused;
  ads.ShowAppOpen(refused.callback(), "default");
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_TRUE(refused.values.empty());
  EXPECT_EQ(closed, 0);

  allow = true;
  Calls shown;
  ads.ShowAppOpen(shown.callback(), "default");
  EXPECT_EQ(shown.values, std::vector<bool>{true});
  Run(0.6f);
  Tap("HouseAd/Screen/Poster/CloseButton");
  // Counts closings of ads that were really shown; the refused attempt before it left the count at
  // 0.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(asked, 2) << "every condition is asked each time";
  // Coming back from the background asks again, under the same conditions.
  allow = false;
  // Lets the unit load again, so that it is the condition and not a loading unit that keeps the ad
  // away on the return.
  Run(0.6f);
  engine().SetPaused(true);
  engine().SetPaused(false);
  Run(0.1f);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(HouseAdsTest, BannerStaysUntilHiddenAndAcrossScenes) {
  RAReviderir::ShowBanner("default");
  RAReviderir::ShowBanner("default");  // only once
  Run(0.3f);
  // Two requests, one view.
  EXPECT_EQ(engine().FindObjectsOfType<HouseBannerView>().size(), 1u);
  LoadScene(kServicesScene, "Other");
  Run(0.3f);
  EXPECT_NE(engine().Find("HouseBanner/Strip"), nullptr);
  RAReviderir::HideBanner();
  Run(0.1f);
  EXPECT_EQ(engine().Find("HouseBanner"), nullptr);
}

// A scene with a button, a panel tapped to go on, and a tool where banners usually go.
constexpr const char* kCrowdedEdges = R"(
orientation: landscape
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: Ui
    components: [Canvas: {}]
    children:
      - name: BottomButton
        position: [0, -320]
        size: [200, 80]
        components: [Image: {}, Button: {}]
      - name: TopLeftPanel
        position: [-500, 320]
        size: [200, 80]
        components: [Image: {}, WellDone: {}]
  - name: Tool
    position: [0, 4.5, 0]
    components: [BoxCollider: {size: [2, 1]}]
)";

TEST_F(HouseAdsTest, BannerTakesTheFirstEdgeSpotClearOfToolsButtonsAndTappedPanels) {
  LoadScene(kCrowdedEdges, "Crowded");
  Run(0.1f);
  // Bottom centre and top centre are taken: the bottom left corner is next.
  const auto spot = ClearBannerSpot(engine(), {480, 75}, nullptr);
  ASSERT_TRUE(spot.has_value());
  // Positions count from the middle of the canvas with y upwards, so two negative values mean the
  // lower left.
  EXPECT_LT(spot->x, 0);
  EXPECT_LT(spot->y, 0);
  // Covering the remaining spots leaves the banner nowhere.
  for (const char* name : {"BottomButton", "TopLeftPanel"})
    engine().Find(std::string("Ui/") + name)->rect()->size_delta = {1280 * 2, 80};
  Run(0.1f);
  // The result is optional: with every candidate spot covered it is empty, and the caller has to
  // do without a banner.
  EXPECT_FALSE(ClearBannerSpot(engine(), {480, 75}, nullptr).has_value());
}

TEST_F(HouseAdsTest, BannerInTheLevelCoversNoToolTargetOrButton) {
  RAReviderir::ShowBanner("default");
  // One narrow window (4:3) and one wide (20:9), since the room left at the edges depends on the
  // shape.
  for (const Vec2 window : {Vec2{1024, 768}, Vec2{2400, 1080}}) {
    SCOPED_TRACE(window.x);
    engine().view().SetWindowSize(window);
    engine().LoadSceneNow("Asthma");
    Run(1.f);
    Object* strip = engine().Find("HouseBanner/Strip");
    if (!strip) continue;  // no clear spot: it stays out of sight
    View& view = engine().view();
    // The strip's position is relative to the canvas centre, which follows the camera, while
    // colliders are in world units. With a scale of 0.01, for example, a strip at x = -400 lies 4
    // units left of the camera.
    const Vec2 centre{view.camera_position().x + strip->local_position.x * view.canvas_scale(),
                      view.camera_position().y + strip->local_position.y * view.canvas_scale()};
    const Vec2 half = strip->rect_size() * (0.5f * view.canvas_scale());
    for (Collider* collider : engine().FindObjectsOfType<Collider>()) {
      const Rect r = collider->WorldShape().Bounds();
      // Two rectangles are apart when a gap separates them along at least one axis; touching edges
      // count as apart.
      const bool apart = r.max().x <= centre.x - half.x || r.min.x >= centre.x + half.x ||
                         r.max().y <= centre.y - half.y || r.min.y >= centre.y + half.y;
      EXPECT_TRUE(apart) << collider->object().name();
    }
    // Every button still takes its own press.
    for (Button* button : engine().FindObjectsOfType<Button>()) {
      const Vec2 at = view.ScreenToWindow(view.WorldToScreen(button->object().position()));
      const Object* reached = engine().input().PressTargetAt(at);
      // Finding nothing at the button's position is accepted too; only the banner or something
      // inside it taking the press is wrong here.
      EXPECT_FALSE(reached && reached->IsChildOf(*engine().Find("HouseBanner")))
          << button->object().name();
    }
  }
}

TEST_F(PublisherServicesTest, OnePendingReminderADayAfterTheLastPauseOrResume) {
  StartWith(kAllOn);
  std::set<std::string> titles;
  // Even rounds pause the game and odd ones resume it, and either must replace the pending
  // reminder instead of adding one. Forty rounds also give all four titles checked below the
  // occasion to turn up.
  for (int i = 0; i < 40; ++i) {
    engine().SetPaused(i % 2 == 0);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto pending = ReminderStore::Pending();
    ASSERT_EQ(pending.size(), 1u);
    // fire_at is in seconds since the epoch, and 86400 is 24 * 3600, one day. The 2 s allow for
    // the time between scheduling and this check.
    EXPECT_NEAR(static_cast<double>(pending[0].fire_at),
                std::chrono::duration_cast<std::chrono::seconds>(now).count() + 86400, 2);
    EXPECT_EQ(pending[0].repeat_seconds, 86400);
    EXPECT_EQ(pending[0].channel_id, "channel_id");
    titles.insert(pending[0].title);
  }
  // Sent on the one channel the game registers, however often it is registered.
  const auto channels = ReminderStore::Channels();
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0].id, "channel_id");
  EXPECT_EQ(channels[0].name, "Default Channel");
  EXPECT_EQ(channels[0].description, "Generic notifications");
  EXPECT_EQ(channels[0].importance, 4);
  EXPECT_EQ(titles, (std::set<std::string>{
                        "Hurry Up Doctor! \U0001F468", "Hurry Up Doctor! \U0001F469",
                        "It's Doctor Time! \u263A\U0001F3E5", "Surgery Time! \U0001F469\u263A"}));
}

TEST_F(PublisherServicesTest, ASecondReminderInALaterSceneRemovesOnlyItself) {
  StartWith(kAllOn);
  LoadScene(R"(
orientation: landscape
objects:
  - name: Late
    components: [LOcalNotification: {}]
)",
            "Later");
  Run(0.1f);
  EXPECT_EQ(engine().FindObjectsOfType<LOcalNotification>().size(), 1u);
  // Only the second component goes; the object that carried it stays in the scene.
  EXPECT_NE(engine().Find("Late"), nullptr);
  // The first component must still be at work after the scene change: the pause leaves one
  // reminder pending, not none and not two.
  engine().SetPaused(true);
  EXPECT_EQ(ReminderStore::Pending().size(), 1u);
}

// Static, because the sink below captures nothing and needs a place it can reach. The lines
// outlive a test, so whoever installs the sink clears them first.
std::vector<std::string>& LoggedLines() {
  static std::vector<std::string> lines;
  return lines;
}

TEST_F(PublisherServicesTest, PushTokensAndMessagesReachTheLogButTheTokenDoesNot) {
  StartWith(kAllOn);
  LoggedLines().clear();
  log::SetSink([](log::Level, std::string_view line) { LoggedLines().emplace_back(line); });
  PushMessaging& push = PushMessaging::service();
  // Raises the service's events directly, in place of a real delivery.
  push.TokenReceived.Raise("tok-12345");
  push.MessageReceived.Raise({.from = "the-ward", .data = {}});
  log::SetSink(nullptr);
  // Looks for a part of a line, so the checks don't depend on what else the line says.
  auto logged = [](std::string_view text) {
    return std::any_of(LoggedLines().begin(), LoggedLines().end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(logged("Received a new message from: the-ward"));
  EXPECT_TRUE(logged("registration token"));
  // That a token arrived is logged, but its value must appear in no line.
  EXPECT_FALSE(logged("tok-12345"));
}

}  // namespace
}  // namespace sw
