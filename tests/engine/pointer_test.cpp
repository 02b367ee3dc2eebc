// The pointer through the real dispatch: presses on sprites and canvas parts, where drags and
// releases go, bubbling, covering popups, drag steps, focus loss, lists, buttons and the joystick.

#include <algorithm>

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/collider.h"
#include "engine/image.h"
#include "engine/scroller.h"
#include "engine/virtual_joystick.h"
#include "view_fixture.h"

namespace sw {
namespace {

using testing::ExpectNear;
using testing::Quad;

// Plays pointer input into small scenes and checks who receives it. Recorder components write
// sprite callbacks and bound notes into this one shared log, so their order can be compared across
// objects; Follower moves its object instead, and the tests look at where it is drawn. PointerTest
// registers both types and empties the log, and ScrollerTest adds a scrolling list on top. A test
// starts a scene, sends Press, Move and Release or calls Input inside a Frame, then takes the log
// and compares it with the lines expected.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

/// Writes down the sprite pointer steps of its object, and the notes that bindings send it.
class Recorder : public Component {
 public:
  // Lets a scene name `Recorder.Note` as the target of a binding, with the text to write as its
  // argument.
  void Describe(Fields& fields) override { fields.Method("Note", &Recorder::Note); }
  void Note(std::string what) { Log().push_back(object().name() + " " + what); }
  void OnMouseDown() override { Note("mouse down"); }
  void OnMouseDrag() override { Note("mouse drag"); }
  void OnMouseUp() override { Note("mouse up"); }
  void OnMouseUpAsButton() override { Note("as button"); }
};

/// Keeps its object under the pointer while dragged, as the game's tools do.
class Follower : public Component, public DragHandler {
 public:
  // Sprites get the drag through this callback and canvas parts through OnDrag; both end in the
  // same code.
  void OnMouseDrag() override { Follow(); }
  void OnDrag(const PointerEvent&) override { Follow(); }
  // No offset from the point of the press is kept, so the object's position lands exactly on the
  // pointer.
  void Follow() {
    object().set_position(engine().view().ScreenToWorld(engine().input().pointer()));
  }
};

class PointerTest : public testing::ViewTest {
 protected:
  // The log outlives each test, so whatever the one before left in it is dropped here.
  PointerTest() { Log().clear(); }
  Engine& StartPointerScene(const std::string& scene) {
    return StartScene(scene, {"box"}, [](Registry& r) {
      r.Add<Recorder>("Recorder");
      r.Add<Follower>("Follower");
    });
  }
  // Takes and empties in one go, so each comparison covers what happened since the last.
  std::vector<std::string> TakeLog() { return std::exchange(Log(), {}); }
  // Looks without emptying; the entries are still there for the next TakeLog.
  int Count(const std::string& entry) {
    return static_cast<int>(std::count(Log().begin(), Log().end(), entry));
  }
};

using Lines = std::vector<std::string>;

// A bound note: {target: Tool, call: Recorder.Note, arg: <what>}.
std::string Note(const std::string& target, const std::string& what) {
  // The result is a YAML list in flow style, fit to stand after a key in a scene's text.
  return "[{target: " + target + ", call: Recorder.Note, arg: " + what + "}]";
}

// Tool lies at the world's origin, which the view shows at its centre, pixel (640, 360). The text
// ends inside the list of roots, so tests can append further objects to it.
const char* kSpriteScene = R"(
objects:
  - name: Tool
    components: [BoxCollider: {size: [1, 1]}, Recorder: {}]
  - name: Other
    position: [5, 0]
    scale: 2
)";

TEST_F(PointerTest, SpriteDragAndReleaseGoToThePressedObject) {
  // `after_press` changes the scene after the press and one drag step. The press has already fixed
  // who gets the rest, so drag and up must come in every case, while "as button" also needs the
  // release to hit Tool.
  struct Case {
    const char* name;
    std::function<void(Engine&)> after_press;
    Vec2 release_at;
    Lines expected;
  } cases[] = {
      {"tapped",
       {},
       {640, 360},
       {"Tool mouse down", "Tool mouse drag", "Tool mouse drag", "Tool mouse up",
        "Tool as button"}},
      {"released elsewhere",
       {},
       {100, 100},
       {"Tool mouse down", "Tool mouse drag", "Tool mouse drag", "Tool mouse up"}},
      {"collider disabled",
       [](Engine& e) { e.Find("Tool")->Get<Collider>()->set_enabled(false); },
       {640, 360},
       {"Tool mouse down", "Tool mouse drag", "Tool mouse drag", "Tool mouse up"}},
      {"re-parented and moved away",
       [](Engine& e) {
         // Under Other, at (5, 0) with scale 2, a local (3, 3) is (11, 6) in the world, far from
         // where the release lands.
         e.Find("Tool")->SetParent(e.Find("Other"));
         e.Find("Tool")->local_position = {3, 3, 0};
       },
       {640, 360},
       {"Tool mouse down", "Tool mouse drag", "Tool mouse drag", "Tool mouse up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine& engine = StartPointerScene(kSpriteScene);
    Press({640, 360});
    Frame();  // a drag step comes every frame, moved or not
    // An empty std::function throws when called.
    if (c.after_press) c.after_press(engine);
    Frame();
    Release(c.release_at);
    // A frame after the release must add no further drag step.
    Frame();
    EXPECT_EQ(TakeLog(), c.expected);
    EXPECT_FALSE(engine.input().pointer_held());
  }
}

TEST_F(PointerTest, TopmostSpriteColliderIsTheNearestThenTheLastDrawn) {
  // A smaller z is nearer and wins; at equal depth the later object does, unless a higher
  // sortingOrder lifts the earlier one.
  struct Case {
    const char* a;  // extra keys of A and B, both covering the centre
    const char* b;
    const char* taker;
  } cases[] = {
      {"position: [0, 0, -1]", "position: [0, 0, 0]", "A"},
      {"position: [0, 0, 0]", "position: [0, 0, 0]", "B"},
      {"components: [BoxCollider: {}, Recorder: {}, SpriteRenderer: {sortingOrder: 2}]",
       "position: [0, 0, 0]", "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    auto object = [](const char* name, const char* keys) {
      std::string text = std::string("  - name: ") + name + "\n    " + keys + "\n";
      // The default components are added only when the row brings none, so the key does not appear
      // twice.
      if (std::string(keys).find("components") == std::string::npos)
        text += "    components: [BoxCollider: {}, Recorder: {}]\n";
      return text;
    };
    Engine& engine = StartPointerScene("objects:\n" + object("A", c.a) + object("B", c.b));
    // Asking for the target sends nothing: the log taken below holds just the one press.
    EXPECT_EQ(engine.input().PressTargetAt({640, 360}), engine.Find(c.taker));
    Press({640, 360});
    EXPECT_EQ(TakeLog(), Lines{std::string(c.taker) + " mouse down"});
  }
}

TEST_F(PointerTest, CanvasDragAndReleaseGoToThePressedPart) {
  const std::string scene = R"(
objects:
  - name: Ui
    components: [Canvas: {}]
    children:
      - name: Tool
        size: [100, 100]
        components:
          - Image: {}
          - Recorder: {}
          - PointerBindings:
              press: )" + Note("Ui/Tool", "press") +
                            R"(
              drag: )" + Note("Ui/Tool", "drag") +
                            R"(
              release: )" + Note("Ui/Tool", "release") +
                            R"(
      - name: Target
        position: [400, 0]
)";
  struct Case {
    // Each change takes away a reason for Tool to be hit, even its being active, yet the part that
    // took the press must get the rest of the gesture.
    const char* name;
    std::function<void(Engine&)> after_first_step;
  } cases[] = {
      {"untouched", {}},
      {"image disabled", [](Engine& e) { e.Find("Tool")->Get<Image>()->set_enabled(false); }},
      {"re-parented", [](Engine& e) { e.Find("Tool")->SetParent(e.Find("Target")); }},
      {"hidden", [](Engine& e) { e.Find("Tool")->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine& engine = StartPointerScene(scene);
    // The two moves give a drag step each. The release lies at a new place, so it brings a third
    // step before its own note.
    Press({640, 360});
    Move({700, 360});
    if (c.after_first_step) c.after_first_step(engine);
    Move({760, 300});
    Release({1000, 100});  // moved on the way: a last step first
    EXPECT_EQ(TakeLog(),
              (Lines{"Tool press", "Tool drag", "Tool drag", "Tool drag", "Tool release"}));
  }
}

TEST_F(PointerTest, DraggedSpritesAndCanvasPartsStayUnderThePointer) {
  const char* kinds[] = {
      "  - name: Tool\n    position: [3, 20]\n    components: [SpriteRenderer: {sprite: box}, "
      "BoxCollider: {}, Follower: {}]\n",
      "  - name: Ui\n    components: [Canvas: {}]\n    children:\n      - name: Tool\n"
      "        size: [72, 72]\n        components: [Image: {sprite: box}, Follower: {}]\n",
  };
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind);
    StartPointerScene(std::string("objects:\n  - name: Camera\n    position: [3, 20, -10]\n"
                                  "    components: [Camera: {}]\n") +
                      kind);
    // Margins of 389 on both sides leave a view 2222 pixels wide, so a conversion that ignored
    // them would put the object beside the pointer.
    const Vec2 window{3000, 1000};  // with margins: the view starts at x = 389
    Draw(window);
    Press({1500, 500});
    // Two positions, so an error that builds up from step to step would show.
    for (Vec2 at : {Vec2{1700, 420}, Vec2{2100, 900}}) {
      Move(at);
      Frame();
      const std::vector<Quad> quads = QuadsWithTexture(TextureOf("box"), window);
      ASSERT_EQ(quads.size(), 1u);
      ExpectNear(quads[0].bounds().center(), at, 0.01f);
      // The camera stands at z -10; following the pointer must not pull the object off its own
      // plane.
      EXPECT_NEAR(Find("Tool").position().z, 0, 1e-5f);
    }
    Release({2100, 900});
  }
}

