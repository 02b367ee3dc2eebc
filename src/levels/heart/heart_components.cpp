#include "levels/heart/heart_components.h"

#include "engine/registry.h"
#include "levels/heart/checkup_manager.h"
#include "levels/heart/heart_tray.h"
#include "levels/heart/hold_tools.h"
#include "levels/heart/portrait_sound_controller.h"
#include "levels/heart/slowdown_warning.h"
#include "levels/heart/step_timer.h"
#include "levels/heart/tray_tool.h"

namespace sw {

void RegisterHeartComponents(Registry& registry) {
  registry.Add<SoundController_Portrait2D>("SoundController_Portrait2D");
  registry.Add<HeartTray>("HeartTray");
  registry.Add<TrayTool>("TrayTool", Placement::kCanvas);
  registry.Add<GpTimer>("GpTimer", Placement::kCanvas);
  registry.Add<Gameover>("Gameover", Placement::kCanvas);
  registry.Add<SP_Slowdown>("SP_Slowdown", Placement::kCanvas);
  registry.Add<SP_Manager>("SP_Manager");
  registry.Add<SP_Bar>("SP_Bar", Placement::kCanvas);
  registry.Add<SP_Oxygen>("SP_Oxygen", Placement::kCanvas);
  registry.Add<SP_Steth>("SP_Steth", Placement::kCanvas);
  registry.Add<SP_ECG>("SP_ECG", Placement::kCanvas);
}

}  // namespace sw
