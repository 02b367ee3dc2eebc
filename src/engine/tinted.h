#pragma once
// Anything drawn with a colour (sprites, images, texts); fades change its alpha.

#include "engine/math.h"

namespace sw {

class Tinted {
 public:
  virtual ~Tinted() = default;
  virtual Color color() const = 0;
  virtual void set_color(Color color) = 0;
};

}  // namespace sw
