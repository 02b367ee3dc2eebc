/*
 * Binds the names used in scene data to the component classes of the tray levels. Types registered
 * here directly include those that more than one level uses, such as Stomach_Tweezer, which also
 * works in the BloodCount scene. Five levels add further types through their own register
 * functions, called at the end with the same registry.
 */
#include "levels/tray/tray_components.h"

#include "engine/registry.h"
#include "levels/tray/asthma/asthma_tools.h"
#include "levels/tray/blood/blood_tools.h"
#include "levels/tray/cotton.h"
#include "levels/tray/dropper.h"
#include "levels/tray/eye/eye_tools.h"
#include "levels/tray/eye_blink.h"
#include "levels/tray/forceps.h"
#include "levels/tray/knife.h"
#include "levels/tray/move_tool.h"
#include "levels/tray/needle.h"
#include "levels/tray/stomach/stomach_tools.h"
#include "levels/tray/switch_scene.h"
#include "levels/tray/throat/throat_tools.h"
#include "levels/tray/tools_manager.h"
#include "levels/tray/tweezer.h"
#include "levels/tray/undress.h"

namespace sw {

// The string is the key that scene data refers to, so renaming a class is harmless while its
// string stays. The three types marked kCanvas are registered for canvas placement; the others
// take the default.
void RegisterTrayComponents(Registry& registry) {
  registry.Add<ToolsManager>("ToolsManager");
  registry.Add<MoveTool>("MoveTool");
  registry.Add<MoveTool_2>("MoveTool_2", Placement::kCanvas);
  registry.Add<Cotton_2>("Cotton_2", Placement::kCanvas);
  registry.Add<Cotton>("Cotton");
  registry.Add<Knife>("Knife");
  registry.Add<DragKnife>("DragKnife");
  registry.Add<Needle>("Needle");
  registry.Add<SwitchScene>("SwitchScene");
  registry.Add<CharEye_SP>("CharEye_SP");
  registry.Add<CharEye_Can>("CharEye_Can", Placement::kCanvas);
  registry.Add<CharacterGetNaked>("CharacterGetNaked");
  registry.Add<Dropper>("Dropper");
  registry.Add<Blood_DropperClick>("Blood_DropperClick");
  registry.Add<Forceps>("Forceps");
  registry.Add<ForcepCollision>("ForcepCollision");
  registry.Add<ForcepCollision_Blood>("ForcepCollision_Blood");
  registry.Add<ForcepCollision_Stomach>("ForcepCollision_Stomach");
  registry.Add<Stomach_Tweezer>("Stomach_Tweezer");
  registry.Add<Stomach_HandTray>("Stomach_HandTray");
  RegisterAsthmaComponents(registry);
  RegisterEyeComponents(registry);
  RegisterThroatComponents(registry);
  RegisterBloodComponents(registry);
  RegisterStomachComponents(registry);
}

}  // namespace sw
