// Objects pinned to the view's edges stay there when the window changes shape.

#include "shell/screen_fit.h"

#include "engine/view.h"
#include "game_fixture.h"

namespace sw {
namespace {

constexpr const char* kPinned = R"(
orientation: landscape
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {}]
  - name: RightBottom
    components: [MySetAnchor: {_MyAnchorPoint: RightBottom}]
  - name: TopLeft
    components: [MySetAnchor: {_MyAnchorPoint: TopLeft}]
)";

class ScreenFitTest : public testing::GameTest {};

TEST_F(ScreenFitTest, PinnedObjectsFollowAResizedWindow) {
  MakeGame();
  LoadScene(kPinned);
  Run(0.1f);
  struct Case {
    Vec2 window;
    float half_width;  // of the view, in world units: 5 up and down
  };
  for (const Case& c : {Case{{1280, 720}, 5 * 16.f / 9}, Case{{1024, 768}, 5 * 4.f / 3},
                        Case{{2400, 1080}, 5 * 20.f / 9}}) {
    engine().view().SetWindowSize(c.window);
    Run(1.f / 60);
    const Vec3 right_bottom = engine().Find("RightBottom")->position();
    const Vec3 top_left = engine().Find("TopLeft")->position();
    EXPECT_NEAR(right_bottom.x, c.half_width, 1e-3f) << c.window.x;
    EXPECT_NEAR(right_bottom.y, -5, 1e-3f) << c.window.x;
    EXPECT_NEAR(top_left.x, -c.half_width, 1e-3f) << c.window.x;
    EXPECT_NEAR(top_left.y, 5, 1e-3f) << c.window.x;
  }
}

}  // namespace
}  // namespace sw
