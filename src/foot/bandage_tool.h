#pragma once
// The bandage that closes a level: each wound gets its plaster, and the last one ends the level.

#include "engine/image.h"
#include "foot/foot_tool.h"

namespace sw::foot {

/// A wound that takes a plaster: the plaster shows at once and the wound fades under it.
class BandageToolSupportScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void EnableBandage();
  void HealWound();

 private:
  bool hasBandage = false;
  Ref<Object> thisBandage;
  Ref<Image> thisWound;
};

/// A roll of plasters, put on each wound in turn; the last one ends the level.
class BandageToolScript : public FootTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  /// The tray slot that holds the roll leaves the screen.
  void MoveOut();

 private:
  Routine Dress();

  Ref<Object> GO_bandageSprite;
  bool ended_ = false;
};

}  // namespace sw::foot
