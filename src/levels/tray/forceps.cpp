/*
 * Runs the two-handed forceps: presses on a half go to the shared Forceps tool, and a half that
 * touches its own spot while held snaps there. The flag hasTopCollided on Forceps orders it all,
 * since it picks the half that moves, the hint that shows and the pair of names Snaps accepts. The
 * second snap locks the tool and starts the level's opening routine, which parts the halves and
 * calls ToolOut. The wound forceps then pass to Opened for the change of view, and the stomach's
 * can later be closed and sent away with ForcepBack.
 */
#include "levels/tray/forceps.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "levels/tray/tools_manager.h"
#include "shell/sound_controller.h"

namespace sw {

void Forceps::Describe(Fields& fields) {
  MoveTool::Describe(fields);
  fields.Required("forcep_right", forcep_right);
  fields.Required("forcep_left", forcep_left);
  fields.Optional("hint_top", hint_top);
  fields.Optional("hint_bottom", hint_bottom);
}

void Forceps::ShowHints(bool shown) {
  // On letting go both are hidden: the first half may just have snapped.
  if (hint_top) hint_top->SetActive(shown && !hasTopCollided);
  if (hint_bottom) hint_bottom->SetActive(shown && hasTopCollided);
}

void ForcepHalf::Awake() {
  _forcep.Reset(object().GetInParent<Forceps>());
  if (!_forcep) _forcep.Reset(engine().FindObjectOfType<Forceps>());
  _toolManager.Reset(engine().FindObjectOfType<ToolsManager>());
}

void ForcepHalf::OnMouseDown() {
  // A half that has snapped hangs under its spot, so a press on it is not passed on. The answer is
  // kept until the release because a snap in mid-drag changes the parent: asked again then, it
  // would keep the release from Forceps, which would still count as held.
  passed_on_ = _forcep && object().parent() == &forceps().object();
  if (passed_on_) forceps().OnMouseDown();
}

void ForcepHalf::OnMouseDrag() {
  if (passed_on_ && _forcep) forceps().OnMouseDrag();
}

void ForcepHalf::OnMouseUp() {
  if (passed_on_ && _forcep) forceps().OnMouseUp();
  passed_on_ = false;
}

bool ForcepHalf::Snaps(const Collider& other, std::string_view first, std::string_view first_spot,
                       std::string_view second, std::string_view second_spot) const {
  // The untagged check shuts out further snaps once the second half has locked the tool.
  if (!_forcep || forceps().object().untagged() || !forceps().held()) return false;
  const std::string& name = object().name();
  const std::string& spot = other.object().name();
  // The order is fixed: until the first half is placed, "forcep_bottom" touching
  // "ForcepColl_bottom" does nothing, because only the first pair of names is compared.
  if (IsSecond()) return name == second && spot == second_spot;
  return name == first && spot == first_spot;
}

void ForcepHalf::Snap(Collider& spot, const ForcepSnap& pose) {
  // Read before the flag changes below; afterwards the first half would pass for the second.
  const bool second = IsSecond();
  if (second) {
    forceps().object().set_tag(std::string(Object::kUntagged));
  } else {
    // From here Forceps moves, turns and shows forcep_left in place of forcep_right.
    forceps().hasTopCollided = true;
  }
  if (auto* own = object().Get<Collider>()) own->set_enabled(false);
  spot.set_enabled(false);
  object().SetParent(&spot.object());
  // The turn begun by the press lasts 0.25 s and may still be running when a quick player reaches
  // the spot; it would work against the pose set here.
  StopTweens(object());
  MoveTo(object(), {.position = pose.position, .time = 0.25f, .local = true});
  if (pose.angle) RotateTo(object(), {.z = *pose.angle, .time = 0.25f, .local = true});
  object().local_scale = {pose.scale, pose.scale, pose.scale};
  if (Object* marker = spot.object().child(0)) marker->SetActive(false);
  SoundController::Do(Sound::PlayForcepAttach);
}

// ---- eye ----

void ForcepCollision::Describe(Fields& fields) {
  fields.Required("f_top", f_top);
  fields.Required("f_bottom", f_bottom);
  fields.Required("eye_strech", eye_strech);
  fields.Required("normal_eye", normal_eye);
  fields.Required("problems", problems);
}

void ForcepCollision::OnTriggerEnter(Collider& other) {
  if (!Snaps(other, "forcep_top", "ForcepColl_top", "forcep_bottom", "ForcepColl_bottom")) return;
  // Must be asked before Snap, which sets hasTopCollided: asked later, the first half would
  // already start the opening.
  const bool second = IsSecond();
  Snap(other, {.position = {0, second ? -2.1f : 2.1f, 0}, .scale = 0.85f});
  if (second) Run(&ForcepCollision::ForcepAnimation);
}

Routine ForcepCollision::ForcepAnimation() {
  co_await Seconds(1);
  SoundController::Do(Sound::PlayPopupWooshSound);
  MoveTo(*f_top, {.position = Vec3{0, 3, 0}, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  MoveTo(*f_bottom,
         {.position = Vec3{0, -3, 0}, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  ScaleTo(normal_eye->object(), {.y = 1.5f, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  ScaleTo(eye_strech->object(), {.y = 1.f, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  Color normal = normal_eye->color();
  Color stretched = eye_strech->color();
  // Ten steps of 0.05 s last as long as the 0.5 s tweens above, so the normal eye fades out and
  // the stretched one fades in while the lids part.
  for (int step = 0; step < 10; ++step) {
    normal.a -= 0.1f;
    stretched.a += 0.1f;
    normal_eye->set_color(normal);
    eye_strech->set_color(stretched);
    co_await Seconds(0.05f);
  }
  SoundController::Do(Sound::PlayInfectionAppears);
  // The fifth entry is faded in, not scaled: each of the four rounds below adds 0.25 to its alpha,
  // 1 in all. Without that entry or its renderer, the others still grow.
  auto* tissue = problems.size() > 4 && problems[4] ? problems[4]->Get<SpriteRenderer>() : nullptr;
  Color tissue_color = tissue ? tissue->color() : Color{};
  for (int i = 0; i < 4 && i < static_cast<int>(problems.size()); ++i) {
    if (tissue) {
      tissue_color.a += 0.25f;
      tissue->set_color(tissue_color);
    }
    if (problems[i])
      ScaleTo(*problems[i],
              {.scale = Vec3{1, 1, 1}, .time = 0.3f, .ease = Ease::kOutBack, .local = true});
    co_await Seconds(0.1f);
  }
  co_await Seconds(0.5f);
  if (ToolsManager* m = manager()) m->ToolOut();
  SoundController::Do(Sound::particlesEffect);
}

// ---- wounds ----

void WoundForceps::Describe(Fields& fields) {
  fields.Required("f_top", f_top);
  fields.Required("f_bottom", f_bottom);
  fields.Required("cut", cut);
}

void WoundForceps::Awake() {
  // The base fills in the forceps and the manager; without it Snaps would refuse every touch.
  ForcepHalf::Awake();
  _switchScene.Reset(engine().FindObjectOfType<SwitchScene>());
}

void WoundForceps::OnTriggerEnter(Collider& other) {
  if (!Snaps(other, "forcep_right", "ForcepColl_right", "forcep_left", "ForcepColl_left")) return;
  const bool second = IsSecond();
  // Snap hangs the half under the spot, so the old parent has to be noted first.
  Object* before = object().parent();
  Snap(other, {.position = {second ? -0.65f : 0.65f, 0, 0}, .scale = 0.34f, .angle = SnapAngle()});
  if (second) Run(&WoundForceps::ForcepAnimation, Ref<Object>(before));
}

// `spot` is where the second half was before it snapped: the sparkles' place.
Routine WoundForceps::ForcepAnimation(Ref<Object> spot) {
  co_await Seconds(1);
  const auto [right, left] = Open();
  MoveTo(*f_top, {.x = right, .time = 0.7f, .local = true});
  MoveTo(*f_bottom, {.x = left, .time = 0.7f, .local = true});
  ScaleTo(*cut, {.x = 1, .time = 0.7f, .local = true});
  // Nothing waits for the 0.7 s tweens: the tool is handed over and the view change begins while
  // the cut is still opening.
  if (ToolsManager* m = manager()) m->ToolOut();
  Opened(spot ? *spot : object());
}

// The sparkles go on the half's present parent, the spot it snapped to, so the earlier parent
// passed in is not needed.
void ForcepCollision_Blood::Opened(Object&) {
  if (_switchScene) _switchScene->Run(&SwitchScene::SwitchToZoomScene_2, 0.1f);
  if (ToolsManager* m = manager(); m && object().parent())
    m->PlayFinishParticles(*object().parent(), {0, 0, 0});
}

void ForcepCollision_Stomach::Describe(Fields& fields) {
  WoundForceps::Describe(fields);
  fields.Method("ForcepBack", &ForcepCollision_Stomach::ForcepBack);
}

void ForcepCollision_Stomach::Opened(Object& spot) {
  forParticles.Reset(&spot);
  if (_switchScene) _switchScene->Run(&SwitchScene::SwitchToZoomScene, 0.1f);
  SoundController::Do(Sound::particlesEffect);
  SoundController::Do(Sound::PlayCutOpen);
  if (ToolsManager* m = manager()) {
    if (ParticleSystem* sparkle = m->well_done_particles()) sparkle->Play();
    m->PlayFinishParticles(*forParticles, {0, 0, 0});
  }
}

// The needle has come: the cut closes a little and the forceps slide away.
Routine ForcepCollision_Stomach::ForcepBack() {
  co_await Seconds(0.5f);
  // 0.65 is the x the halves snap to, a little inside the 0.75 of Open(), while the cut narrows
  // from 1 to 0.2. The wait below matches these tweens, so the slide away starts only once they
  // are done.
  MoveTo(*f_top, {.x = 0.65f, .time = 0.7f, .local = true});
  MoveTo(*f_bottom, {.x = -0.65f, .time = 0.7f, .local = true});
  ScaleTo(*cut, {.x = 0.2f, .time = 0.7f, .local = true});
  co_await Seconds(0.7f);
  MoveTo(*f_top, {.x = 6, .time = 0.5f, .local = true});
  MoveTo(*f_bottom, {.x = -6, .time = 0.5f, .local = true});
  SoundController::Do(Sound::PlayPopupWooshSound);
  // On a wide screen "away" is not yet out of view: once there they go for good.
  co_await Seconds(0.6f);
  if (f_top) f_top->SetActive(false);
  if (f_bottom) f_bottom->SetActive(false);
}

}  // namespace sw
