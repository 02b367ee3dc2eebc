/*
 * Runs a game of pop-ups that rise from holes and are tapped for points. Spawning sends one or two
 * clones a wave into random holes, and each M3_HiddenObjects then runs its own routines: up, a
 * short stay, down, destroyed. A tap changes the manager's score and hands the object to Hit, with
 * canDisappear deciding which routine may destroy it. The clock's AfterTick judges the score, and
 * a win makes the pop-ups still showing sink.
 */
#include "minigames/tap/tap_game.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "shell/level_flow.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

constexpr Vec3 kDown{0, -160, 0};
constexpr Vec3 kUp{0, 35, 0};
constexpr Vec3 kRest{0, 0, 0};
constexpr Vec3 kGone{0, -180, 0};

void Slide(Object& object, Vec3 to, float time) {
  MoveTo(object, {.position = to, .time = time, .ease = Ease::kLinear, .local = true});
}

void Pulse(Object& object, float to) {
  ScaleTo(object, {.scale = Vec3{to, to, to}, .time = 0.1f, .ease = Ease::kLinear});
}

}  // namespace

// ---- manager ----

void MiniGame3Manager::Describe(Fields& fields) {
  MiniGameFrame::Describe(fields);
  fields.Required("scoreText", scoreText);
  fields.Required("objectParent", objectParent);
  fields.Required("objectToAppear", objectToAppear);
  fields.Optional("targetScore", targetScore);
  fields.Required("gameOverPopUp", gameOverPopUp);
  fields.Required("youWonPopup", youWonPopup);
}

void MiniGame3Manager::StartGame() {
  MiniGameFrame::StartGame();
  Run(&MiniGame3Manager::Spawning);
}

Routine MiniGame3Manager::Spawning() {
  for (;;) {
    co_await Seconds(1);
    // Tested once a wave, after the first wait, so a wave already under way still finishes.
    if (gameOver) co_return;
    // The upper bound is excluded, giving 1 or 2. A wave of one takes 3 seconds with its waits, a
    // wave of two 3.5; the second draw needs at least two holes to end.
    totalObjectAtOnce = Random::Range(1, 3);
    position = Random::Range(0, static_cast<int>(objectParent.size()));
    newPosition = position;
    Appear(position);
    if (totalObjectAtOnce == 2) {
      co_await Seconds(0.5f);
      // Two of one wave never share a hole; nothing keeps track across waves.
      while (newPosition == position)
        newPosition = Random::Range(0, static_cast<int>(objectParent.size()));
      Appear(newPosition);
    }
    co_await Seconds(2);
  }
}

void MiniGame3Manager::Appear(int hole) {
  const int pick = Random::Range(0, static_cast<int>(objectToAppear.size()));
  Object& copy = engine().Instantiate(*objectToAppear[pick]);
  copy.SetParent(objectParent[hole].get(), false);
  copy.SetActive(true);
  auto* pop_up = copy.Get<M3_HiddenObjects>();
  if (!pop_up) return;
  pop_up->AppearObject();
  // The second of a wave may come after the win: it stays down in its hole.
  if (won_) pop_up->Duck();
}

void MiniGame3Manager::ShowScore() { scoreText->set_text(fmt::format("{} /180", score)); }

void MiniGame3Manager::IncreaseScore() {
  score += 10;
  ShowScore();
}

void MiniGame3Manager::DecreaseScore() {
  // Steps are of ten, so the score stops at 0.
  if (score > 0) score -= 10;
  ShowScore();
}

void MiniGame3Manager::AfterTick() {
  if (timeLeft == 0) {
    gameOver = true;
    // Reaching the target in the last second still wins.
    if (score >= targetScore)
      YouWon();
    else
      GameOver();
  } else if (score >= targetScore) {
    gameOver = true;
    YouWon();
  }
}

void MiniGame3Manager::DuckAll() {
  // Duck only starts a routine that destroys the object after a wait, so the list of children does
  // not change while it is walked.
  for (const Ref<Object>& hole : objectParent)
    for (const auto& child : hole->children())
      if (auto* pop_up = child->Get<M3_HiddenObjects>()) pop_up->Duck();
}