TEST_F(PointerTest, CanvasEventsBubbleToTheNearestParentWithAHandler) {
  Engine& engine = StartPointerScene(R"(
objects:
  - name: Ui
    components: [Canvas: {}, Recorder: {}]
    children:
      - name: Panel
        size: [300, 300]
        components:
          - Button: {onClick: [{target: Ui, call: Recorder.Note, arg: panel click}]}
        children:
          - name: Icon
            size: [100, 100]
            components: [Image: {}]
            children:
              - name: Label
                components: [Text: {text: Go}]
)");
  // The point lies on Icon and Label, which handle nothing, so the search climbs to Panel and its
  // Button.
  EXPECT_EQ(engine.input().PressTargetAt({640, 360}), engine.Find("Panel"));
  Press({640, 360});
  Release({640, 360});
  EXPECT_EQ(TakeLog(), Lines{"Ui panel click"});
  // The panel itself has no picture: outside the icon nothing takes the press.
  Press({760, 360});
  // 120 pixels right of the centre is inside the panel, whose half width is 150, but outside the
  // icon, whose half width is 50.
  Release({760, 360});
  EXPECT_EQ(TakeLog(), Lines{});
  // Released away from the button: no click.
  Press({640, 360});
  Release({900, 600});
  EXPECT_EQ(TakeLog(), Lines{});
  // A press on the icon still lands, but the button may no longer turn it into a click.
  engine.Find("Panel")->Get<Button>()->set_interactable(false);
  Press({640, 360});
  Release({640, 360});
  EXPECT_EQ(TakeLog(), Lines{});
}

