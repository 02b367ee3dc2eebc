// The view: its place in the window, the camera's units, canvas layout, margins, sprite geometry
// and the drawing order.

#include "engine/camera.h"
#include "engine/particles.h"
#include "engine/sprite_renderer.h"
#include "view_fixture.h"

namespace sw {
namespace {

using testing::ExpectNear;
using testing::Quad;

// TEST_F builds a class name out of the fixture's name, so it needs one without a namespace in
// front.
class ViewTest : public testing::ViewTest {};

TEST_F(ViewTest, FollowsTheWindowWithinItsShapesAndCentresBeyond) {
  // Landscape views are kept between 4:3 and 20:9, portrait ones between 3:4 and 9:20. The view's
  // size is in whole pixels: 1000 high allows 2222 wide, and (3000 - 2222) / 2 = 389 is left on
  // each side. The world is 10 units and the canvas 720 units along the short side; the other side
  // follows the rounded view, hence 22.22 rather than 22.2222.
  struct Case {
    const char* orientation;
    Vec2 window;
    Rect view;
    Vec2 world;
    Vec2 canvas;
  } cases[] = {
      {"landscape", {1280, 720}, {{0, 0}, {1280, 720}}, {17.7778f, 10}, {1280, 720}},
      {"landscape", {1024, 768}, {{0, 0}, {1024, 768}}, {13.3333f, 10}, {960, 720}},
      {"landscape", {2400, 1080}, {{0, 0}, {2400, 1080}}, {22.2222f, 10}, {1600, 720}},
      {"landscape", {3000, 1000}, {{389, 0}, {2222, 1000}}, {22.22f, 10}, {1599.8f, 720}},
      {"landscape", {1000, 1000}, {{0, 125}, {1000, 750}}, {13.3333f, 10}, {960, 720}},
      {"portrait", {720, 1280}, {{0, 0}, {720, 1280}}, {10, 17.7778f}, {720, 1280}},
      {"portrait", {1280, 720}, {{370, 0}, {540, 720}}, {10, 13.3333f}, {720, 960}},
      {"portrait", {400, 1000}, {{0, 55}, {400, 889}}, {10, 22.225f}, {720, 1600.2f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.orientation) + " " + std::to_string(c.window.x) + "x" +
                 std::to_string(c.window.y));
    // The orientation is part of the scene, so each case starts its own engine, and the view must
    // be fetched again from it.
    Engine& engine = StartScene(std::string("orientation: ") + c.orientation + "\nobjects: []\n");
    View& view = engine.view();
    view.SetWindowSize(c.window);
    ExpectNear(view.view_rect().min, c.view.min);
    ExpectNear(view.view_rect().size, c.view.size);
    // Looser than the default because the expected world and canvas sizes in the table are
    // themselves rounded.
    ExpectNear(view.world_size(), c.world, 0.01f);
    ExpectNear(view.canvas_size(), c.canvas, 0.1f);
  }
}

TEST_F(ViewTest, ScreenAndWorldMeetThroughTheCamera) {
  Engine& engine = StartScene(R"(
objects:
  - name: Ui
    components: [Canvas: {}]
  - name: Camera
    position: [3, 20, -10]
    components: [Camera: {}]
)");
  // Laid around the camera before any start step, though enabled before it.
  EXPECT_EQ(engine.Find("Ui")->position(), Vec3(3, 20, 0));
  View& view = engine.view();
  view.SetWindowSize({3000, 1000});  // margins left and right: the view starts at x = 389
  // Screen pixels count from the view's lower left corner, not the window's. The middle of a view
  // 2222 by 1000 is therefore (1111, 500), although in the window it lies at x = 1500. It maps to
  // the camera's x and y, on the plane z = 0.
  const Vec3 centre = view.ScreenToWorld({1111, 500});
  EXPECT_NEAR(centre.x, 3, 1e-4f);
  EXPECT_NEAR(centre.y, 20, 1e-4f);
  EXPECT_NEAR(centre.z, 0, 1e-4f);
  // Window pixels run downwards, so y = 1000 is the bottom edge and the point is the view's lower
  // left corner. At 100 pixels a unit it lies 11.11 left of the camera and 5 below it, at y = 15.
  const Vec3 corner = view.ScreenToWorld(view.WindowToScreen({389, 1000}));
  ExpectNear({corner.x, corner.y}, {3 - 11.11f, 15});
  ExpectNear(view.ScreenToWindow(view.WorldToScreen(corner)), {389, 1000});
  // Half the world's height of 10.
  EXPECT_NEAR(engine.Find("Camera")->Get<Camera>()->orthographic_size(), 5, 1e-5f);

  // A notch along the top of the window: the safe area, read in screen pixels (y up).
  view.SetWindowSize({2400, 1080});
  // Given in window pixels, with 100 cut off at the top. With y turned up the cut lies at the far
  // end, so the area begins at 0 and is only shorter.
  view.SetSafeArea({{0, 100}, {2400, 980}});
  ExpectNear(view.safe_area().min, {0, 0});
  ExpectNear(view.safe_area().size, {2400, 980});
}

TEST_F(ViewTest, SpriteFollowsPositionRotationScaleAndMirroring) {
  // The window shows 10 units in 720 pixels, 72 a unit, with the world's origin at (640, 360). A
  // one-unit box thus reaches 36 pixels each way. In the turned case the centre is (784, 288) and
  // the corner (-1, -0.5) turns to (0.5, -1), which lands on (820, 360). A flip swaps the
  // texture's sides and leaves the corners; a negative scale swaps the corners and leaves the
  // texture.
  struct Case {
    const char* name;
    const char* object;  // keys of the sprite's object and fields of its renderer
    Vec2 lower_left;     // window pixels of the picture's lower left corner
    Vec2 lower_left_uv;
    Vec2 upper_right;
  } cases[] = {
      {"plain", "components: [SpriteRenderer: {sprite: box}]", {604, 396}, {0, 1}, {676, 324}},
      {"moved, turned and stretched",
       "position: [2, 1]\n    rotation: 90\n    scale: [2, 1]\n    components: [SpriteRenderer: "
       "{sprite: box}]",
       {820, 360},
       {0, 1},
       {748, 216}},
      {"flipped",
       "components: [SpriteRenderer: {sprite: box, flipX: true}]",
       {604, 396},
       {1, 1},
       {676, 324}},
      {"mirrored by scale",
       "scale: [-1, 1]\n    components: [SpriteRenderer: {sprite: box}]",
       {676, 396},
       {0, 1},
       {604, 324}},
      {"flipped about a corner pivot",
       "components: [SpriteRenderer: {sprite: box, pivot: [0, 0], flipX: true}]",
       {568, 360},
       {1, 1},
       {640, 288}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's text is pasted in behind four spaces, so every further line in it has to bring
    // the same indent to stay a key of the same object.
    StartScene(std::string("objects:\n  - name: Box\n    ") + c.object + "\n", {"box"});
    const std::vector<Quad> quads = QuadsWithTexture(TextureOf("box"));
    ASSERT_EQ(quads.size(), 1u);
    // Corner 0 is the picture's own lower left and corner 2 its upper right, whatever the rotation
    // or mirroring, so the order of the corners is checked along with their places.
    ExpectNear(quads[0].corners[0], c.lower_left);
    ExpectNear(quads[0].uvs[0], c.lower_left_uv);
    ExpectNear(quads[0].corners[2], c.upper_right);
  }
  // A sprite squeezed to no width gives no quad at all, rather than an empty one.
  StartScene(
      "objects:\n  - name: Box\n    scale: [0, 1]\n    components: [SpriteRenderer: {sprite: "
      "box}]\n",
      {"box"});
  EXPECT_TRUE(QuadsWithTexture(TextureOf("box")).empty());
}

TEST_F(ViewTest, SpritesDrawBySortingOrderDepthAndTreeOrderCanvasesOverThem) {
  // The objects are listed out of drawing order on purpose. Far is at depth 3 + 2 = 5 and comes
  // first among the sprites of order 0. First and Second tie in order and depth, as do Caption and
  // Front, and fall back on tree order. Popups has order -1, but that only ranks it among
  // canvases: it still draws over Front.
  StartScene(R"(
objects:
  - name: Ui
    components: [Canvas: {}]
    children:
      - name: Panel
        components: [Image: {sprite: panel}]
  - name: Caption
    position: [1, 0]
    components: [WorldText: {text: Hi, size: 0.5, align: left, sortingOrder: 1}]
  - name: Front
    components: [SpriteRenderer: {sprite: front, sortingOrder: 1}]
  - name: First
    components: [SpriteRenderer: {sprite: first}]
  - name: Second
    components: [SpriteRenderer: {sprite: second}]
  - name: Holder
    position: [0, 0, 3]
    children:
      - name: Far
        position: [0, 0, 2]
        components: [SpriteRenderer: {sprite: far}]
  - name: Popups
    components: [Canvas: {sortingOrder: -1}]
    children:
      - name: Popup
        components: [Image: {sprite: popup}]
)",
             {"panel", "front", "far", "first", "second", "popup"});
  std::vector<int> order;
  const std::vector<Quad> quads = Draw();
  for (const Quad& q : quads) order.push_back(q.texture);
  const int caption = 1000;  // the first text rendered
  EXPECT_EQ(order,
            (std::vector<int>{TextureOf("far"), TextureOf("first"), TextureOf("second"), caption,
                              TextureOf("front"), TextureOf("popup"), TextureOf("panel")}));
  // A world text is sized in world units: half a unit is 36 pixels here, "Hi" 36 wide.
  ExpectNear(quads[3].bounds().min, {712, 342});
  ExpectNear(quads[3].bounds().size, {36, 36});
}

TEST_F(ViewTest, ParticlesDrawAmongSpritesOrInTheirPlaceOnACanvas) {
  Engine& engine = StartScene(R"(
objects:
  - name: Ui
    components: [Canvas: {}]
    children:
      - name: Under
        components: [Image: {sprite: under}]
      - name: Sparkle
        components: [ParticleSystem: {rate: 0, startSize: 72}]
      - name: Over
        components: [Image: {sprite: over}]
  - name: Back
    components: [SpriteRenderer: {sprite: back}]
  - name: Puff
    position: [2, 1]
    components: [ParticleSystem: {rate: 0, sortingOrder: 1, startSize: 1}]
  - name: Front
    components: [SpriteRenderer: {sprite: front, sortingOrder: 2}]
)",
                              {"under", "over", "back", "front"});
  // With a rate of 0 no particle comes by itself, so each system adds exactly one quad to the
  // list.
  for (const char* name : {"Ui/Sparkle", "Puff"}) engine.Find(name)->Get<ParticleSystem>()->Emit(1);
  std::vector<int> order;
  const std::vector<Quad> quads = Draw();
  for (const Quad& q : quads) order.push_back(q.texture);
  // Particles here carry texture -1, as the margins do. The window of 1280 by 720 has no margins,
  // so each -1 in the list is a particle. Puff is placed by its sorting order between Back and
  // Front, Sparkle by its place between its siblings.
  EXPECT_EQ(order, (std::vector<int>{TextureOf("back"), -1, TextureOf("front"), TextureOf("under"),
                                     -1, TextureOf("over")}));
  // A unit square at (2, 1) in the world, and a 72-unit one at the canvas's centre.
  ExpectNear(quads[1].bounds().center(), {784, 288});
  ExpectNear(quads[1].bounds().size, {72, 72});
  ExpectNear(quads[4].bounds().center(), {640, 360});
  ExpectNear(quads[4].bounds().size, {72, 72});
}

TEST_F(ViewTest, CanvasAnchorsFollowTheViewAndMarginsHideWhatIsOutside) {
  // Parked covers x from 11 to 12, across the edge of the widest view at 11.11, so part of it lies
  // where the margins are. Backdrop has size 0 beyond its anchors and so spans exactly the view,
  // and Pause keeps 50 units from the top right corner.
  Engine& engine = StartScene(R"(
objects:
  - name: Parked
    position: [11.5, 0]
    components: [SpriteRenderer: {sprite: box}]
  - name: Ui
    components: [Canvas: {}]
    children:
      - name: Backdrop
        anchor_min: [0, 0]
        anchor_max: [1, 1]
        size: [0, 0]
        components: [Image: {sprite: backdrop}]
      - name: Pause
        anchor: [1, 1]
        position: [-50, -50]
        size: [80, 80]
        components: [Image: {sprite: pause}]
)",
                              {"box", "backdrop", "pause"});
  struct Case {
    Vec2 window;
    Rect view;  // window pixels
    bool margins;
  } cases[] = {
      {{1024, 768}, {{0, 0}, {1024, 768}}, false},
      {{1280, 720}, {{0, 0}, {1280, 720}}, false},
      {{2400, 1080}, {{0, 0}, {2400, 1080}}, false},
      {{3000, 1000}, {{389, 0}, {2222, 1000}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.window.x) + "x" + std::to_string(c.window.y));
    // The canvas is 720 units high in every case here. At 1000 pixels high a unit is 1.389 pixels,
    // which puts Pause about 69 pixels in from the view's right edge.
    const float s = c.view.size.y / 720;  // window pixels per canvas unit
    // Sets the window size and lays the scene out again, so this has to come before Pause's
    // position is read further down.
    const std::vector<Quad> quads = Draw(c.window);
    int margin_quads = 0;
    for (const Quad& q : quads) {
      if (q.texture == TextureOf("backdrop")) {
        ExpectNear(q.bounds().min, c.view.min, 0.01f);
        ExpectNear(q.bounds().size, c.view.size, 0.01f);
      }
      if (q.texture == TextureOf("pause"))
        ExpectNear(q.bounds().center(), {c.view.max().x - 50 * s, 50 * s}, 0.01f);
      const bool margin = q.texture == -1;
      margin_quads += margin;
      // Tests left and right only, as the one case with margins is too wide. A window that is too
      // tall has them above and below and would need the same test on y.
      if (margin) {  // margins draw only outside the view
        EXPECT_TRUE(q.clip.max().x <= c.view.min.x + 0.01f ||
                    q.clip.min.x >= c.view.max().x - 0.01f);
      } else if (c.margins) {  // and the rest only inside it
        ExpectNear(q.clip.min, c.view.min);
        ExpectNear(q.clip.size, c.view.size);
      }
    }
    EXPECT_EQ(margin_quads > 0, c.margins);
    // Canvas parts and sprites share world positions.
    const Vec3 pause = engine.Find("Pause")->position();
    // Takes the button's expected window pixel through screen to world and compares it with the
    // object's own position. A canvas laid out in a space of its own would draw correctly and
    // still fail here.
    const Vec2 screen = engine.view().WindowToScreen({c.view.max().x - 50 * s, 50 * s});
    const Vec3 world = engine.view().ScreenToWorld(screen);
    ExpectNear({pause.x, pause.y}, {world.x, world.y}, 1e-3f);
  }
}

}  // namespace
}  // namespace sw
