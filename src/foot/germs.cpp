/*
 * Moves the germs about and stops them when they are killed. A CrawlingGerm repeats the steps that
 * lap() returns, the worm pulses on the spot, and GermsAnimationScript_Tovik walks one object
 * through positions taken from its fields. GermsKillController fades the germ's picture, brings up
 * the splash and sends the creature a stop message by name. The stop methods here end tweens as
 * well as sound, since a tween runs on by itself once started.
 */
#include "foot/germs.h"

#include <algorithm>

#include "engine/tween.h"
#include "foot/foot_sound_controller.h"

namespace sw::foot {

void GermsKillController::Describe(Fields& fields) {
  fields.Required("GO_GermSplashImage", GO_GermSplashImage);
  fields.Optional("GO_GermAnimationScript", GO_GermAnimationScript);
  fields.Optional("funtionToStopAnimation", funtionToStopAnimation);
  fields.Optional("nextToolScript", nextToolScript);
}

void GermsKillController::Start() { GO_GermSplashImage->CrossFadeAlpha(0, 0, false); }

void GermsKillController::KillGerm() {
  if (auto* germ = object().Get<Image>()) germ->CrossFadeAlpha(0, 1, false);
  SoundControllerScript::Do(FootSound::Play_KillingGerms);
  if (Image* splash = GO_GermSplashImage.get()) splash->CrossFadeAlpha(1.5f, 1, false);
  // The name has to be one the creature answers to, such as the "StopAnimation" that CrawlingGerm
  // registers.
  if (Object* creature = GO_GermAnimationScript.get())
    creature->SendMessage(funtionToStopAnimation);
}

void CrawlingGerm::Describe(Fields& fields) {
  fields.Optional("isAlive", isAlive);
  fields.Method("StopAnimation", &CrawlingGerm::StopAnimation);
}

void CrawlingGerm::Start() {
  Run(&CrawlingGerm::Crawl);
  if (auto* sound = object().Get<AudioSource>()) sound->Play();
}

// Tween time and wait are separate: the ant's Move(212, -164, 0.5f, 3) walks for half a second and
// then stands for 2.5. A lap needs at least one step, as an empty one would loop without ever
// waiting.
Routine CrawlingGerm::Crawl() {
  while (isAlive) {
    for (const CrawlStep& step : lap()) {
      if (step.set_angle) {
        Vec3 angles = object().rotation();
        angles.z = *step.set_angle;
        object().set_rotation(angles);
      }
      if (step.move_to)
        MoveTo(
            object(),
            {.position = *step.move_to, .time = step.time, .ease = Ease::kLinear, .local = true});
      if (step.turn_to)
        RotateTo(object(),
                 {.z = *step.turn_to, .time = step.time, .ease = Ease::kLinear, .local = true});
      co_await Seconds(step.wait);
    }
  }
}

// isAlive is read between laps, so on its own it would let the germ finish the current one; Stop
// ends the routine mid-lap and StopTweens halts the move under way.
void CrawlingGerm::StopAnimation() {
  if (auto* sound = object().Get<AudioSource>()) sound->Stop();
  StopTweens(object());
  isAlive = false;
  Stop(&CrawlingGerm::Crawl);
  set_enabled(false);
}

namespace {
constexpr CrawlStep Move(float x, float y, float time, float wait) {
  return {.move_to = Vec3{x, y, 0}, .time = time, .wait = wait};
}
constexpr CrawlStep Turn(float z, float time, float wait) {
  return {.turn_to = z, .time = time, .wait = wait};
}
}  // namespace

std::span<const CrawlStep> AntAnimationScript::lap() const {
  // Static because the returned span points into the table, which Crawl goes on reading across its
  // waits.
  static const CrawlStep kLap[] = {
      Move(139, -106, 4, 4),
      {.set_angle = -120, .move_to = Vec3{205, -147, 0}, .time = 2, .wait = 2},
      Turn(-165, 0.5f, 0.5f),
      Move(212, -164, 0.5f, 3),
      Turn(-220, 0.5f, 0.5f),
      Move(100, -300, 3, 3),
      Turn(-11, 0.5f, 2.5f),
  };
  return kLap;
}

std::span<const CrawlStep> LobsterAnimationScript::lap() const {
  static const CrawlStep kLap[] = {
      Move(130, -65, 4.5f, 4.5f), Turn(-260, 0.5f, 3), Turn(-360, 0.5f, 0.5f), Move(130, 80, 3, 3),
      Turn(-480, 0.5f, 0.5f),     Move(250, 35, 3, 3), Turn(-230, 0.5f, 3),
  };
  return kLap;
}

void LobsterAnimationScript::StopAnimation() {
  CrawlingGerm::StopAnimation();
  if (auto* image = object().Get<Image>()) image->set_enabled(false);
}

// The ping-pong has no end of its own; StopTweens in StopAnimation ends it.
void EarthWormAnimationScript::Start() {
  ScaleTo(object(), {.scale = Vec3{1.1f, 1.1f, 0},
                     .time = 0.5f,
                     .ease = Ease::kLinear,
                     .loop = Loop::kPingPong,
                     .local = true});
  if (auto* sound = object().Get<AudioSource>()) sound->Play();
}

void EarthWormAnimationScript::StopAnimation() {
  if (auto* sound = object().Get<AudioSource>()) sound->Stop();
  StopTweens(object());
  if (auto* image = object().Get<Image>()) image->set_enabled(false);
  set_enabled(false);
}

void GermsAnimationScript_Tovik::Describe(Fields& fields) {
  fields.Optional("ant", ant);
  fields.Optional("lobster", lobster);
  fields.Optional("antMovementsTime", antMovementsTime);
  fields.Optional("antMovements", antMovements);
  fields.Optional("antMovementsWait", antMovementsWait);
  fields.Optional("lobsterMovementsTime", lobsterMovementsTime);
  fields.Optional("lobsterMovements", lobsterMovements);
  fields.Optional("lobsterMovementsWait", lobsterMovementsWait);
}

// Without a walker or a step there is nothing to walk, and no wait to keep the loop in time.
void GermsAnimationScript_Tovik::Start() {
  if (ant && !antMovementsTime.empty() && !antMovements.empty() && !antMovementsWait.empty())
    Run(&GermsAnimationScript_Tovik::Walk);
}

Routine GermsAnimationScript_Tovik::Walk() {
  // The shortest list sets the lap: with 5 positions, 4 times and 3 waits, i runs 0, 1, 2, 0.
  // Start has ruled out empty lists, which would make the remainder below divide by zero.
  const std::size_t steps =
      std::min({antMovementsTime.size(), antMovements.size(), antMovementsWait.size()});
  for (std::size_t i = 0;; i = (i + 1) % steps) {
    // The wait comes before its move, so antMovementsWait[0] delays the very first one.
    co_await Seconds(antMovementsWait[i]);
    if (Object* walker = ant.get())
      MoveTo(*walker, {.position = antMovements[i],
                       .time = antMovementsTime[i],
                       .ease = Ease::kOutBack,
                       .local = true});
  }
}

}  // namespace sw::foot
