#pragma once
#include "engine/registry.h"

namespace sw {

/// The canvas surgery levels' components: trays, views and tools.
void RegisterSurgeryComponents(Registry& registry);

}  // namespace sw
