/*
 * Runs the thermometer and the sugar tester, which both count a displayed number up to a random
 * reading. After landing, a repeating 0.1 s timer adds one until the number equals the reading;
 * then the timer is cancelled, the text blinks and a last routine takes the tool home. The
 * thermometer then unlocks the next slot, while the sugar tester ends the check-up by calling
 * ChangeScene. Both counts stop on equality, so they must start below the lowest possible reading.
 */
#include "levels/heart/measuring_tools.h"

#include <string>

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "engine/tween_components.h"
#include "levels/heart/constans.h"
#include "levels/heart/portrait_sound_controller.h"

namespace sw {

void SP_Therm::Describe(Fields& fields) {
  TrayTool::Describe(fields);
  fields.Required("ThermText", ThermText);
  fields.Optional("gameNumber", gameNumber);
  fields.Method("ThermTextAnimationStart", &SP_Therm::ThermTextAnimationStart);
  fields.Method("ThermTextAnimation", &SP_Therm::ThermTextAnimation);
}

// The manager writes its variant when it wakes; a thermometer that names one writes it when the
// scene starts, so its number is the one that stands.
void SP_Therm::Awake() {
  TrayTool::Awake();
  // The first number shown is 51. A reading of 92 takes 42 ticks, a little over 4 seconds.
  upper_reading = 50;
}

void SP_Therm::Start() {
  TrayTool::Start();
  // Zero means that the scene names no variant and the manager's stays. This has to come before
  // set_hint below, which reads the result.
  if (gameNumber != 0) Constans::GP_NO = gameNumber;
  _manager.Reset(engine().FindObjectOfType<SP_Manager>());
  set_hint(Constans::GP_NO == 1 ? 2 : 3);
}

void SP_Therm::OnLanded(Collider& spot) {
  Settle(spot.object(), object(),
         {.position = {-70, -50, 0},
          .time = 0.2f,
          .angle = 350,
          .turn_time = 0.2f,
          .ease = Ease::kLinear,
          .turn_ease = Ease::kLinear});
  // Kept because ThermBack needs the spot for its sparkles long after this call has ended.
  therm_collider.Reset(&spot.object());
  // Equals the settle time, so counting begins when the thermometer lies still.
  After(0.2f, &SP_Therm::ThermTextAnimationStart);
  SoundController_Portrait2D::Do(PortraitSound::PlayTempSound);
}

void SP_Therm::ThermTextAnimationStart() {
  randomNo = Random::Range(90, 104);
  Every(0.1f, 0.1f, &SP_Therm::ThermTextAnimation);
  SoundController_Portrait2D::Do(PortraitSound::PlayTempIncrease, true);
}

void SP_Therm::ThermTextAnimation() {
  ++upper_reading;
  if (ThermText) ThermText->set_text(std::to_string(upper_reading));
  if (upper_reading != randomNo) return;
  SoundController_Portrait2D::Do(PortraitSound::PlayTempIncrease, false);
  // Without this the timer would go on past the reading while the text blinks.
  Cancel(&SP_Therm::ThermTextAnimation);
  Run(&SP_Therm::BlinkReading);
}

Routine SP_Therm::BlinkReading() {
  co_await Seconds(0.1f);
  SoundController_Portrait2D::Do(PortraitSound::PlayTempAlert);
  // Four blinks of 0.4 s each, ending with the text visible.
  for (int i = 0; i < 4; ++i) {
    co_await Seconds(0.2f);
    if (ThermText) ThermText->set_enabled(false);
    co_await Seconds(0.2f);
    if (ThermText) ThermText->set_enabled(true);
  }
  Run(&SP_Therm::ThermBack);
}

Routine SP_Therm::ThermBack() {
  co_await Seconds(0.2f);
  if (SP_Manager* manager = _manager.get(); manager && therm_collider)
    manager->PlayFinishParticles(*therm_collider);
  ReturnToSlot(0.3f);
  co_await Seconds(0.3f);
  ChangeImages();
  // In variant 1 the cuff in slot 3 is still to come. In the others it has already been used, and
  // slot 4 follows.
  if (SP_Manager* manager = _manager.get()) manager->EnableTool(Constans::GP_NO == 1 ? 3 : 4);
}

void SP_Sugar::Describe(Fields& fields) {
  TrayTool::Describe(fields);
  fields.Required("sugarPopup", sugarPopup);
  fields.Required("sugar_reading", sugar_reading);
  fields.Required("blood", blood);
  fields.Optional("worriedFace", worriedFace);
  fields.Optional("happyFace", happyFace);
  fields.Method("SugarReadingStart", &SP_Sugar::SugarReadingStart);
  fields.Method("SugarReading", &SP_Sugar::SugarReading);
}

void SP_Sugar::Start() {
  TrayTool::Start();
  _manager.Reset(engine().FindObjectOfType<SP_Manager>());
  set_hint(4);
}

// Every lift brings the hand close, also after a missed drop.
void SP_Sugar::OnLifted() {
  // Both hand routines wait 0.2 s before moving, so a lift soon after a miss could otherwise have
  // the two opposite moves under way together.
  Stop(&SP_Sugar::HandPopup_goback);
  Run(&SP_Sugar::HandPopup_comein);
}

void SP_Sugar::OnDroppedShort() {
  Stop(&SP_Sugar::HandPopup_comein);
  Run(&SP_Sugar::HandPopup_goback);
}

Routine SP_Sugar::HandPopup_comein() {
  co_await Seconds(0.2f);
  if (sugarPopup) MoveTo(*sugarPopup, {.position = Vec3{0, 0, 0}, .time = 0.25f, .local = true});
}

Routine SP_Sugar::HandPopup_goback() {
  co_await Seconds(0.2f);
  if (sugarPopup) MoveTo(*sugarPopup, {.position = Vec3{0, 980, 0}, .time = 0.25f, .local = true});
}

void SP_Sugar::OnLanded(Collider& spot) {
  SoundController_Portrait2D::Do(PortraitSound::PlaySugerCheck);
  sugar_collider.Reset(&spot.object());
  // The hand may still be on its way out from a miss a moment ago.
  Stop(&SP_Sugar::HandPopup_goback);
  // Brings the hand in at once instead of through HandPopup_comein and its wait. If that routine
  // is still pending it does no harm, as it heads for the same place.
  if (sugarPopup) MoveTo(*sugarPopup, {.position = Vec3{0, 0, 0}, .time = 0.25f, .local = true});
  if (sugar_reading) sugar_reading->set_enabled(true);
  spot.object().SetAsFirstSibling();
  // A quick slide onto the fingertip, and a slower, even turn.
  Settle(spot.object(), object(),
         {.position = {-100, -87, 0},
          .time = 0.1f,
          .angle = 318,
          .turn_time = 0.3f,
          .turn_ease = Ease::kLinear});
  Run(&SP_Sugar::ShowBlood);
}

// The drop grows gently on the fingertip, shows a moment, and is gone into the tester.
Routine SP_Sugar::ShowBlood() {
  // Leaves time for the 0.3 s turn to finish before the drop appears.
  co_await Seconds(0.5f);
  if (blood)
    if (auto* grow = blood->Get<ScaleTween>()) grow->PlayForward();
  co_await Seconds(2);
  if (blood)
    if (auto* drop = blood->Get<Image>()) drop->CrossFadeAlpha(0, 0.4f, true);
  // Counting is set off 0.3 s into the drop's 0.4 s fade, so the two overlap slightly.
  After(0.3f, &SP_Sugar::SugarReadingStart);
}

void SP_Sugar::SugarReadingStart() {
  random_reading = Random::Range(160, 200);
  Every(0.1f, 0.1f, &SP_Sugar::SugarReading);
  SoundController_Portrait2D::Do(PortraitSound::PlaySugerReding, true);
}

void SP_Sugar::SugarReading() {
  ++initial_sugarlevel;
  if (sugar_reading) sugar_reading->set_text(std::to_string(initial_sugarlevel));
  // The timer adds exactly one per tick, so the count cannot step over the reading.
  if (initial_sugarlevel != random_reading) return;
  SoundController_Portrait2D::Do(PortraitSound::PlaySugerReding, false);
  Cancel(&SP_Sugar::SugarReading);
  Run(&SP_Sugar::BlinkReading);
}

Routine SP_Sugar::BlinkReading() {
  co_await Seconds(1);
  for (int i = 0; i < 2; ++i) {
    if (sugar_reading) sugar_reading->set_enabled(false);
    co_await Seconds(0.5f);
    if (sugar_reading) sugar_reading->set_enabled(true);
    // The second blink needs no pause after it, since moveback_movingsugar begins with a wait of
    // 1.5 s.
    if (i == 0) co_await Seconds(0.5f);
  }
  Run(&SP_Sugar::moveback_movingsugar);
}

// The order matters: sparkles and the change of face come while the tester is still on the finger,
// and the hand leaves only after the tester is home.
Routine SP_Sugar::moveback_movingsugar() {
  co_await Seconds(1.5f);
  if (SP_Manager* manager = _manager.get(); manager && sugar_collider)
    manager->PlayFinishParticles(*sugar_collider);
  if (worriedFace) worriedFace->SetActive(false);
  if (happyFace) happyFace->SetActive(true);
  co_await Seconds(0.5f);
  ReturnToSlot(0.3f);
  co_await Seconds(0.3f);
  if (sugarPopup)
    MoveTo(*sugarPopup,
           {.position = Vec3{0, 980, 0}, .time = 0.4f, .ease = Ease::kInBack, .local = true});
  SoundController_Portrait2D::Do(PortraitSound::PlayPopupWooshSound);
  ChangeImages();
  // No slot is unlocked here, as this is the last tool. The scene loads about 1.2 s later, which
  // leaves room for the hand's 0.4 s exit.
  if (SP_Manager* manager = _manager.get()) manager->ChangeScene();
}

}  // namespace sw
