/*
 * Enters the surgery components into a registry under text names, which is how scene data refers
 * to them. It covers the knee, rib and head tools together with the managers that run their
 * levels. Each name is spelled exactly like its class, and the tools are also marked for placement
 * on the canvas.
 */
#include "levels/surgery/surgery_components.h"

#include "levels/surgery/head/head_tools.h"
#include "levels/surgery/knee/knee_line_tools.h"
#include "levels/surgery/knee/knee_tools.h"
#include "levels/surgery/rib/rib_line_tools.h"
#include "levels/surgery/rib/rib_tools.h"
#include "levels/surgery/tools/disinfectant.h"
#include "levels/surgery/tools/forceps.h"
#include "levels/surgery/tray_manager.h"
#include "levels/surgery/zoom_manager.h"

namespace sw {

// The strings are a contract with the scene data: if a class is renamed, its string has to stay as
// it is or the scenes must change with it. That holds for odd spellings such as RibSugery_Manager
// too.
void RegisterSurgeryComponents(Registry& registry) {
  // The managers are added without a Placement argument, unlike the tools that follow them.
  registry.Add<ToolsManager_knee>("ToolsManager_knee");
  registry.Add<ToolsManager_2>("ToolsManager_2");
  registry.Add<KneeSurgery_Manager>("KneeSurgery_Manager");
  // G2_D_StickAnimation::Start searches for this type in the scene and copes with finding none.
  registry.Add<RibSugery_Manager>("RibSugery_Manager");
  registry.Add<G1_D_Knife>("G1_D_Knife", Placement::kCanvas);
  registry.Add<G1_D_Marker>("G1_D_Marker", Placement::kCanvas);
  registry.Add<G1_D_ForcepCollision>("G1_D_ForcepCollision", Placement::kCanvas);
  registry.Add<G1_D_Stick>("G1_D_Stick", Placement::kCanvas);
  registry.Add<G1_D_Tweezer>("G1_D_Tweezer", Placement::kCanvas);
  registry.Add<G1_D_Grinder>("G1_D_Grinder", Placement::kCanvas);
  registry.Add<G1_D_LowerClip>("G1_D_LowerClip", Placement::kCanvas);
  registry.Add<G1_D_UpperClip>("G1_D_UpperClip", Placement::kCanvas);
  registry.Add<G1_D_Dropper>("G1_D_Dropper", Placement::kCanvas);
  registry.Add<G1_D_Injection>("G1_D_Injection", Placement::kCanvas);
  registry.Add<G1_D_Needle>("G1_D_Needle", Placement::kCanvas);
  registry.Add<G1_D_NeedleCollision>("G1_D_NeedleCollision", Placement::kCanvas);
  registry.Add<G1_D_Medicine>("G1_D_Medicine", Placement::kCanvas);
  registry.Add<G1_D_Cotton>("G1_D_Cotton", Placement::kCanvas);
  registry.Add<G1_D_Bandage>("G1_D_Bandage", Placement::kCanvas);
  registry.Add<G2_D_Knife>("G2_D_Knife", Placement::kCanvas);
  registry.Add<G2_D_Marker>("G2_D_Marker", Placement::kCanvas);
  registry.Add<G1_D_Forcep>("G1_D_Forcep", Placement::kCanvas);
  registry.Add<G2_D_ForcepCollision>("G2_D_ForcepCollision", Placement::kCanvas);
  registry.Add<G2_D_Stick>("G2_D_Stick", Placement::kCanvas);
  // Not a tool but a plain Component that moves the landed stick and the flaps, yet it takes
  // canvas placement like the stick itself.
  registry.Add<G2_D_StickAnimation>("G2_D_StickAnimation", Placement::kCanvas);
  registry.Add<G2_D_Grinder>("G2_D_Grinder", Placement::kCanvas);
  registry.Add<G2_D_Tweezer>("G2_D_Tweezer", Placement::kCanvas);
  registry.Add<G2_D_Screw>("G2_D_Screw", Placement::kCanvas);
  registry.Add<G2_D_Drill>("G2_D_Drill", Placement::kCanvas);
  registry.Add<G2_D_Clip>("G2_D_Clip", Placement::kCanvas);
  registry.Add<G2_D_Tube>("G2_D_Tube", Placement::kCanvas);
  registry.Add<G2_D_Shock>("G2_D_Shock", Placement::kCanvas);
  registry.Add<G2_D_Needle>("G2_D_Needle", Placement::kCanvas);
  registry.Add<G2_D_Medicine>("G2_D_Medicine", Placement::kCanvas);
  registry.Add<G2_D_Cotton>("G2_D_Cotton", Placement::kCanvas);
  registry.Add<G2_D_Bandage>("G2_D_Bandage", Placement::kCanvas);
  // The last group repeats the pattern: a manager without a placement, then its tools on the
  // canvas.
  registry.Add<FE_FSurgery_Manager>("FE_FSurgery_Manager");
  registry.Add<FSurgery_Cotton>("FSurgery_Cotton", Placement::kCanvas);
  registry.Add<FSurgery_laser>("FSurgery_laser", Placement::kCanvas);
  registry.Add<F_Surgery_Tweezer>("F_Surgery_Tweezer", Placement::kCanvas);
  registry.Add<F_Surgery_Skin>("F_Surgery_Skin", Placement::kCanvas);
  registry.Add<F_Surgery_Glue>("F_Surgery_Glue", Placement::kCanvas);
  registry.Add<F_Surgery_Stitch>("F_Surgery_Stitch", Placement::kCanvas);
  registry.Add<F_Surgery_Bandage>("F_Surgery_Bandage", Placement::kCanvas);
}

}  // namespace sw
