#pragma once
// The step that opens a level: the player taps the dressed patient, the outer clothes break up
// into a few pixelated frames, the patient in a gown fades in, and the first tool comes.

#include <vector>

#include "engine/component.h"

namespace sw {

class ToolsManager;

class CharacterGetNaked : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  /// Sprite levels: a press on the patient's collider.
  void OnMouseDown() override;

 private:
  bool TakeTap();
  Routine PixelatedAnimation();

  std::vector<Ref<Object>> pixelated;
  Ref<Object> naked;
  Ref<ToolsManager> _toolsManager;
  Ref<Object> hand_hint;
};

}  // namespace sw
