#include "foot/legs_swipe.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "foot/foot_levels.h"
#include "foot/foot_prefs.h"
#include "services/publisher/analytics.h"
#include "shell/level_flow.h"
#include "shell/sound_controller.h"

namespace sw::foot {

// NOLINTNEXTLINE(readability-identifier-naming)
void SlideCharacter::MoveCharacter(bool toRight, float time) {
  const Vec3 at = object().position();
  if ((toRight && at.x < 0) || (!toRight && at.x > 0))
    MoveTo(object(), {.position = Vec3{-at.x, at.y, at.z}, .time = time, .ease = Ease::kLinear});
}

void ManagerLegsSwipe::Describe(Fields& fields) {
  fields.Required("leftLeg", leftLeg);
  fields.Required("rightLeg", rightLeg);
  fields.Required("leftLegTools", leftLegTools);
  fields.Required("rightLegTools", rightLegTools);
  fields.Optional("WellDoneParticles", WellDoneParticles);
  fields.Optional("isRandom", isRandom);
  fields.Required("GO_DonePopUp", GO_DonePopUp);
  fields.Required("setPref", setPref);
  fields.Method("Move", &ManagerLegsSwipe::Move);
  fields.Method("LevelComplete", &ManagerLegsSwipe::LevelComplete);
}

void ManagerLegsSwipe::Awake() { _instance.Reset(this); }

void ManagerLegsSwipe::Start() {
  orientation_ = Orientation::Left;
  if (isRandom && Random::Range(0, 2) == 1) {
    orientation_ = Orientation::Right;
    moving_ = true;
    Run(&ManagerLegsSwipe::ChangeLeg, true, 0.f);
  }
}

void ManagerLegsSwipe::LevelComplete(bool done) {
  if (moving_) {
    // The last tool may finish while the legs slide: the level ends once they have.
    if (done) end_waiting_ = true;
    return;
  }
  if (done) {
    Finish();
    return;
  }
  moving_ = true;
  Run(&ManagerLegsSwipe::ChangeLeg, orientation_ == Orientation::Left, 0.25f);
  orientation_ = orientation_ == Orientation::Left ? Orientation::Right : Orientation::Left;
}

// NOLINTNEXTLINE(readability-identifier-naming)
Routine ManagerLegsSwipe::ChangeLeg(bool leftToRight, float time) {
  Object& leaving = leftToRight ? *leftLeg : *rightLeg;
  Object& entering = leftToRight ? *rightLeg : *leftLeg;
  const float d = leftToRight ? kSwapDistance : -kSwapDistance;
  (leftToRight ? *leftLegTools : *rightLegTools).SetActive(false);
  const Vec3 gone = leaving.local_position + Vec3{d, 0, 0};
  MoveTo(leaving, {.position = gone, .time = 3 * time, .ease = Ease::kLinear, .local = true});
  co_await Seconds(time);
  // Hidden, the leg would pause a third of the way; it finishes its trip out of sight so that
  // the next swap brings it back to where it began.
  leaving.SetActive(false);
  StopTweens(leaving);
  leaving.local_position = gone;
  if (auto* body = engine().FindObjectOfType<SlideCharacter>())
    body->MoveCharacter(leftToRight, time);
  entering.SetActive(true);
  const Vec3 in = entering.local_position + Vec3{d, 0, 0};
  MoveTo(entering, {.position = in, .time = time, .ease = Ease::kLinear, .local = true});
  co_await Seconds(time);
  (leftToRight ? *rightLegTools : *leftLegTools).SetActive(true);
  moving_ = false;
  if (end_waiting_) {
    end_waiting_ = false;
    Finish();
  }
}

void ManagerLegsSwipe::Finish() {
  MarkLevelPlayed(setPref);
  // The next clinic level opens; a replay of an earlier one keeps what is already open. The
  // value names the highest open button, so the last level opens no ninth: its next patient
  // waits at the clinic's menu.
  if (const int index = LevelIndex(engine().scene_name()); index >= 0) {
    const int last = static_cast<int>(kLevelScenes.size()) - 1;
    const int open = std::min(index + 1, last);
    Prefs::SetInt(Constants::LEVEL, std::max(Prefs::GetInt(Constants::LEVEL), open));
  }
  if (ParticleSystem* particles = WellDoneParticles.get()) particles->Play();
  sw::SoundController::Do(Sound::PlayGoodJobSound);
  try {
    DUReduvavod::NewProgressionEvent(LevelStatus::Complete, "9", "", -1);
  } catch (...) {  // analytics never stop the level
  }
  if (PanelAnimation* panel = GO_DonePopUp.get()) panel->AnimatePanel();
}

}  // namespace sw::foot
