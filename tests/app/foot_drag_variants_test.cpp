// The clinic's other drags, played by the pointer in a small scene: a tool whose lifted picture
// is dragged while it stays in the tray, a tool that glides home in 0.9 s once enabled, and one
// that shows its lifted picture and glides home in 0.8 s.

#include "engine/image.h"
#include "engine/input.h"
#include "foot/move_tool_controller.h"
#include "foot/simple_drag_tools.h"
#include "game_fixture.h"

namespace sw {
namespace {

// Builds one tool's pointer bindings, indented to continue the component list of a tool in the
// tray. The name of the ending event is a parameter because the Glider ends its drag on "release"
// and the other two on "endDrag".
std::string Bind(const char* tool, const char* type, const char* begin, const char* drag,
                 const char* end_event, const char* end) {
  // Left open after the dot, so that each event adds its method and the closing brace: "{target:
  // UI/Tray/Picker, call: MoveTool_Controller_2." plus "ObjectDrag}".
  const std::string target = std::string("{target: UI/Tray/") + tool + ", call: " + type + ".";
  return std::string("              - PointerBindings:\n") + "                  beginDrag: [" +
         target + begin + "}]\n" + "                  drag: [" + target + drag + "}]\n" +
         "                  " + end_event + ": [" + target + end + "}]\n";
}

// The tools stand at x -300, 0 and 300 in a tray at y -250, far enough apart for a press to meet
// just one. Each Bind text must follow the tool's last component, and the children of the Picker
// and the Lifter come after it.
std::string Scene() {
  return R"(objects:
  - name: Main Camera
    tag: MainCamera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: UI
    components: [Canvas: {}]
    children:
      - name: Tray
        position: [0, -250]
        children:
          - name: Picker
            position: [-300, 0]
            size: [80, 80]
            components:
              - Image: {}
              - MoveTool_Controller_2: {canMove: true, hasMoveAbleSprite: true,
                                        GO_movingSpriteObject: UI/Tray/Picker/Lifted,
                                        GO_stationaryParent: UI/Tray/Picker,
                                        stationaryPosition: [0, 0, 0]}
)" +
         Bind("Picker", "MoveTool_Controller_2", "ObjectBeginDrag", "ObjectDrag", "endDrag",
              "ObjectEndDrag") +
         R"(            children:
              - name: Lifted
                active: false
                size: [80, 80]
                components: [Image: {}, BoxCollider: {size: [80, 80], enabled: false}, IgnoreHits: {}]
          - name: Glider
            size: [80, 80]
            components:
              - Image: {}
              - BoxCollider: {size: [80, 80], enabled: false}
              - ToolsEventController: {toolCollider: UI/Tray/Glider, stationaryPosition: [0, 0, 0]}
)" +
         Bind("Glider", "ToolsEventController", "ObjectBeginDrag", "ObjectDrag", "release",
              "ObjectPointerup") +
         R"(          - name: Lifter
            position: [300, 0]
            size: [80, 80]
            components:
              - Image: {}
              - MoveTool_Foot: {returnPosition: [300, 0, 0]}
)" + Bind("Lifter", "MoveTool_Foot", "BeingDrag", "Drag", "endDrag", "EndDrag") +
         R"(            children:
              - name: Lifted
                active: false
                size: [80, 80]
                components: [Image: {}, IgnoreHits: {}]
)";
}

class FootDragVariantsTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    LoadScene(Scene());
    Run(0.05f);
  }
  // Canvas units are window pixels at 1280x720, from the middle, y up.
  static Vec2 Window(Vec2 canvas) { return {640 + canvas.x, 360 - canvas.y}; }
  // Each pointer helper runs the game briefly, so that one event is dealt with before the next is
  // sent.
  void Press(Vec2 at) {
    engine().input().PointerDown(Window(at));
    Run(1.f / 60);
  }
  void MoveTo(Vec2 to) {
    engine().input().PointerMove(Window(to));
    Run(1.f / 30);
  }
  void Release(Vec2 at) {
    engine().input().PointerUp(Window(at));
    Run(1.f / 60);
  }
  // Returning a reference rules out ASSERT here, so EXPECT reports the path before it is
  // dereferenced.
  Object& Find(const std::string& path) {
    Object* o = engine().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  // Goes through the parent because engine().Find passes over inactive objects, and the lifted
  // picture is inactive until its tool is taken.
  Object& Lifted(const std::string& tool) { return *Find("UI/Tray/" + tool).FindChild("Lifted"); }
  Vec3 Local(const std::string& path) { return Find(path).local_position; }
};

