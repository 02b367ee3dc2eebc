// The no-connection panel against a real server on the loopback: checks while online, the panel
// and the frozen game when a check fails, the retry button, and no check without an address.

#include "services/offline_panel.h"

#include <atomic>

#include "engine/button.h"
#include "network_fixture.h"

namespace sw {
namespace {

constexpr const char* kScene = R"(
objects:
  - prefab: shared/offline_panel
)";

constexpr const char* kSettings = R"(
Network: {timeout_seconds: 0.5, connect_timeout_seconds: 0.5}
Connectivity: {probe_url: "{server}/"}
)";

class OfflinePanelTest : public testing::NetworkGameTest {
 protected:
  void Start(const std::string& settings = kSettings) {
    server_.routes().Get("/", [this](const httplib::Request&, httplib::Response& res) {
      ++probes_;
      res.status = status_;
      res.set_content("hello", "text/html");
    });
    server_.Start();
    MakeGameWith(settings);
    LoadScene(kScene);
  }
  /// Plays `seconds` of game time, leaving the server time to answer; stops early when the
  /// game stands still.
  void Play(float seconds) {
    const float until = engine().time().time + seconds;
    RunUntil([&] { return engine().time().time >= until || time_scale() == 0; }, 30);
  }
  /// Waits until no check is under way.
  void Settle() {
    ASSERT_TRUE(RunUntil([] { return !PanelAppOffline::Instance->checking(); }));
  }
  Object& panel() { return *PanelAppOffline::Instance->Panel; }
  float time_scale() { return engine().time().scale; }
  void PressRetry() {
    engine().Find("OfflineLayer/OfflinePanel/Popup/RetryButton")->Get<Button>()->on_click.Invoke();
  }

  std::atomic<int> probes_{0};
  std::atomic<int> status_{200};
};

TEST_F(OfflinePanelTest, OnlineTheGameChecksAfterTwoSecondsAndThenEveryInterval) {
  Start();
  Play(1.9f);
  EXPECT_EQ(probes_, 0);
  Play(0.2f);
  Settle();
  EXPECT_EQ(probes_, 1);
  EXPECT_TRUE(Logged("Connection On"));
  Play(9.8f);  // TimeCount is 10 in the prefab: the next check is due a little after 12 s
  EXPECT_EQ(probes_, 1);
  Play(0.5f);
  Settle();
  EXPECT_EQ(probes_, 2);
  EXPECT_FALSE(panel().active_self());
  EXPECT_EQ(time_scale(), 1);

  // The connection goes away: the next check shows the panel and the game stands still.
  status_ = 503;
  Play(10.5f);
  Settle();
  EXPECT_EQ(probes_, 3);
  EXPECT_TRUE(panel().active_self());
  EXPECT_EQ(time_scale(), 0);
  EXPECT_TRUE(Logged("Connection Off"));
}

TEST_F(OfflinePanelTest, OfflineThePanelBlocksUntilARetryFindsTheNetwork) {
  status_ = 500;
  Start();
  Play(2.1f);
  Settle();
  EXPECT_TRUE(panel().active_self());
  EXPECT_EQ(time_scale(), 0);
  // No more checks by themselves, however long the panel stays.
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(probes_, 1);

  PressRetry();
  Settle();
  EXPECT_EQ(probes_, 2);
  EXPECT_TRUE(panel().active_self()) << "still offline";
  EXPECT_EQ(time_scale(), 0);

  status_ = 200;
  PressRetry();
  Settle();
  EXPECT_FALSE(panel().active_self());
  EXPECT_EQ(time_scale(), 1);
  // Online again, the checks go on at their interval.
  Play(10.5f);
  Settle();
  EXPECT_EQ(probes_, 4);
}

TEST_F(OfflinePanelTest, AnUnreachableOrSilentServerCountsAsOffline) {
  server_.routes().Get("/hang",
                       [this](const httplib::Request&, httplib::Response&) { server_.Hang(); });
  server_.Start();
  for (const char* probe : {"http://127.0.0.1:1/", "{server}/hang"}) {
    SCOPED_TRACE(probe);
    std::string settings = kSettings;
    settings.replace(settings.find("{server}/"), 9, probe);
    MakeGameWith(settings);
    LoadScene(kScene);
    longest_frame_ = 0;
    Play(2.1f);
    Settle();
    EXPECT_TRUE(panel().active_self());
    EXPECT_EQ(time_scale(), 0);
    EXPECT_LT(longest_frame_, 0.25);  // a frame that waited would take the 0.5 s limit
  }
}

TEST_F(OfflinePanelTest, WithoutAProbeAddressNothingIsChecked) {
  Start("Network: {timeout_seconds: 0.5}\n");
  Play(15);
  EXPECT_EQ(probes_, 0);
  EXPECT_FALSE(panel().active_self());
  EXPECT_EQ(time_scale(), 1);
}

TEST_F(OfflinePanelTest, ASecondPanelInALaterSceneGoesAndTheFirstKeepsItsState) {
  status_ = 500;
  Start();
  Play(2.1f);
  Settle();
  LoadScene(kScene, "Later");
  RunUntil([] { return false; }, 0.1);  // the game stands still, frames go on
  EXPECT_EQ(engine().FindObjectsOfType<PanelAppOffline>().size(), 1u);
  EXPECT_TRUE(panel().active_self());
  EXPECT_EQ(probes_, 1);
}

}  // namespace
}  // namespace sw
