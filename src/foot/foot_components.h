#pragma once
// The foot clinic's component types, for scene data.

namespace sw {

class Registry;
void RegisterFootComponents(Registry& registry);

}  // namespace sw