TEST_F(PointerTest, CoveringPartsBlockSpritesUnlessHiddenDisabledOrClearOfHits) {
  // The overlay's anchors span its whole parent and its size adds nothing, so it covers the entire
  // view, Tool included. Being half transparent does not let presses through.
  struct Case {
    const char* name;
    std::function<void(Object& overlay)> change;
    bool blocked;
  } cases[] = {
      {"open popup", {}, true},
      {"popup hidden", [](Object& o) { o.SetActive(false); }, false},
      {"image disabled", [](Object& o) { o.Get<Image>()->set_enabled(false); }, false},
      {"no hits", [](Object& o) { o.Get<Image>()->raycast_target = false; }, false},
      {"under a part that ignores hits", [](Object& o) { o.parent()->Add<IgnoreHits>(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine& engine = StartPointerScene(std::string(kSpriteScene) + R"(
  - name: Ui
    components: [Canvas: {}]
    children:
      - name: Overlay
        anchor_min: [0, 0]
        anchor_max: [1, 1]
        size: [0, 0]
        components: [Image: {color: [0, 0, 0, 0.5]}]
)");
    Object& overlay = *engine.Find("Overlay");
    if (c.change) c.change(overlay);
    // A blocking image is itself the target although it handles nothing; the press does not fall
    // through to the sprite.
    EXPECT_EQ(engine.input().PressTargetAt({640, 360}), c.blocked ? &overlay : engine.Find("Tool"));
    Press({640, 360});
    Release({640, 360});
    // Tool writes lines whenever it gets the press, so an empty log means that it was covered.
    EXPECT_EQ(TakeLog().empty(), c.blocked);
  }
  StartPointerScene(kSpriteScene);
  EXPECT_EQ(engine_->input().PressTargetAt({100, 100}), nullptr);
}

TEST_F(PointerTest, CanvasDragStepsComeOnlyWhenThePointerMovedAtMostSixtyASecond) {
  Engine& engine = StartPointerScene(R"(
objects:
  - name: Ui
    components: [Canvas: {}]
    children:
      - name: Tool
        size: [100, 100]
        components:
          - Image: {}
          - Recorder: {}
          - PointerBindings:
              beginDrag: )" + Note("Ui/Tool", "begin") +
                                     R"(
              drag: )" + Note("Ui/Tool", "drag") +
                                     R"(
              endDrag: )" + Note("Ui/Tool", "end") +
                                     R"(
)");
  Press({640, 360});
  Move({645, 360});  // inside the drag threshold
  EXPECT_EQ(TakeLog(), Lines{});
  Move({660, 360});
  // 20 pixels from the press is past the threshold, and the first drag step comes together with
  // the begin.
  EXPECT_EQ(TakeLog(), (Lines{"Tool begin", "Tool drag"}));
  Frame();
  Frame();
  EXPECT_EQ(TakeLog(), Lines{});  // held still: no steps
  Frame([&] {
    engine.input().PointerMove({670, 360});
    engine.input().PointerMove({680, 360});
  });
  EXPECT_EQ(TakeLog(), Lines{"Tool drag"});  // at most one a frame
  Frame();
  for (int i = 1; i <= 60; ++i)  // half a second at 120 frames a second, moving every frame
    Frame([&] { engine.input().PointerMove({680.f + static_cast<float>(i), 360}); }, 1.f / 120);
  // 60 frames at 120 a second last 0.5 s; at sixty steps a second that allows 30, one for every
  // second frame.
  EXPECT_EQ(Count("Tool drag"), 30);
  // Count left the thirty entries in place; they must go before the release is compared.
  TakeLog();
  Release({800, 360});
  // The last move ended at x = 740, so releasing at 800 owes one more step before the end.
  EXPECT_EQ(TakeLog(), (Lines{"Tool drag", "Tool end"}));
}

