#pragma once
// The shell's component types, for scene data.

namespace sw {
class Registry;
void RegisterShellComponents(Registry& registry);
}  // namespace sw
