/*
 * Checks that a touched collider is the named target of a tagged, held tool, and plays finish
 * particles on an object found by name.
 */
#include "levels/tray/landing_tool.h"

#include "engine/engine.h"

namespace sw {

bool LandingTool::IsTarget(const Collider& other, std::string_view name) const {
  return other.object().name() == name && !object().untagged() && drag().held();
}

void LandingTool::FinishOn(std::string_view target, Vec3 pos) {
  Object* spot = engine().Find(target);
  if (ToolsManager* m = manager(); m && spot) m->PlayFinishParticles(*spot, pos);
}

}  // namespace sw
