/*
 * Adds the shell's sound, fade, menu, hint and view-fitting components to the registry the caller
 * passes in, each under a string equal to its class name. The string is what the registry is
 * given, so it has to stay the same when a class is renamed, or data that uses the old name no
 * longer matches.
 */
#include "shell/shell_components.h"

#include "engine/registry.h"
#include "shell/back_key.h"
#include "shell/fades.h"
#include "shell/hints.h"
#include "shell/level_list.h"
#include "shell/menus.h"
#include "shell/panels.h"
#include "shell/screen_fit.h"
#include "shell/sound_controller.h"
#include "shell/splash.h"
#include "shell/well_done.h"

namespace sw {

void RegisterShellComponents(Registry& registry) {
  registry.Add<SoundController>("SoundController");
  registry.Add<SoundManager>("SoundManager");
  registry.Add<Fade>("Fade", Placement::kCanvas);
  registry.Add<FadeSP>("FadeSP");
  registry.Add<PanelAnimation>("PanelAnimation", Placement::kCanvas);
  registry.Add<ProgressBar>("ProgressBar", Placement::kCanvas);
  registry.Add<WellDone>("WellDone");
  registry.Add<NextLevelLoading>("NextLevelLoading");
  registry.Add<LoadingScreen>("LoadingScreen");
  registry.Add<LoadingDots>("LoadingDots");
  registry.Add<SplashManager>("SplashManager");
  registry.Add<SplashAnimationManager>("SplashAnimationManager");
  registry.Add<ManagerScript>("ManagerScript");
  registry.Add<ShownWithAddress>("ShownWithAddress", Placement::kCanvas);
  registry.Add<SelectManager>("SelectManager");
  registry.Add<LevelsRef>("LevelsRef");
  registry.Add<LevelSelect>("LevelSelect");
  registry.Add<LevelIndicateVorla>("LevelIndicateVorla");
  registry.Add<Exit>("Exit");
  registry.Add<Pause>("Pause");
  registry.Add<SettingsButton>("SettingsButton");
  registry.Add<DragHint>("DragHint");
  registry.Add<DragHintRect>("DragHintRect", Placement::kCanvas);
  registry.Add<TapHintScript>("TapHintScript");
  registry.Add<TapHintScriptRect>("TapHintScriptRect", Placement::kCanvas);
  // SafeArea changes only an object that has a RectLayout; on another object its Awake does
  // nothing.
  registry.Add<SafeArea>("SafeArea", Placement::kCanvas);
  // Only the five concrete scalers are listed. Their base, SpriteScaler, leaves ScaleFor pure
  // virtual, so no object of it can be created.
  registry.Add<ScaleWidthToScreenWidth>("ScaleWidthToScreenWidth");
  registry.Add<ScaleWidthStrechToScreenWidth>("ScaleWidthStrechToScreenWidth");
  registry.Add<ScaleHeightToScreenHeight>("ScaleHeightToScreenHeight");
  registry.Add<ScaleHeightStrechToScreenHeight>("ScaleHeightStrechToScreenHeight");
  registry.Add<BgScaleToScreenSize>("BgScaleToScreenSize");
  registry.Add<MySetAnchor>("MySetAnchor");
}

}  // namespace sw
