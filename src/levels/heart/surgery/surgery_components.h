#pragma once
// The heart operation's component types.

namespace sw {

class Registry;

void RegisterHeartSurgeryComponents(Registry& registry);

}  // namespace sw