void MiniGame3Manager::YouWon() {
  RecordWin(MyConstants::MiniGame3, "BloodCount");
  // Set before DuckAll, so a pop-up that arrives later ducks on its own in Appear.
  won_ = true;
  DuckAll();
  PopIn(*youWonPopup);
  OfferInterstitial();
}

void MiniGame3Manager::GameOver() { PopIn(*gameOverPopUp); }

// ---- pop-up ----

void M3_HiddenObjects::Describe(Fields& fields) {
  fields.Required("gameManager", gameManager);
  fields.Method("AppearObject", &M3_HiddenObjects::AppearObject);
  fields.Method("ObjectPointerDown", &M3_HiddenObjects::ObjectPointerDown);
}

void M3_HiddenObjects::Awake() {
  if (gameManager) _miniGame3Manager.Reset(gameManager->Get<MiniGame3Manager>());
}

void M3_HiddenObjects::AppearObject() { Run(&M3_HiddenObjects::Appear); }

Routine M3_HiddenObjects::Appear() {
  object().local_position = kDown;
  object().local_scale = {1, 1, 1};
  // Gives 1 to 4, used as an index one lower: 1 stays 0.8 seconds, 4 only 0.2.
  const int stay = Random::Range(1, 5);
  co_await Seconds(0.1f);
  Slide(object(), kUp, animTime);
  co_await Seconds(animTime);
  Slide(object(), kRest, 0.1f);
  constexpr float kStays[] = {0.8f, 1.0f, 1.3f, 0.2f};
  co_await Seconds(kStays[stay - 1]);
  Run(&M3_HiddenObjects::Disappear);
}

Routine M3_HiddenObjects::Disappear() {
  // A tap may have come while Appear was still waiting; Hit then owns the object and this routine
  // leaves it alone.
  if (!canDisappear) co_return;
  Slide(object(), kUp, 0.1f);
  co_await Seconds(0.08f);
  Slide(object(), kGone, animTime);
  co_await Seconds(animTime);
  // Tested again because a tap can land during the slide down.
  if (canDisappear) engine().Destroy(object());
}

void M3_HiddenObjects::ObjectPointerDown() {
  // Hit clears canDisappear, so further taps on the same object do not score.
  if (!canDisappear || !_miniGame3Manager) return;
  if (object().CompareTag("Mini3_Target")) {
    _miniGame3Manager->IncreaseScore();
    SoundController::Do(Sound::PlayInsectShootingSound);
  } else if (object().CompareTag("Mini3_NotTarget")) {
    _miniGame3Manager->DecreaseScore();
    SoundController::Do(Sound::PlayRedNumBlinkCounter);
  }
  Run(&M3_HiddenObjects::Hit);
}

void M3_HiddenObjects::Duck() {
  if (!canDisappear) return;
  // Both routines are stopped so that neither starts another slide against the sinking one.
  Stop(&M3_HiddenObjects::Appear);
  Stop(&M3_HiddenObjects::Disappear);
  Run(&M3_HiddenObjects::Sink);
}

Routine M3_HiddenObjects::Sink() {
  Slide(object(), kGone, animTime);
  co_await Seconds(animTime);
  // A tap while sinking still counts, and Hit then does the destroying.
  if (canDisappear) engine().Destroy(object());
}

Routine M3_HiddenObjects::Hit() {
  // Cleared first: from here on taps, Duck and the leaving routines give way, and only the end of
  // this one destroys the object.
  canDisappear = false;
  Stop(&M3_HiddenObjects::Disappear);
  // A slide still running would pull the object away from the rest position set next.
  StopTweens(object(), TweenKind::kMove);
  object().local_position = kRest;
  co_await Seconds(0.05f);
  // Two swells to 1.3 and back; with the waits the object is gone 0.55 seconds after the tap.
  Pulse(object(), 1.3f);
  co_await Seconds(0.1f);
  Pulse(object(), 1.f);
  co_await Seconds(0.1f);
  Pulse(object(), 1.3f);
  co_await Seconds(0.1f);
  Pulse(object(), 1.f);
  co_await Seconds(0.2f);
  engine().Destroy(object());
}

}  // namespace sw
