#pragma once
// The clinic's tray bar fades away while none of its tools waits in it to be taken, and shows
// again as soon as one does.

#include "engine/component.h"

namespace sw::foot {

/// The bar behind a clinic tray, seen only while a tool lies on it ready to be taken.
class EmptyTrayBar : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

 private:
  /// A tool under `holder` that the player may take now.
  static bool HoldsArmedTool(const Object& holder);

  /// Where the tray's tools rest; the bar's own parent when left out.
  Ref<Object> tray;
  bool shown_ = true;
};

}  // namespace sw::foot
