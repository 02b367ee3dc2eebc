/*
 * Scales its object by canvas height over design height, capped at 1: 960 of 1280 gives 0.75, 1600
 * gives 1.
 */
#include "levels/heart/surgery/stage_fit.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/view.h"

namespace sw {

void PortraitStage::Describe(Fields& fields) { fields.Optional("height", height); }

void PortraitStage::Fit() {
  const float shown = engine().view().canvas_size().y;
  const float scale = shown > 0 ? std::min(1.f, shown / height) : 1.f;
  object().local_scale = {scale, scale, 1};
}

}  // namespace sw
