#include "engine/collider.h"
#include "engine/registry.h"

namespace sw {

void RegisterEngineComponents(Registry& registry) {
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<CircleCollider>("CircleCollider");
}

}  // namespace sw
