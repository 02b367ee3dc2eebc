// The promotion of the studio's other games against a real server on the loopback: a good feed
// and its picture, the panel's timing and buttons, and feeds and pictures that must show nothing.

#include "services/cross_promotion.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/button.h"
#include "network_fixture.h"
#include "services/store_pages.h"

namespace sw {
namespace {

constexpr const char* kScene = R"(
objects:
  - prefab: shared/cross_promotion
)";

// The server's address stands as a placeholder because it differs from run to run. The half-second
// limits let a hanging request run out within a short wait. The store address ends in a slash here
// and has none in the icon's test, yet both expect exactly one slash before "store" in the link.
constexpr const char* kSettings = R"(
Network: {timeout_seconds: 0.5, connect_timeout_seconds: 0.5, max_picture_side: 1024}
CrossPromotion:
  feed_url: "{server}/cp/CPSample.xml"
  store_address: "https://store.test/"
  package_id: com.sunny.ward
)";

// A feed that lists this game (in capitals), one game of its own and another one.
std::string Feed(const std::string& server, const std::string& own_value = "TRUE",
                 const std::string& picture = "/pets.png") {
  // A picture that starts with "/" gets the server's address put before it, and any other text
  // goes in as it is, so "/pets.png" becomes a full address while "javascript:alert(1)" reaches
  // the game unchanged. The other game's id holds "&amp;", which XML reads as a plain "&".
  return R"(<?xml version="1.0"?>
<Promo>
  <Games>
    <Group>
      <Bundles>
        <App id="com.other.app" value="false"/>
        <App id="com.sunny.ward" value=")" +
         own_value + R"("/>
      </Bundles>
    </Group>
    <Links>
      <Data id="com.sunny.ward"><Image value=")" +
         server + R"(/self.png"/></Data>
      <Data id="com.studio.pets &amp; vets"><Image value=")" +
         (picture.starts_with("/") ? server + picture : picture) + R"("/></Data>
    </Links>
  </Games>
</Promo>)";
}

// A well-formed feed of `depth` elements, each inside the one before.
std::string Nested(int depth) {
  // Nested(2) gives "<a><a></a></a>". Each level costs 7 bytes, so 30000 levels make 210,000
  // bytes, fewer than the 307,200 bytes of padding in the size case.
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<a>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  return text;
}

class CrossPromotionTest : public testing::NetworkGameTest {
 protected:
  // The opener is static and outlives the fixture, so the lambda that holds "this" must be taken
  // out again in the destructor. It records each address instead of opening it, and returns true
  // as if the page had opened.
  CrossPromotionTest() {
    std::ifstream in(assets_ + "/art/shared/ui/button_close.png", std::ios::binary);
    png_ = std::string(std::istreambuf_iterator<char>(in), {});
    StorePages::opener = [this](const std::string& address) {
      opened_.push_back(address);
      return true;
    };
  }
  // Without this reset the next test could call a lambda whose fixture is gone.
  ~CrossPromotionTest() override { StorePages::opener = nullptr; }

  /// Serves the feed (with "{server}" standing for the server's address) and the pictures.
  void Serve(testing::Loopback& loopback, std::string feed, std::string picture,
             std::atomic<int>* picture_requests = nullptr) {
    // The handlers keep their own copies of the feed and picture but refer to the loopback and the
    // fixture, so both must outlive the serving.
    httplib::Server& server = loopback.routes();
    // The feed answers only a POST of an empty form.
    server.Post(
        "/cp/CPSample.xml", [&loopback, feed](const httplib::Request& req, httplib::Response& res) {
          EXPECT_TRUE(req.body.empty());
          std::string text = feed;
          // The address is filled in when the feed is asked for, so Serve can be called before
          // Start. 8 is the length of "{server}", and the loop goes on because an ordinary feed
          // holds the placeholder twice, once for each picture.
          for (auto at = text.find("{server}"); at != std::string::npos; at = text.find("{server}"))
            text.replace(at, 8, loopback.Url(""));
          res.set_content(text, "application/xml");
        });
    server.Get("/pets.png",
               [picture, picture_requests](const httplib::Request&, httplib::Response& res) {
                 // A null counter means the test does not care how often the picture is fetched.
                 // The counters are atomic because handlers run on the server's threads while the
                 // test reads them on its own.
                 if (picture_requests) ++*picture_requests;
                 res.set_content(picture, "image/png");
               });
    // The game's own picture is a good one, so a wrong pick would load without trouble; the count
    // is what gives it away.
    server.Get("/self.png", [this](const httplib::Request&, httplib::Response& res) {
      ++self_requests_;
      res.set_content(png_, "image/png");
    });
  }
  // The instance is dereferenced unchecked, so a scene with the promotion prefab must be loaded
  // first.
  CrossPromotion& promotion() { return *CrossPromotion::_instance; }
  Object& panel() { return *promotion().PromotionObj; }