TEST_F(PointerTest, LosingFocusReleasesWithoutATap) {
  Engine& engine = StartPointerScene(std::string(kSpriteScene) + R"(
  - name: Ui
    components: [Canvas: {}]
    children:
      - name: Play
        position: [300, 0]
        size: [100, 100]
        components:
          - Image: {}
          - Button: {onClick: )" + Note("Tool", "click") +
                                     R"(}
)");
  Press({640, 360});
  // Neither a tap nor the usual drag step of a frame may come with the cancel.
  Frame([&] { engine.input().PointerCancel(); });
  EXPECT_EQ(TakeLog(), (Lines{"Tool mouse down", "Tool mouse up"}));
  EXPECT_FALSE(engine.input().pointer_held());
  // Play sits 300 units right of the centre, at 640 + 300 = 940 pixels, and shows a darker tint
  // while held.
  Press({940, 360});
  EXPECT_EQ(engine.Find("Play")->Get<Image>()->shown_color().r, 0.78f);  // held down
  Frame([&] { engine.input().PointerCancel(); });
  // The press was already given up, so letting go over the button must not click; the tint is back
  // to full below.
  Release({940, 360});
  EXPECT_EQ(TakeLog(), Lines{});
  EXPECT_EQ(engine.Find("Play")->Get<Image>()->shown_color().r, 1);
}

