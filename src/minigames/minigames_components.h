#pragma once
// The mini-games' component types, for scene data.

namespace sw {

class Registry;
void RegisterMiniGameComponents(Registry& registry);

}  // namespace sw
