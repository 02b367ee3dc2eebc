#pragma once
// The base of a tool script that lands on one target, recognised by its object's name, and then
// does its work there.

#include <string_view>

#include "engine/collider.h"
#include "engine/component.h"
#include "levels/tray/move_tool.h"
#include "levels/tray/tools_manager.h"

namespace sw {

class LandingTool : public Component {
 protected:
  /// The dragged tool's trigger touched `other`: true when it is this tool's target and the tool
  /// is in the player's hand (a tool gliding home does not land).
  bool IsTarget(const Collider& other, std::string_view name) const;
  MoveTool& drag() const { return *object().Get<MoveTool>(); }
  ToolsManager* manager() const { return ToolsManager::instance.get(); }
  /// Praise and sparkles on the object of that name.
  void FinishOn(std::string_view target, Vec3 pos);
};

}  // namespace sw
