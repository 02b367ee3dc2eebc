#pragma once
// While the tool on offer works on the patient, its empty tray fades away, and it shows again
// when the tool may be taken again or goes home. The sprite tray and the heart tray keep one.

#include "engine/object.h"

namespace sw {

class EmptyTrayFade {
 public:
  /// The current tool is now the player's to take.
  void Offer() { watching_ = true; }
  /// Each frame: fades `tray` out while `tool` is locked on its spot, in when it is free again.
  void Follow(const Object* tool, Object& tray);
  /// The tool goes home (or the level ends): the tray shows to take it.
  void Show(Object& tray);

 private:
  static void Fade(Object& tray, float alpha);

  bool watching_ = false;
  bool faded_ = false;
};

}  // namespace sw