// Its scene puts a button row inside a masked list, so one press could mean a tap or a scroll. The
// content may move from 0 to 400 units, its height of 600 less the list's 200.
class ScrollerTest : public PointerTest {
 protected:
  // A list 200 units square at the middle of the view; its content 600 high, hanging from the top.
  Engine& StartList() {
    return StartPointerScene(R"(
objects:
  - name: Ui
    components: [Canvas: {}]
    children:
      - name: List
        size: [200, 200]
        components: [Image: {}, RectMask: {}, Scroller: {content: Ui/List/Content}, Recorder: {}]
        children:
          - name: Content
            anchor: [0.5, 1]
            pivot: [0.5, 1]
            size: [200, 600]
            children:
              - name: Row
                anchor: [0.5, 1]
                position: [0, -150]
                size: [100, 50]
                components: [Image: {}, Button: {onClick: )" +
                             Note("Ui/List", "row") + R"(}]
)");
  }
  // Content hangs by its top edge from the list's top, so this is 0 at the start and grows as the
  // list scrolls towards its end.
  float ContentY() { return Find("Content").local_position.y; }
  Scroller& scroller() { return *Find("List").Get<Scroller>(); }
};

TEST_F(ScrollerTest, DragsMoveTheContentWithinItsBoundsAndTakeThePressFromARow) {
  StartList();
  // The list spans window y 260..460; the row starts at 385..435.
  Press({640, 410});
  Move({640, 340});
  Move({640, 310});  // up by 100 pixels, one canvas unit each
  EXPECT_NEAR(ContentY(), 100, 1e-3f);
  Move({640, 700});  // past the start: the content's top stays at the list's top
  // The pointer is 290 pixels below the press, which would pull the content to -290 without the
  // bound.
  EXPECT_NEAR(ContentY(), 0, 1e-3f);
  Move({640, 410});
  Release({640, 410});
  EXPECT_EQ(TakeLog(), Lines{});  // back over the row, but the list took the press: no click

  // The wheel acts on what lies under the pointer, so the pointer is first brought over the list.
  Frame([&] { engine_->input().PointerMove({640, 360}); });
  Frame([&] { engine_->input().Wheel(-2); });
  // Two notches scroll 80 units, 40 each, which lifts the row's centre from window y 410 to 330.
  EXPECT_NEAR(ContentY(), 80, 1e-3f);
  Press({640, 330});  // a tap where the row is now
  Release({640, 330});
  EXPECT_EQ(TakeLog(), Lines{"List row"});

  Press({640, 450});
  Move({640, 0});  // past the end: the content's bottom stays at the list's bottom
  // 450 pixels up from 80 would be 530; the bound holds it at 400.
  EXPECT_NEAR(ContentY(), 400, 1e-3f);
  Release({640, 0});
  Press({640, 10});  // the row is there now, but outside the list's mask
  Release({640, 10});
  // Scrolled by 400, the row's centre lies at 410 - 400 = 10, above the list's top at 260, where
  // the mask also cuts off its hits.
  EXPECT_EQ(TakeLog(), Lines{});
}

TEST_F(ScrollerTest, AFlickCoastsOnAndStops) {
  StartList();
  Press({640, 450});
  // Five even moves of 12 pixels, 60 in all, give the list a steady speed to carry on with.
  for (int i = 1; i <= 5; ++i) Move({640, 450.f - 12.f * static_cast<float>(i)});
  EXPECT_NEAR(ContentY(), 60, 1e-3f);
  // Same place as the last move, 450 - 60 = 390, so whatever the content gains now is coasting and
  // not dragging.
  Release({640, 390});
  const float released_at = ContentY();
  EXPECT_GT(released_at, 60);  // coasting from the frame of the release
  Frame();
  EXPECT_GT(ContentY(), released_at);
  EXPECT_GT(scroller().velocity().y, 0);
  Run(5);
  // Exactly zero, not merely small: the list comes to rest instead of creeping on.
  EXPECT_EQ(scroller().velocity(), Vec2(0, 0));
  EXPECT_GT(ContentY(), released_at + 30);
  // The end lies at 400, so it was the slowing down that stopped the list and not the bound.
  EXPECT_LT(ContentY(), 390);  // slowed down and stopped short of the end
}

TEST_F(PointerTest, JoystickSetsTheAxesWhileHeld) {
  Engine& engine = StartPointerScene(R"(
objects:
  - name: Ui
    components: [Canvas: {}]
    children:
      - name: Stick
        size: [200, 200]
        components: [Image: {}, VirtualJoystick: {handle: Ui/Stick/Knob}]
        children:
          - name: Knob
            size: [60, 60]
)");
  Input& input = engine.input();
  Press({690, 360});
  // 50 pixels right of the centre, against a range of 100, half the stick's size.
  EXPECT_NEAR(input.Axis("Horizontal"), 0.5f, 1e-4f);
  EXPECT_NEAR(input.Axis("Vertical"), 0, 1e-4f);
  Move({643, 100});  // beyond the range: a full deflection
  // The pointer is 3 right and 260 up. Cut to length 1, that leaves about 0.9999 upwards, and the
  // knob stops about 100 units out; up is positive although window y grows downwards.
  EXPECT_NEAR(input.Axis("Vertical"), 1, 1e-3f);
  EXPECT_NEAR(Find("Knob").local_position.y, 100, 0.1f);
  Release({643, 100});
  // Letting go returns both the axis and the knob to exactly 0.
  EXPECT_EQ(input.Axis("Vertical"), 0);
  EXPECT_EQ(Find("Knob").local_position.y, 0);

  input.KeyDown(Key::kLeft);
  Frame();
  // Keys feed the same axis as the stick, here with full deflection.
  EXPECT_EQ(input.Axis("Horizontal"), -1);
  EXPECT_TRUE(input.GetKeyDown(Key::kLeft));
  Frame();
  // GetKeyDown holds for a single frame, while GetKey stays true until KeyUp.
  EXPECT_FALSE(input.GetKeyDown(Key::kLeft));
  EXPECT_TRUE(input.GetKey(Key::kLeft));
  input.KeyUp(Key::kLeft);
  // No frame runs after KeyUp: the axis drops at once.
  EXPECT_EQ(input.Axis("Horizontal"), 0);
}

}  // namespace
}  // namespace sw
