/*
 * Switches between the patient view and the close-ups, hiding each change behind a fade. The
 * routines with a delay wait, start the FadeSP fade and change the views 1 s later; the two ending
 * in _E use Fade and change them after 0.5 s. SwitchtoZoom also brings out the first tool.
 */
#include "levels/tray/switch_scene.h"

#include "engine/engine.h"
#include "levels/surgery/tray_manager.h"
#include "shell/fades.h"

namespace sw {

void SwitchScene::Describe(Fields& fields) {
  fields.Required("CharaterScene", CharaterScene);
  fields.Required("ZoomScene", ZoomScene);
  fields.Optional("ZoomScene2", ZoomScene2);
  fields.Method("SwitchToZoomScene", &SwitchScene::SwitchToZoomScene);
  fields.Method("SwitchToCharScene", &SwitchScene::SwitchToCharScene);
  fields.Method("SwitchToZoomScene_2", &SwitchScene::SwitchToZoomScene_2);
  fields.Method("SwitchToCharScene_2", &SwitchScene::SwitchToCharScene_2);
  fields.Method("SwitchtoZoom", &SwitchScene::SwitchtoZoom);
}

void SwitchScene::Start() {
  _FSurgeryManager.Reset(engine().FindObjectOfType<SurgeryTrayManager>());
}

// The Refs are taken by value so that they live on in the coroutine across its waits. With a delay
// of 1.1 s the views change 2.1 s after the start; an empty Ref is skipped.
Routine SwitchScene::Swap(float delay, Ref<Object> hide, Ref<Object> show) {
  co_await Seconds(delay);
  if (FadeSP* fade = FadeSP::_fade.get()) fade->FadeInFadeOut();
  co_await Seconds(1);
  if (hide) hide->SetActive(false);
  if (show) show->SetActive(true);
}

Routine SwitchScene::SwitchToZoomScene(float delay) {
  return Swap(delay, CharaterScene, ZoomScene);
}
// The character view comes on before the close-up goes off.
Routine SwitchScene::SwitchToCharScene(float delay) {
  co_await Seconds(delay);
  if (FadeSP* fade = FadeSP::_fade.get()) fade->FadeInFadeOut();
  co_await Seconds(1);
  CharaterScene->SetActive(true);
  ZoomScene->SetActive(false);
}
Routine SwitchScene::SwitchToZoomScene_2(float delay) { return Swap(delay, ZoomScene, ZoomScene2); }
Routine SwitchScene::SwitchToCharScene_2(float delay) {
  return Swap(delay, ZoomScene2, CharaterScene);
}

// A second press while the blackout runs would bring the first tool twice.
void SwitchScene::SwitchtoZoom() {
  if (zoomed_) return;
  // Set before the routine starts, so a press during its wait is already refused.
  zoomed_ = true;
  Run(&SwitchScene::SwitchToZoom_E);
}

Routine SwitchScene::SwitchToZoom_E() {
  if (Object* hint = engine().Find("hand_hint")) hint->SetActive(false);
  if (Fade* fade = Fade::_Fade.get()) fade->FadeInFadeOut();
  co_await Seconds(0.5f);
  if (CharaterScene) CharaterScene->SetActive(false);
  if (ZoomScene) ZoomScene->SetActive(true);
  // The tool is enabled last, when the close-up is already active.
  if (_FSurgeryManager) _FSurgeryManager->EnableTool();
}

Routine SwitchScene::SwitchToChar_E() {
  if (Fade* fade = Fade::_Fade.get()) fade->FadeInFadeOut();
  co_await Seconds(0.5f);
  if (CharaterScene) CharaterScene->SetActive(true);
  if (ZoomScene) ZoomScene->SetActive(false);
}

}  // namespace sw
