#pragma once
// Anything that shows one picture which an animation may change: sprites on the stage and images
// on a canvas implement it.

#include "engine/assets.h"

namespace sw {

class SpriteHolder {
 public:
  virtual ~SpriteHolder() = default;
  virtual void ShowSprite(Sprite sprite) = 0;
};

}  // namespace sw
