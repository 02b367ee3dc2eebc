#pragma once
// A button's attention pulse: it swells and settles twice in 0.4 s.

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace sw {

/// Swells `image` to `peak` and back twice, then sets it back to its size, 1.
Routine ScalePulse(Ref<Object> image, float peak);

}  // namespace sw