TEST_F(FootDragVariantsTest, ThePickersLiftedPictureFollowsTheFingerWhileTheToolStaysInTheTray) {
  // The tray's (0, -250) plus the Picker's (-300, 0) gives the point to press.
  Press({-300, -250});
  MoveTo({-250, -200});
  MoveTo({-200, 0});
  EXPECT_EQ(Local("UI/Tray/Picker").x, -300);
  EXPECT_FALSE(Find("UI/Tray/Picker").Get<Image>()->enabled());
  EXPECT_TRUE(Lifted("Picker").Get<BoxCollider>()->enabled());
  // The picture's world position is turned back into canvas units, so that it can be compared with
  // the finger's (-200, 0).
  const Vec3 lifted = Find("UI").InverseTransformPoint(Lifted("Picker").position());
  EXPECT_NEAR(lifted.x, -200, 1);
  EXPECT_NEAR(lifted.y, 0, 1);
  Release({-200, 0});
  // Once the picture is back at its resting place, the tool's own image is on again and it can be
  // taken anew.
  Run(0.55f);
  EXPECT_NEAR(Lifted("Picker").local_position.x, 0, 1e-3);
  EXPECT_TRUE(Find("UI/Tray/Picker").Get<Image>()->enabled());
  EXPECT_TRUE(Find("UI/Tray/Picker").Get<foot::MoveTool_Controller_2>()->armed());
}

TEST_F(FootDragVariantsTest, TheGliderMovesOnlyOnceEnabledAndTakes0_9sHome) {
  auto& glider = *Find("UI/Tray/Glider").Get<foot::ToolsEventController>();
  Press({0, -250});
  MoveTo({50, -200});
  MoveTo({0, 0});
  EXPECT_EQ(Local("UI/Tray/Glider").y, 0);  // not yet enabled
  // The collider is on although the tool has not moved, so the drag did reach it and only the
  // motion was held back.
  EXPECT_TRUE(Find("UI/Tray/Glider").Get<BoxCollider>()->enabled());
  Release({0, 0});
  glider.EnableTool();
  Press({0, -250});
  MoveTo({50, -200});
  MoveTo({0, 0});
  // The finger is at canvas y 0 and the tray at -250, so the tool's height within the tray is 250.
  EXPECT_NEAR(Local("UI/Tray/Glider").y, 250, 1);
  Release({0, 0});
  // 0.8 s and then 0.15 s more bracket the glide of 0.9 s: still on its way at the first check,
  // home at the second.
  Run(0.8f);
  EXPECT_GT(Local("UI/Tray/Glider").y, 1);
  Run(0.15f);
  EXPECT_NEAR(Local("UI/Tray/Glider").y, 0, 1e-3);
  EXPECT_FALSE(Find("UI/Tray/Glider").Get<BoxCollider>()->enabled());
}

TEST_F(FootDragVariantsTest, TheLifterShowsItsPictureWhileHeldAndTakes0_8sHome) {
  Press({300, -250});
  MoveTo({250, -200});
  MoveTo({200, 0});
  EXPECT_TRUE(Lifted("Lifter").active_self());
  EXPECT_FALSE(Find("UI/Tray/Lifter").Get<Image>()->enabled());
  Release({200, 0});
  // The lifted picture outlasts the release by about half a second: on at 0.45 s, off at 0.55 s.
  // The tool is then still gliding and arrives only by 0.85 s, past its 0.8 s, so the two endings
  // are checked apart.
  Run(0.45f);
  EXPECT_TRUE(Lifted("Lifter").active_self());
  Run(0.1f);
  EXPECT_FALSE(Lifted("Lifter").active_self());
  EXPECT_GT(Local("UI/Tray/Lifter").y, 1);
  Run(0.3f);
  EXPECT_NEAR(Local("UI/Tray/Lifter").x, 300, 1e-3);
  EXPECT_NEAR(Local("UI/Tray/Lifter").y, 0, 1e-3);
}

}  // namespace
}  // namespace sw
