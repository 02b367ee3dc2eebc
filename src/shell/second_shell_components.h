#pragma once
// The components of the second menu designs, the speed-up power, the tween players and the
// ambulance decorations.

namespace sw {

class Registry;
void RegisterSecondShellComponents(Registry& registry);

}  // namespace sw
