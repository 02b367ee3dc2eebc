/*
 * Switches a surgery level between the whole patient and the close-up, changing the objects only
 * after a blackout has had 0.5 s to cover the screen. ZoomIn ends by starting the tray, and the
 * tray calls SwitchToCharScene when its rules ask for the zoom out. The list hidden_ carries the
 * pictures switched off on the way in over to the way out.
 */
#include "levels/surgery/zoom_manager.h"

#include <functional>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/tween.h"
#include "levels/surgery/tray_manager.h"
#include "shell/fades.h"

namespace sw {

void SurgeryZoomManager::Describe(Fields& fields) {
  fields.Required("myChar", myChar);
  fields.Required("zoom_bg", zoom_bg);
  fields.Required("zoom_knee", zoom_knee);
  fields.Optional("hiddenInCloseUp", hiddenInCloseUp);
  fields.Method("SwitchToCharScene", &SurgeryZoomManager::SwitchToCharScene);
}

void SurgeryZoomManager::Awake() {
  _toolsManager.Reset(engine().FindObjectOfType<SurgeryTrayManager>());
}

void SurgeryZoomManager::SwitchToCharScene() { Run(&SurgeryZoomManager::SwitchToCharScene_E); }

Routine SurgeryZoomManager::ZoomIn() {
  if (Fade* fade = Fade::_Fade.get()) fade->FadeInFadeOut();
  co_await Seconds(0.5f);  // the screen is black
  zoom_bg->SetActive(true);
  zoom_knee->SetActive(true);
  HideCharParts();
  co_await Seconds(0.5f);
  const float s = zoom_scale_;
  ScaleTo(*zoom_knee, {.scale = Vec3{s, s, s}, .time = 1, .ease = Ease::kLinear, .local = true});
  // This is 0.1 s longer than the zoom itself; in all, the tray is brought 0.5 + 0.5 + 1.1 = 2.1 s
  // after ZoomIn starts.
  co_await Seconds(1.1f);
  if (SurgeryTrayManager* tray = _toolsManager.get()) tray->BringTray();
}

Routine SurgeryZoomManager::SwitchToCharScene_E() {
  co_await Seconds(out_wait_);
  if (Fade* fade = Fade::_Fade.get()) fade->FadeInFadeOut();
  co_await Seconds(0.5f);
  zoom_bg->SetActive(false);
  zoom_knee->SetActive(false);
  myChar->SetActive(true);
  ShowCharParts();
}

void SurgeryZoomManager::HideCharParts() {
  std::function<void(Object&)> hide = [&](Object& o) {
    // Only pictures showing now are recorded, so one that was already off stays off when
    // ShowCharParts restores the list.
    if (auto* image = o.Get<Image>(); image && image->enabled()) {
      image->set_enabled(false);
      hidden_.emplace_back(image);
    }
    for (const auto& child : o.children()) hide(*child);
  };
  for (const Ref<Object>& part : hiddenInCloseUp)
    if (part) hide(*part);
}

void SurgeryZoomManager::ShowCharParts() {
  for (const Ref<Image>& image : hidden_)
    if (image) image->set_enabled(true);
  hidden_.clear();
}

void KneeSurgery_Manager::Describe(Fields& fields) {
  SurgeryZoomManager::Describe(fields);
  fields.Method("ZoomKnee", &KneeSurgery_Manager::ZoomKnee);
}

void KneeSurgery_Manager::ZoomKnee(const Ref<Object>& knee) {
  // The tag doubles as a latch: once it is removed, a second tap returns here and cannot start
  // another ZoomIn.
  if (!knee || knee->untagged()) return;
  knee->set_tag(std::string(Object::kUntagged));
  if (Object* marker = knee->child(0)) marker->SetActive(false);
  Run(&KneeSurgery_Manager::ZoomIn);
}

void RibSugery_Manager::Describe(Fields& fields) {
  SurgeryZoomManager::Describe(fields);
  fields.Method("ZoomRib", &RibSugery_Manager::ZoomRib);
}

void RibSugery_Manager::ZoomRib() { Run(&RibSugery_Manager::ZoomIn); }

}  // namespace sw
