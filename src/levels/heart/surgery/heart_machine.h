#pragma once
// The heart machine that keeps the blood flowing while the heart is out: its four pipes go onto
// the heart on the hand tray one after the other, and are tapped off again once it is back.

#include <vector>

#include "engine/component.h"

namespace sw {

class HS_HeartMachine : public Component {  // NOLINT(readability-identifier-naming)
 public:
  /// Lets the four pipes be tapped off the heart.
  void ChangePipeTags();

 private:
  std::vector<Ref<Object>> pipes;
};

}  // namespace sw