  std::string png_;
  std::vector<std::string> opened_;
  std::atomic<int> self_requests_{0};
};

TEST_F(CrossPromotionTest, AGoodFeedShowsAnotherGameTwoSecondsAfterItIsAskedFor) {
  std::atomic<int> pictures{0};
  Serve(server_, Feed("{server}"), png_, &pictures);
  server_.Start();
  MakeGameWith(kSettings);
  LoadScene(kScene);
  // The flag goes up once the feed is accepted, before the picture has come. Asking for the panel
  // in that gap must be refused, and the 2.5 s that follow outlast the panel's 2 s delay to show
  // that the refusal left nothing pending.
  ASSERT_TRUE(RunUntil([&] { return promotion().ISCROSSPROMO; }));
  EXPECT_FALSE(promotion().ShowPanel()) << "no picture yet";
  Run(2.5f);
  EXPECT_FALSE(panel().active_self());

  ASSERT_TRUE(RunUntil([&] { return promotion().IsPanelLoaded(); }));
  const Sprite& picture = promotion().imgSprite->sprite;
  ASSERT_NE(picture, nullptr);
  EXPECT_GT(picture->size_px.x, 0);
  // The id "com.studio.pets & vets" must be escaped for the address: each space becomes %20 and
  // the ampersand %26.
  EXPECT_EQ(promotion().link(),
            "https://store.test/store/apps/details?id=com.studio.pets%20%26%20vets");
  EXPECT_TRUE(promotion().ShowPanel());
  // 1.9 s and then 0.2 s more bracket the 2 s delay: still closed at 1.9 s, open at 2.1 s.
  Run(1.9f);
  EXPECT_FALSE(panel().active_self());
  EXPECT_FALSE(promotion().IsPanelShowing());
  Run(0.2f);
  EXPECT_TRUE(panel().active_self());
  EXPECT_TRUE(promotion().IsPanelShowing());

  // The install button opens the store page, closes the panel and picks again at once.
  engine()
      .Find("CrossPromotionLayer/PromotionPanel/Frame/InstallButton")
      ->Get<Button>()
      ->on_click.Invoke();
  EXPECT_EQ(opened_, std::vector<std::string>{promotion().link()});
  EXPECT_FALSE(panel().active_self());
  EXPECT_FALSE(promotion().IsPanelShowing());
  EXPECT_FALSE(promotion().IsPanelLoaded());
  ASSERT_TRUE(RunUntil([&] { return promotion().IsPanelLoaded(); }));
  // The second pick can only be the same game, as the feed has no other candidate, and its picture
  // is fetched again: one request for each pick.
  EXPECT_EQ(pictures, 2);
  EXPECT_EQ(self_requests_, 0) << "the game never promotes itself";
}

