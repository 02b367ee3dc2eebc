#pragma once
// The component types of the sprite-tray levels, for scene data.

namespace sw {
class Registry;
void RegisterTrayComponents(Registry& registry);
}  // namespace sw
