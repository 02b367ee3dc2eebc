#include "levels/tray/switch_scene.h"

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
}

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

}  // namespace sw