TEST_F(CrossPromotionTest, BrokenOrHostileFeedsAndPicturesShowNothing) {
  std::string huge = png_;
  // In a PNG, 8 bytes of signature and 8 of chunk length and type come before the width and
  // height, hence offset 16 and 8 bytes. The string needs its explicit length because it contains
  // zero bytes. Both sides are far past the 1024 of max_picture_side.
  huge.replace(16, 8, std::string("\x00\x00\xea\x60\x00\x00\xea\x60", 8));  // 60000 x 60000
  struct Case {
    const char* name;
    std::string feed;  // "{server}" is the server's address
    std::string picture;
    // The expected flag. It is true where the feed itself is good and only the picture or the
    // choice of game fails, and false where the feed is refused or switches the promotion off.
    bool promotion_on;
  } cases[] = {
      {"feed is not XML", "<Promo><Games><Bundles>", png_, false},
      {"value is neither true nor false", Feed("{server}", "yes"), png_, false},
      {"own value is false", Feed("{server}", "false"), png_, false},
      {"picture address is a script", Feed("{server}", "true", "javascript:alert(1)"), png_, true},
      {"picture address is a file", Feed("{server}", "true", "file:///etc/passwd"), png_, true},
      {"picture is not a picture", Feed("{server}"), "<html>hello</html>", true},
      {"picture declares a huge size", Feed("{server}"), huge, true},
      {"picture is cut short", Feed("{server}"), png_.substr(0, 20), true},
      {"feed is past its size limit",
       Feed("{server}") + "<!--" + std::string(300 * 1024, 'x') + "-->", png_, false},
      {"feed nests deeply", Nested(30000), png_, false},
      {"links hold only this game",
       R"(<r><s><Bundles><a id="com.sunny.ward" value="true"/></Bundles>)"
       R"(<Links><Data id="com.sunny.ward"><Image value="{server}/self.png"/></Data></Links>)"
       R"(</s></r>)",
       png_, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::Loopback server;
    Serve(server, c.feed, c.picture);
    server.Start();
    std::string settings = kSettings;
    settings.replace(settings.find("{server}"), 8, server.Url(""));
    MakeGameWith(settings);
    LoadScene(kScene);
    // A condition that never holds makes RunUntil use up its whole limit, which gives the feed and
    // the picture time to arrive before the checks.
    RunUntil([] { return false; }, 0.4);
    EXPECT_EQ(promotion().ISCROSSPROMO, c.promotion_on);
    EXPECT_FALSE(promotion().IsPanelLoaded());
    EXPECT_FALSE(promotion().ShowPanel());
    Run(2.5f);
    EXPECT_FALSE(panel().active_self());
    EXPECT_EQ(self_requests_, 0);
    // The game goes first, while this round's server still exists; the server ends with the loop
    // body.
    game_.reset();
  }
}

TEST_F(CrossPromotionTest, AMissingOrHangingFeedOrPictureShowsNothing) {
  struct Case {
    const char* name;
    bool feed_answers;
    int picture_status;
    bool picture_hangs;
  } cases[] = {
      {"feed missing", false, 200, false},
      {"picture missing", true, 404, false},
      {"picture hangs", true, 200, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::Loopback server;
    // With no route for the feed, the server answers the request with 404.
    if (c.feed_answers) {
      server.routes().Post("/cp/CPSample.xml",
                           [&](const httplib::Request&, httplib::Response& res) {
                             res.set_content(Feed(server.Url("")), "application/xml");
                           });
    }
    server.routes().Get("/pets.png", [&](const httplib::Request&, httplib::Response& res) {
      // The hang comes before the response is filled in, so no picture is ready while it lasts.
      if (c.picture_hangs) server.Hang();
      res.status = c.picture_status;
      res.set_content(png_, "image/png");
    });
    server.Start();
    std::string settings = kSettings;
    settings.replace(settings.find("{server}"), 8, server.Url(""));
    // Cleared for each case, so a slow frame in one is not blamed on the next.
    longest_frame_ = 0;
    MakeGameWith(settings);
    LoadScene(kScene);
    // 0.9 s is longer than the 0.5 s limit, so the hanging request has run out by the time of the
    // checks.
    RunUntil([] { return false; }, 0.9);
    EXPECT_EQ(promotion().ISCROSSPROMO, c.feed_answers);
    EXPECT_FALSE(promotion().IsPanelLoaded());
    EXPECT_FALSE(promotion().ShowPanel());
    EXPECT_LT(longest_frame_, 0.25);  // a frame that waited would take the 0.5 s limit
    game_.reset();
  }
}

TEST_F(CrossPromotionTest, TheIconPulsesEverySixSecondsAndOpensTheSisterGame) {
  MakeGameWith(R"(
CrossPromotion: {store_address: "https://store.test", sister_package_id: com.studio.pets}
)");
  LoadScene(R"(
objects:
  - name: Menu
    components: [Canvas: {}]
    children:
      - prefab: shared/promo_icon
)");
  Object& icon = *engine().Find("Menu/PromoIcon");
  Run(5.9f);
  EXPECT_FLOAT_EQ(icon.local_scale.x, 1);
  Run(0.25f);  // at the top of the first swell
  EXPECT_GT(icon.local_scale.x, 1.05f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(icon.local_scale.x, 1);
  engine().time().scale = 0;  // the pulse runs on real time
  // 5.9 + 0.25 + 0.5 + 5.5 gives 12.15 s, the top of the second swell, as 6.15 s was of the first.
  // With the time scale at 0, a pulse on game time would have stood still at 6.65 s.
  Run(5.5f);
  EXPECT_GT(icon.local_scale.x, 1.05f);
  icon.Get<Button>()->on_click.Invoke();
  EXPECT_EQ(opened_,
            std::vector<std::string>{"https://store.test/store/apps/details?id=com.studio.pets"});
}

}  // namespace
}  // namespace sw
