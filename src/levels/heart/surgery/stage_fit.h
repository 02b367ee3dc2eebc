#pragma once
// The operation is laid out for a tall phone screen; in a shorter view (a tablet, or a window on
// a desktop) its stage shrinks so that the head, the chest and the tool tray all stay in sight.

#include "engine/component.h"

namespace sw {

class PortraitStage : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();

  /// The canvas height the stage is laid out for.
  float height = 1280;
};

}  // namespace sw
