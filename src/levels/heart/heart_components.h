#pragma once

namespace sw {

class Registry;

/// The heart course's components, by the names that scenes use.
void RegisterHeartComponents(Registry& registry);

}  // namespace sw
