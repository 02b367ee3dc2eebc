#pragma once
// Swaps a level between the whole patient and the close-up, behind a blackout, at the moment
// the screen is fully black.

#include "engine/component.h"

namespace sw {

class SurgeryTrayManager;

class SwitchScene : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  Routine SwitchToZoomScene(float delay);
  Routine SwitchToCharScene(float delay);
  // NOLINTBEGIN(readability-identifier-naming)
  Routine SwitchToZoomScene_2(float delay);
  Routine SwitchToCharScene_2(float delay);
  // NOLINTEND(readability-identifier-naming)
  /// The head level's zoom button: the close-up opens behind the interface blackout and the tray
  /// brings its first tool.
  void SwitchtoZoom();
  // NOLINTBEGIN(readability-identifier-naming)
  Routine SwitchToZoom_E();
  Routine SwitchToChar_E();
  // NOLINTEND(readability-identifier-naming)

 private:
  /// Waits, blacks the sprites out, and at full black hides one view and shows the other.
  Routine Swap(float delay, Ref<Object> hide, Ref<Object> show);

  Ref<Object> CharaterScene;
  Ref<Object> ZoomScene;
  Ref<Object> ZoomScene2;
  // NOLINTNEXTLINE(bugprone-reserved-identifier)
  Ref<SurgeryTrayManager> _FSurgeryManager;
  bool zoomed_ = false;
};

}  // namespace sw
