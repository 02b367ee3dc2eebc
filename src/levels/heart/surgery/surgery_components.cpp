/*
 * Adds the heart operation's concrete components to the registry, each under a string that spells
 * its class name. One function walks the whole list in a single pass and keeps no state of its
 * own. Shared bases such as SurgeryTool and ValveTool are absent; the types built on them are
 * added instead. Type and string are separate arguments, so renaming a class leaves its registered
 * name as it was.
 */
#include "levels/heart/surgery/surgery_components.h"

#include "engine/registry.h"
#include "levels/heart/surgery/closing_tools.h"
#include "levels/heart/surgery/exchange_tools.h"
#include "levels/heart/surgery/heart_block.h"
#include "levels/heart/surgery/heart_machine.h"
#include "levels/heart/surgery/heart_props.h"
#include "levels/heart/surgery/loose_tools.h"
#include "levels/heart/surgery/membrane_tool.h"
#include "levels/heart/surgery/opening_tools.h"
#include "levels/heart/surgery/popup_manager.h"
#include "levels/heart/surgery/rib_tools.h"
#include "levels/heart/surgery/stage_fit.h"
#include "levels/heart/surgery/surgery_tools.h"
#include "levels/heart/surgery/valve_tools.h"

namespace sw {

void RegisterHeartSurgeryComponents(Registry& registry) {
  // Five entries pass no Placement and take the default of Add: HS_Tools, HS_PopupManager,
  // HS_Pipes, HB_Manager and VALVE_Tools. The others name kCanvas. Leaving the argument out still
  // compiles, so a new entry needs a deliberate choice.
  registry.Add<HS_Tools>("HS_Tools");
  // It scales the object it sits on, so whatever has to shrink together belongs under that object.
  registry.Add<PortraitStage>("PortraitStage", Placement::kCanvas);
  registry.Add<HS_PopupManager>("HS_PopupManager");
  registry.Add<Heart_Animation>("Heart_Animation", Placement::kCanvas);
  registry.Add<HS_Handtray>("HS_Handtray", Placement::kCanvas);
  registry.Add<HS_HeartMachine>("HS_HeartMachine", Placement::kCanvas);
  registry.Add<HS_Pipes>("HS_Pipes");
  registry.Add<HS_Scissor>("HS_Scissor", Placement::kCanvas);
  registry.Add<HS_Tongs>("HS_Tongs", Placement::kCanvas);
  registry.Add<HS_RepairCard>("HS_RepairCard", Placement::kCanvas);
  registry.Add<HS_Injection>("HS_Injection", Placement::kCanvas);
  registry.Add<HS_Marker>("HS_Marker", Placement::kCanvas);
  registry.Add<HS_Knife>("HS_Knife", Placement::kCanvas);
  registry.Add<HS_Tissue>("HS_Tissue", Placement::kCanvas);
  registry.Add<HS_Pliers>("HS_Pliers", Placement::kCanvas);
  registry.Add<HS_Skeleton>("HS_Skeleton", Placement::kCanvas);
  // The spelling is the same in type and string; changing it on one side alone makes the two
  // differ.
  registry.Add<HS_Strecher>("HS_Strecher", Placement::kCanvas);
  registry.Add<HS_StrecherCollision>("HS_StrecherCollision", Placement::kCanvas);
  registry.Add<HS_Jhilri>("HS_Jhilri", Placement::kCanvas);
  registry.Add<HS_JhilriAnimation>("HS_JhilriAnimation", Placement::kCanvas);
  registry.Add<HS_Clips>("HS_Clips", Placement::kCanvas);
  registry.Add<HS_ClipCollision>("HS_ClipCollision", Placement::kCanvas);
  registry.Add<HS_Sew>("HS_Sew", Placement::kCanvas);
  registry.Add<HS_SewCollision>("HS_SewCollision", Placement::kCanvas);
  registry.Add<HS_Medicine>("HS_Medicine", Placement::kCanvas);
  registry.Add<HS_Bandage>("HS_Bandage", Placement::kCanvas);
  registry.Add<HB_Manager>("HB_Manager");
  registry.Add<HB_PopupInfo>("HB_PopupInfo", Placement::kCanvas);
  registry.Add<HB_Artery>("HB_Artery", Placement::kCanvas);
  registry.Add<HB_Vacumm>("HB_Vacumm", Placement::kCanvas);
  registry.Add<HB_Laser>("HB_Laser", Placement::kCanvas);
  registry.Add<HB_Dropper>("HB_Dropper", Placement::kCanvas);
  // The valve tools reach this tray by a dynamic_cast of their manager. Under another tray type
  // the cast gives null, and finishing one step would no longer open the next.
  registry.Add<VALVE_Tools>("VALVE_Tools");
  registry.Add<VALVE_Spray>("VALVE_Spray", Placement::kCanvas);
  registry.Add<VALVE_Clip>("VALVE_Clip", Placement::kCanvas);
  registry.Add<VALVE_Scissor>("VALVE_Scissor", Placement::kCanvas);
  registry.Add<VALVE_Tweezer>("VALVE_Tweezer", Placement::kCanvas);
  registry.Add<VALVE_Patti>("VALVE_Patti", Placement::kCanvas);
  registry.Add<VALVE_Stitch>("VALVE_Stitch", Placement::kCanvas);
  registry.Add<VALVE_Dropper>("VALVE_Dropper", Placement::kCanvas);
  registry.Add<VALVE_TouchTools1>("VALVE_TouchTools1", Placement::kCanvas);
  registry.Add<VALVE_TouchTools2>("VALVE_TouchTools2", Placement::kCanvas);
}

}  // namespace sw
