/*
 * Ties the component classes of the second menus, the speed-up, the tween players and the
 * ambulance to names in the registry it is given. The names are plain strings, so renaming a class
 * does not change the name it is registered under.
 */
#include "shell/second_shell_components.h"

#include "engine/registry.h"
#include "shell/ambulance_lights.h"
#include "shell/first_menu.h"
#include "shell/patient_selection.h"
#include "shell/rate_popup.h"
#include "shell/speed_up.h"
#include "shell/tween_players.h"

namespace sw {

void RegisterSecondShellComponents(Registry& registry) {
  registry.Add<MainMenuScript>("MainMenuScript");
  registry.Add<SelectionAnimation>("SelectionAnimation");
  registry.Add<SelectionManager>("SelectionManager");
  registry.Add<SelectionPopupClicked>("SelectionPopupClicked");
  registry.Add<CountdownClock>("CountdownClock", Placement::kCanvas);
  registry.Add<RatePopup>("RatePopup", Placement::kCanvas);
  // SpeedUp holds the running speed-up and CanvasSpeedUp the button; they find each other at run
  // time.
  registry.Add<SpeedUp>("SpeedUp");
  registry.Add<CanvasSpeedUp>("CanvasSpeedUp", Placement::kCanvas);
  registry.Add<UIAnimation>("UIAnimation");
  registry.Add<TweenPlayer>("TweenPlayer");
  registry.Add<AmbulanceLights>("AmbulanceLights", Placement::kCanvas);
  registry.Add<AmbulanceScript>("AmbulanceScript", Placement::kCanvas);
  registry.Add<DemoFade>("DemoFade", Placement::kCanvas);
  registry.Add<PEDestoryTimed>("PEDestoryTimed");
  registry.Add<NewSelectionManager>("NewSelectionManager");
}

}  // namespace sw
