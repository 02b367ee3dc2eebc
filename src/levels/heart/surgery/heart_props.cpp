/*
 * Drives the heart's beat by flipping sprites, its drag from the hand tray into the chest, and the
 * tray's slides in and out. A repeating timer starts one Beat routine after another, on the bad
 * frames until StopHeartBeat and StartHeartBeat switch to the fresh ones. HS_Handtray::ChangeHeart
 * makes the heart draggable and turns on the collider of its first parent; landing there untags
 * the heart, sends the tray back and lets the machine's pipes be tapped off.
 */
#include "levels/heart/surgery/heart_props.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "levels/heart/constans.h"
#include "levels/heart/portrait_sound_controller.h"
#include "levels/heart/surgery/heart_machine.h"
#include "levels/heart/surgery/surgery_tools.h"
#include "levels/tray/move_tool.h"

namespace sw {

void Heart_Animation::Describe(Fields& fields) {
  fields.Optional("heart", heart);
  fields.Required("badheart_loc", badheart_loc);
  fields.Optional("blockedheart_loc", blockedheart_loc);
  fields.Required("freshheart_loc", freshheart_loc);
  fields.Method("StopHeartBeat", &Heart_Animation::StopHeartBeat);
  fields.Method("StartHeartBeat", &Heart_Animation::StartHeartBeat);
  fields.Method("ReplaceFreshHeart", &Heart_Animation::ReplaceFreshHeart);
  fields.Method("ChangeToFreshHeart", &Heart_Animation::ChangeToFreshHeart);
}

void Heart_Animation::Awake() {
  if (!heart) heart.Reset(&object());
  heart_img.Reset(heart->Get<Image>());
  // The parent at this moment is kept as the landing place, whatever the heart is attached to
  // later.
  heartParent.Reset(object().parent());
}

void Heart_Animation::Start() {
  _tray.Reset(engine().FindObjectOfType<HS_Handtray>());
  _heartmachine.Reset(engine().FindObjectOfType<HS_HeartMachine>());
  _manager.Reset(engine().FindObjectOfType<HS_Tools>());
  // The blocked frames replace the bad ones before any beat is scheduled, because Beat reads the
  // vector through a pointer and takes its size only once.
  if (Constans::GP_NO == 2 && !blockedheart_loc.empty()) {
    badheart_loc = blockedheart_loc;
    if (heart_img) heart_img->sprite = badheart_loc.front();
  }
  Every(0.5f, 1.5f, &Heart_Animation::badheartbeat);
}

void Heart_Animation::badheartbeat() { Run(Beat(&badheart_loc)); }
void Heart_Animation::freshheartbeat() { Run(Beat(&freshheart_loc)); }

// One beat: the frames forth and back, the last one twice.
Routine Heart_Animation::Beat(const std::vector<Sprite>* frames) {
  // With three frames, steps 0 to 5 show 0, 1, 2, 2, 1, 0 and take 0.3 s. An empty list ends the
  // routine at once.
  const int n = static_cast<int>(frames->size());
  for (int step = 0; step < 2 * n; ++step) {
    const int i = step < n ? step : 2 * n - 1 - step;
    if (heart_img) {
      heart_img->sprite = (*frames)[i];
      heart_img->set_enabled(true);
    }
    co_await Seconds(0.05f);
  }
}

void Heart_Animation::StopHeartBeat() {
  // Both calls are needed: CancelAll drops the repeating timer, which would start further beats,
  // and StopAll ends a beat under way, which would draw over the next sprite.
  CancelAll();
  StopAll();
}

// Adds the fresh timer without removing a running one, so StopHeartBeat has to come first, as in
// ReplaceFreshHeart.
void Heart_Animation::StartHeartBeat() {
  fresh_ = true;
  Every(0.5f, 1.5f, &Heart_Animation::freshheartbeat);
}

void Heart_Animation::ReplaceFreshHeart() {
  StopHeartBeat();
  if (heart_img && !freshheart_loc.empty()) heart_img->sprite = freshheart_loc.front();
  StartHeartBeat();
}

// Shows the first fresh frame but starts no beat and leaves fresh_ alone. The tag permits
// dragging, and the place and angle set here are the ones EndDrag returns to.
void Heart_Animation::ChangeToFreshHeart() {
  if (heart_img && !freshheart_loc.empty()) heart_img->sprite = freshheart_loc.front();
  object().set_tag("MoveToolTag");
  if (heartParent)
    if (auto* box = heartParent->Get<Collider>()) box->set_enabled(true);
  MoveTo(object(), {.position = Vec3{-70, 95, 0}, .time = 0.25f, .local = true});
  RotateTo(object(), {.z = -270, .time = 0.25f, .local = true});
}

void Heart_Animation::BeginDrag() {
  if (object().untagged()) return;
  RotateTo(object(), {.z = 0, .time = 0.25f, .local = true});
}

void Heart_Animation::Drag() {
  if (object().untagged()) return;
  FollowPointer(object());
}

void Heart_Animation::EndDrag() {
  if (object().untagged()) return;
  MoveTo(object(), {.position = Vec3{-70, 95, 0}, .time = 0.25f, .local = true});
  RotateTo(object(), {.z = -270, .time = 0.25f, .local = true});
}

void Heart_Animation::OnTriggerEnter(Collider& other) {
  if (object().untagged() || !heartParent || &other.object() != heartParent.get()) return;
  // Untagged before anything else, so that an EndDrag after the landing does not pull the heart
  // back to the tray.
  object().set_tag(std::string(Object::kUntagged));
  StopTweens(object());
  object().SetParent(heartParent.get());
  object().SetAsFirstSibling();
  other.set_enabled(false);
  MoveTo(object(), {.position = Vec3{0, 0, 0}, .time = 0.5f, .local = true});
  ScaleTo(object(), {.scale = Vec3{1, 1, 1}, .time = 0.5f, .local = true});
  RotateTo(object(), {.z = 0, .time = 0.5f, .local = true});
  if (_tray) _tray->Run(&HS_Handtray::TrayBack, 0.5f);
  if (_manager) _manager->PlayFinishParticles(*heartParent, {-20, 60, -10});
  // Any instance will do, even a pipe, since ChangePipeTags looks up the machine itself.
  if (_heartmachine) _heartmachine->ChangePipeTags();
}

void HS_Handtray::Describe(Fields& fields) {
  fields.Required("tween", tween);
  fields.Optional("heart", heart);
  fields.Optional("skeleton", skeleton);
  fields.Optional("SkeletonBackCollider", SkeletonBackCollider);
  fields.Method("BringTray", &HS_Handtray::BringTray);
  fields.Method("TrayBack", &HS_Handtray::TrayBack);
  // HS_JhilriAnimation invokes this method by its string name, so the two must stay the same.
  fields.Method("BringTrayWithSkeleton", &HS_Handtray::BringTrayWithSkeleton);
  fields.Method("ChangeHeart", &HS_Handtray::ChangeHeart);
}

Routine HS_Handtray::BringTray(float delay) {
  co_await Seconds(delay);
  if (tween) tween->PlayForward();
  SoundController_Portrait2D::Do(PortraitSound::PlayJhilriSound);
}

Routine HS_Handtray::TrayBack(float delay) {
  co_await Seconds(delay);
  if (tween) tween->PlayReverse();
  SoundController_Portrait2D::Do(PortraitSound::PlayJhilriSound);
  // Turns the tray's collider on again after BringTrayWithSkeleton has switched it off.
  if (auto* box = object().Get<Collider>()) box->set_enabled(true);
}

void HS_Handtray::BringTrayWithSkeleton() {
  if (auto* box = object().Get<Collider>()) box->set_enabled(false);
  if (skeleton) {
    skeleton->SetActive(true);
    if (auto* box = skeleton->Get<Collider>()) box->set_enabled(true);
    skeleton->set_tag("MoveToolTag");
  }
  if (SkeletonBackCollider) SkeletonBackCollider->set_enabled(true);
  Run(&HS_Handtray::BringTray, 1.f);
}

void HS_Handtray::ChangeHeart() {
  if (heart)
    if (auto* beat = heart->object().Get<Heart_Animation>()) beat->ChangeToFreshHeart();
}

}  // namespace sw
