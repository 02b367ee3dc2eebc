#pragma once
// The publisher layer's main module: starts the managers and the dependency check at start-up.

#include "engine/component.h"
#include "engine/registry.h"

namespace sw {

class PublisherLayer : public Component {
 public:
  void Start() override;

 private:
  Routine CheckDependencies();
};

void RegisterServicesComponents(Registry& registry);
/// Forgets what a run of the game left in the services (a new game in the same process).
void ResetServicesState();

}  // namespace sw
