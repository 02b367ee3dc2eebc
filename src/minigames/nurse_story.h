#pragma once
// The nurse who tells each mini-game before it starts, then walks off.

#include "engine/component.h"

namespace sw {

class MiniGameFrame;

/// The story panel: the nurse shows how the game is played, then leaves and the game begins.
class NurseStory : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 private:
  Routine NurseGoingBackE();

  Ref<Object> nurse;
  Ref<Object> ItemSpawner;
  Ref<MiniGameFrame> manager;
};

}  // namespace sw
