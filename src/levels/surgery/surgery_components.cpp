#include "levels/surgery/surgery_components.h"

#include "levels/surgery/rib/rib_line_tools.h"
#include "levels/surgery/tray_manager.h"
#include "levels/surgery/zoom_manager.h"

namespace sw {

void RegisterSurgeryComponents(Registry& registry) {
  registry.Add<ToolsManager_knee>("ToolsManager_knee");
  registry.Add<ToolsManager_2>("ToolsManager_2");
  registry.Add<KneeSurgery_Manager>("KneeSurgery_Manager");
  registry.Add<RibSugery_Manager>("RibSugery_Manager");
  registry.Add<G2_D_Knife>("G2_D_Knife", Placement::kCanvas);
  registry.Add<G2_D_Marker>("G2_D_Marker", Placement::kCanvas);
}

}  // namespace sw
