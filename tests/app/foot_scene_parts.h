#pragma once
// The pieces the clinic's small test levels are built from: the patient with her managers, the
// legs and the done panel, a tool in its tray slot, and a counter of the hand-overs to the next
// tool.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/registry.h"

namespace sw::testing {

/// Counts the times the next tool was handed the tray.
class HandOverCounter : public Component {
 public:
  void Describe(Fields& fields) override { fields.Method("CanInteract", &HandOverCounter::Count); }
  void Count() { ++count; }
  int count = 0;

  static void Register(Engine& engine) {
    engine.registry().Add<HandOverCounter>("HandOverCounter", Placement::kCanvas);
  }
  /// The count of the counter at `path`; none while its object is hidden.
  static int At(Engine& engine, const std::string& path) {
    Object* next = engine.Find(path);
    return next ? next->Get<HandOverCounter>()->count : 0;
  }
};

/// A scene's start: the camera, the game manager (`more_manager` adds its further components, as
/// lines of its block list) and the patient P0 with her three faces.
inline std::string ClinicStart(const std::string& more_manager = "") {
  return R"(objects:
  - name: Main Camera
    tag: MainCamera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: Manager
    components:
      - GamePlayManager: {characters: [P0]}
)" + more_manager +
         R"(  - name: P0
    components: [CharacterControllerScript: {characterExpressions: [P0/Normal, P0/Happy, P0/Pain]}]
    children: [{name: Normal}, {name: Happy, active: false}, {name: Pain, active: false}]
)";
}

/// The panel the legs manager opens at the level's end.
inline constexpr const char* kDonePanel = R"(  - name: Done
    components: [PanelAnimation: {Overlay: Done/Overlay, popUp: Done/Panel}]
    children:
      - {name: Overlay, active: false, components: [PanelTween: {fade: true}]}
      - {name: Panel, active: false, components: [PanelTween: {pop: true}]}
)";

/// The two legs under Legs, the left one shown, and their manager, which records `pref` when the
/// level ends; then the done panel.
inline std::string LegsAndDone(const std::string& pref) {
  return R"(  - name: Legs
    components:
      - ManagerLegsSwipe: {leftLeg: Legs/Left, rightLeg: Legs/Right, leftLegTools: Legs/Left,
                           rightLegTools: Legs/Right, GO_DonePopUp: Done, setPref: )" +
         pref + R"(}
    children: [{name: Left}, {name: Right, active: false}]
)" + kDonePanel;
}

/// The canvas UI and, as its first child, the tray at (-300, -250); the tray's children follow.
inline constexpr const char* kCanvasTray = R"(  - name: UI
    components: [Canvas: {}]
    children:
      - name: Tray
        position: [-300, -250]
        children:
)";

/// The tool in its tray slot, UI/Tray/Tool: its picture, its trigger (off until it is taken), its
/// pulse and its drag, then `components` and `children` (YAML list items at their own depth:
/// components at 14 spaces, children at 14). `armed`: it carries the tag that lets it be taken.
inline std::string ClinicTrayTool(bool armed, const std::vector<std::string>& components,
                                  const std::string& children = "") {
  std::string yaml = std::string("          - name: Tool\n") +
                     (armed ? "            tag: MoveToolTag\n" : "") + R"(            size: [80, 80]
            components:
              - Image: {}
              - BoxCollider: {size: [80, 80], enabled: false}
              - ScaleTween: {from: [1, 1, 1], to: [1.1, 1.1, 1], duration: 0.5, style: pingPong}
              - MoveTool_Controller: {canMove: true, GO_stationaryParent: UI/Tray,
                                      stationaryPosition: [0, 0, 0],
                                      thisGameobjectTweenScale: UI/Tray/Tool,
                                      GO_gameplayManager: Manager}
)";
  for (const std::string& component : components) yaml += "              - " + component + "\n";
  if (!children.empty()) yaml += "            children:\n" + children;
  return yaml;
}

}  // namespace sw::testing
