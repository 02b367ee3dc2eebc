#pragma once
// The step that opens a level: the player taps the dressed patient, the outer clothes break up
// into a few pixelated frames, the patient in a gown fades in, and the first tool comes. Sprite
// levels take the tap on a collider; canvas levels bind a click on the patient's picture.

#include <vector>

#include "engine/component.h"

namespace sw {

class ToolsManager;
class SurgeryTrayManager;

class CharacterGetNaked : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  /// Sprite levels: a press on the patient's collider.
  void OnMouseDown() override;
  /// Canvas levels: a click on the patient's picture.
  void PointerClick();

 private:
  bool TakeTap();
  Routine PixelatedAnimation();
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  Routine PixelatedAnimation_2();

  std::vector<Ref<Object>> pixelated;
  Ref<Object> naked;
  Ref<ToolsManager> _toolsManager;
  Ref<SurgeryTrayManager> _toolsManager_2;
  Ref<Object> hand_hint;
};

}  // namespace sw
