/*
 * Enters the foot clinic's component types in the engine's registry, each under a string equal to
 * its class name, by which scene data can refer to it. It is one flat list of calls and keeps no
 * state of its own. The calls differ in type and name, and most also pass Placement::kCanvas.
 * FootTool and LandingTool, the bases that tools share, have no entry.
 */
#include "foot/foot_components.h"

#include "engine/registry.h"
#include "foot/bandage_tool.h"
#include "foot/empty_tray_bar.h"
#include "foot/foot_sound_controller.h"
#include "foot/foot_tool.h"
#include "foot/fracture_set.h"
#include "foot/gel_tool.h"
#include "foot/germs.h"
#include "foot/injection_tool.h"
#include "foot/laser_tool.h"
#include "foot/legs_swipe.h"
#include "foot/level_selection.h"
#include "foot/massager_tool.h"
#include "foot/move_tool_controller.h"
#include "foot/patient.h"
#include "foot/rub_tools.h"
#include "foot/screws.h"
#include "foot/settings_buttons.h"
#include "foot/simple_drag_tools.h"
#include "foot/small_ui.h"
#include "foot/spray_tool.h"
#include "foot/suction_tool.h"
#include "foot/tweezer_tool.h"
#include "foot/xray_set.h"

namespace sw {

// A new component needs its header included above and a line here. The string is the contract with
// scene data, so a class can be renamed freely only while its string stays the same or the data
// changes with it.
void RegisterFootComponents(Registry& registry) {
  using namespace foot;
  // One instance outlives its scene, and Awake destroys the copies that later scenes bring, so
  // several scenes may each hold one.
  registry.Add<SoundControllerScript>("SoundControllerScript");
  registry.Add<GamePlayManager>("GamePlayManager");
  registry.Add<CharacterControllerScript>("CharacterControllerScript");
  registry.Add<ManagerLegsSwipe>("ManagerLegsSwipe");
  registry.Add<SlideCharacter>("SlideCharacter");
  // EmptyTrayBar looks for this type, together with the armed tag, to tell whether a tool can be
  // taken.
  registry.Add<MoveTool_Controller>("MoveTool_Controller", Placement::kCanvas);
  registry.Add<MoveTool_Controller_2>("MoveTool_Controller_2", Placement::kCanvas);
  registry.Add<EmptyTrayBar>("EmptyTrayBar", Placement::kCanvas);
  registry.Add<SelectionScreenManager>("SelectionScreenManager");
  registry.Add<LoadSceneScript>("LoadSceneScript", Placement::kCanvas);
  registry.Add<Move_Tool>("Move_Tool", Placement::kCanvas);
  registry.Add<MoveTool_Foot>("MoveTool_Foot", Placement::kCanvas);
  registry.Add<ToolsEventController>("ToolsEventController", Placement::kCanvas);
  // Sits on the spot, not on the tool: tools look it up on the object they touched. It takes no
  // kCanvas, unlike the gel, bandage and soap support types below, so the argument can't be
  // inferred from a type's name.
  registry.Add<ToolDirtSupportScript>("ToolDirtSupportScript");
  // Scene data need not supply one, since FinishParticle() creates a bare controller when it finds
  // none.
  registry.Add<FinishParticleController>("FinishParticleController");
  // Belongs on the tool or on the object of its controller; the hand-over looks in that order.
  registry.Add<NextToolScript>("NextToolScript");
  registry.Add<GermsKillController>("GermsKillController", Placement::kCanvas);
  registry.Add<AntAnimationScript>("AntAnimationScript", Placement::kCanvas);
  registry.Add<LobsterAnimationScript>("LobsterAnimationScript", Placement::kCanvas);
  registry.Add<EarthWormAnimationScript>("EarthWormAnimationScript", Placement::kCanvas);
  registry.Add<GermsAnimationScript_Tovik>("GermsAnimationScript_Tovik");
  // The spelling is part of the name that scene data must match, so it has to stay in the string.
  registry.Add<SucktionToolScript>("SucktionToolScript", Placement::kCanvas);
  registry.Add<IceBagToolScript>("IceBagToolScript", Placement::kCanvas);
  registry.Add<TweezerToolScript>("TweezerToolScript", Placement::kCanvas);
  registry.Add<TweezerToolSupportScript>("TweezerToolSupportScript");
  registry.Add<SprayToolScript>("SprayToolScript", Placement::kCanvas);
  registry.Add<XRayToolScript>("XRayToolScript", Placement::kCanvas);
  registry.Add<XRayToolSupportScript>("XRayToolSupportScript", Placement::kCanvas);
  registry.Add<XRayPositionController>("XRayPositionController", Placement::kCanvas);
  registry.Add<BoneBreakPanelScript>("BoneBreakPanelScript", Placement::kCanvas);
  registry.Add<BrokenBoneScript>("BrokenBoneScript", Placement::kCanvas);
  registry.Add<HandPlateScript>("HandPlateScript", Placement::kCanvas);
  registry.Add<BoneTweezerToolScript>("BoneTweezerToolScript", Placement::kCanvas);
  registry.Add<BoneSupportScript>("BoneSupportScript", Placement::kCanvas);
  registry.Add<BoneTweezerToolScript_2>("BoneTweezerToolScript_2", Placement::kCanvas);
  registry.Add<BonePlateSupportScript>("BonePlateSupportScript", Placement::kCanvas);
  registry.Add<BonePlateScript>("BonePlateScript", Placement::kCanvas);
  registry.Add<ScrewSupportScript>("ScrewSupportScript", Placement::kCanvas);
  registry.Add<ScrewScript>("ScrewScript", Placement::kCanvas);
  registry.Add<ScrewDriverToolScript>("ScrewDriverToolScript", Placement::kCanvas);
  registry.Add<LaserToolScript>("LaserToolScript", Placement::kCanvas);
  registry.Add<InjectionToolScript>("InjectionToolScript", Placement::kCanvas);
  registry.Add<GelToolScript>("GelToolScript", Placement::kCanvas);
  registry.Add<GelToolSupportScript>("GelToolSupportScript", Placement::kCanvas);
  // Works as a pair with the next type: this one goes on the roll, the other on each wound that
  // has a plaster to show.
  registry.Add<BandageToolScript>("BandageToolScript", Placement::kCanvas);
  registry.Add<BandageToolSupportScript>("BandageToolSupportScript", Placement::kCanvas);
  registry.Add<MassagerToolScript>("MassagerToolScript", Placement::kCanvas);
  registry.Add<CottonToolScript>("CottonToolScript", Placement::kCanvas);
  registry.Add<TissueToolScript>("TissueToolScript", Placement::kCanvas);
  registry.Add<ShowerToolScript>("ShowerToolScript", Placement::kCanvas);
  registry.Add<CrackerToolScript>("CrackerToolScript", Placement::kCanvas);
  registry.Add<SoapToolScript>("SoapToolScript", Placement::kCanvas);
  registry.Add<SoapToolSupportScript>("SoapToolSupportScript", Placement::kCanvas);
  registry.Add<CottonCollidersHintCall>("CottonCollidersHintCall", Placement::kCanvas);
  registry.Add<SettingButtonsScript2>("SettingButtonsScript2", Placement::kCanvas);
  registry.Add<SettingButtonsScript_New>("SettingButtonsScript_New", Placement::kCanvas);
  registry.Add<KeyToCheck>("KeyToCheck", Placement::kCanvas);
  registry.Add<LettersAnimation>("LettersAnimation", Placement::kCanvas);
  registry.Add<EyeBlinkCanvas>("EyeBlinkCanvas", Placement::kCanvas);
  registry.Add<ProgressBar_Foot>("ProgressBar_Foot", Placement::kCanvas);
  registry.Add<Stop>("Stop");
  // Declares no fields of its own; being present in a scene is enough to have the tune started.
  registry.Add<ClinicTune>("ClinicTune");
  registry.Add<PatientSkin>("PatientSkin", Placement::kCanvas);
  registry.Add<AjeebScript>("AjeebScript");
}

}  // namespace sw
