#pragma once
// The suture needle: dragged from stitch spot to stitch spot, it sews one stitch at each; after
// the last one it goes home. When it comes in, the forceps leave the wound.

#include "engine/collider.h"
#include "engine/component.h"
#include "levels/tray/forceps.h"
#include "levels/tray/landing_tool.h"

namespace sw {

class Needle : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

  int current_collision = 0;

 private:
  Routine SewAnimation(Ref<Object> sew);

  int total_collisions = 0;
  Ref<ForcepCollision_Stomach> _forcep;
  bool allSewed = false;
};

}  // namespace sw
