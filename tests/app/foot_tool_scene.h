#pragma once
// A small clinic level for one tool: a patient, the legs manager with its done panel, the tool in
// its tray slot and two spots; the tests place the tool's own component.

#include <string>

#include "engine/image.h"
#include "engine/tween_components.h"
#include "foot/legs_swipe.h"
#include "foot/move_tool_controller.h"
#include "foot_scene_parts.h"
#include "game_fixture.h"

namespace sw::testing {

using foot::MoveTool_Controller;

// `tool` is the tool's own component, `extra` more objects under the canvas.
inline std::string ToolScene(const std::string& tool, const std::string& extra = "") {
  return ClinicStart(
             R"(      - ManagerLegsSwipe: {leftLeg: Left, rightLeg: Right, leftLegTools: UI, rightLegTools: Right,
                           GO_DonePopUp: Done, setPref: foot_played}
)") + R"(  - name: Left
  - name: Right
    active: false
)" + kDonePanel +
         kCanvasTray + ClinicTrayTool(true, {tool}, R"(              - name: Carried
                size: [60, 20]
                components: [Image: {}]
)") + R"(      - name: Spot0
        tag: Dirt
        position: [-200, 150]
        size: [60, 60]
        components: [BoxCollider: {size: [60, 60]}, ToolDirtSupportScript: {}]
        children: [{name: Wound, size: [60, 60], components: [Image: {}]}]
      - name: Spot1
        tag: Dirt
        position: [200, 150]
        size: [60, 60]
        components: [BoxCollider: {size: [60, 60]}, ToolDirtSupportScript: {}]
        children: [{name: Wound, size: [60, 60], components: [Image: {}]}]
)" + extra;
}

inline const std::string kContract =
    "thisGameObjectCollider: UI/Tray/Tool, thisGameObjectMoveTool_Controller: UI/Tray/Tool, "
    "tagtoCheck: Dirt, GO_gameplayManager: Manager";

class FootToolScene : public GameTest {
 protected:
  void SetUp() override { MakeGame(); }
  void Load(const std::string& tool, const std::string& extra = "") {
    LoadScene(ToolScene(tool, extra));
    Run(0.05f);
    tool_ = engine().Find("UI/Tray/Tool");
  }
  MoveTool_Controller& drag() { return *tool_->Get<MoveTool_Controller>(); }
  /// Picks the tool up and holds it over a spot until it has landed there.
  void DropOn(int spot) {
    drag().ObjectBeginDrag();
    tool_->set_position(engine().Find("UI/Spot" + std::to_string(spot))->position());
    for (int frame = 0; frame < 6 && !tool_->untagged(); ++frame) Run(1.f / 60);
  }
  bool Ended() { return engine().Find("Done")->FindChild("Overlay")->Get<PanelTween>()->is_open(); }
  /// Seconds of play until the done panel opens, at most `limit`.
  float UntilEnded(float limit) {
    float t = 0;
    for (; t < limit && !Ended(); t += 1.f / 60) Run(1.f / 60);
    return t;
  }
  Object* tool_ = nullptr;
};

}  // namespace sw::testing
