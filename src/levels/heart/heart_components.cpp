/*
 * Ties the component names that scenes contain to the classes that implement them, by filling the
 * registry it is given. Tools, bars, clocks and pictures are added with Placement::kCanvas, while
 * the sound controller and the two tray managers keep the default placement.
 */
#include "levels/heart/heart_components.h"

#include "engine/registry.h"
#include "levels/heart/angina_tools.h"
#include "levels/heart/blood_pressure.h"
#include "levels/heart/checkup_manager.h"
#include "levels/heart/heart_tray.h"
#include "levels/heart/hold_tools.h"
#include "levels/heart/measuring_tools.h"
#include "levels/heart/patient_animations.h"
#include "levels/heart/portrait_sound_controller.h"
#include "levels/heart/slowdown_warning.h"
#include "levels/heart/step_timer.h"
#include "levels/heart/surgery/surgery_components.h"
#include "levels/heart/syringe_and_cloth.h"
#include "levels/heart/tray_tool.h"

namespace sw {

// Each string repeats its class name letter for letter, odd spellings such as HeartBeat_Animationn
// included. The compiler does not compare the two, so renaming a class must leave the string alone
// unless the scenes change with it.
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
  registry.Add<SP_BP>("SP_BP", Placement::kCanvas);
  registry.Add<SP_BPMachine>("SP_BPMachine", Placement::kCanvas);
  registry.Add<SP_Therm>("SP_Therm", Placement::kCanvas);
  registry.Add<SP_Sugar>("SP_Sugar", Placement::kCanvas);
  registry.Add<SP_Injection>("SP_Injection", Placement::kCanvas);
  registry.Add<SP_Cloth>("SP_Cloth", Placement::kCanvas);
  registry.Add<ANG_capsule>("ANG_capsule", Placement::kCanvas);
  registry.Add<ANG_rod>("ANG_rod", Placement::kCanvas);
  registry.Add<HeartBeat_Animationn>("HeartBeat_Animationn", Placement::kCanvas);
  registry.Add<EyeCloseAnim>("EyeCloseAnim", Placement::kCanvas);
  registry.Add<PictureByVariant>("PictureByVariant", Placement::kCanvas);
  // The operation's components go into the same registry, so one call from outside covers check-up
  // and surgery.
  RegisterHeartSurgeryComponents(registry);
}

}  // namespace sw
