// Objects pinned to the view's edges stay there when the window changes shape.

#include "shell/screen_fit.h"

#include "engine/sprite_renderer.h"
#include "engine/view.h"
#include "game_fixture.h"
#include "shell/level_flow.h"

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

constexpr const char* kScaled = R"(
orientation: landscape
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - {name: Width, scale: [3, 3, 1], components: [SpriteRenderer: {sprite: shell/menu_backdrop}, ScaleWidthToScreenWidth: {}]}
  - {name: WidthStretch, components: [SpriteRenderer: {sprite: shell/menu_backdrop}, ScaleWidthStrechToScreenWidth: {}]}
  - {name: Height, components: [SpriteRenderer: {sprite: shell/menu_backdrop}, ScaleHeightToScreenHeight: {}]}
  - {name: HeightStretch, components: [SpriteRenderer: {sprite: shell/menu_backdrop}, ScaleHeightStrechToScreenHeight: {}]}
  - {name: Backdrop, components: [SpriteRenderer: {sprite: shell/menu_backdrop}, BgScaleToScreenSize: {}]}
  - {name: Bare, scale: [2, 3, 1], components: [ScaleWidthToScreenWidth: {}]}
)";

// On a 20:9 window the view is 10 units high and 22.22 wide; the "height" scalers, as ever,
// measure the sprite's height against the view's width.
TEST_F(ScreenFitTest, ScalersFitTheSpriteToTheViewAndTheWidthOnePublishesItsShrink) {
  MakeGame();
  engine().view().SetWindowSize({2400, 1080});
  LoadScene(kScaled);
  Run(1.f / 60);
  const Vec2 size = engine().Find("Width")->Get<SpriteRenderer>()->sprite->world_size();
  const float view_w = 10.f / 1080 * 2400, view_h = 10;
  struct Case {
    const char* name;
    Vec3 scale;
  } cases[] = {
      {"Width", {view_w / size.x, view_w / size.x, 0}},
      {"WidthStretch", {view_w / size.x, 1, 0}},
      {"Height", {view_w / size.y, view_w / size.y, 0}},
      {"HeightStretch", {1, view_w / size.y, 0}},
      {"Backdrop", {view_w / size.x, view_h / size.y, 1}},
      {"Bare", {2, 3, 1}},  // no sprite: left as it was
  };
  for (const Case& c : cases) {
    const Vec3 got = engine().Find(c.name)->local_scale;
    EXPECT_NEAR(got.x, c.scale.x, 1e-4f) << c.name;
    EXPECT_NEAR(got.y, c.scale.y, 1e-4f) << c.name;
    EXPECT_NEAR(got.z, c.scale.z, 1e-4f) << c.name;
  }
  // Both width scalers publish how much they shrank or grew the sprite.
  EXPECT_NEAR(MyConstants::RESIZE_DIFF, 1 - view_w / size.x, 1e-4f);
}

}  // namespace
}  // namespace sw
