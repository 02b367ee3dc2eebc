/*
 * Runs a game of falling things: ItemSpawner clones a random template into one of three lanes
 * every 0.8 seconds, and Bucket steps between lanes on swipes or arrow keys. Collisions carry the
 * results to MiniGame1Manager, from the bucket for catches and from the floor for missed good
 * things. The score is judged in AfterTick, so reaching the target is noticed at the next tick of
 * the clock, while a bad catch calls GameOver at once. Both endings set gameOverFlag, which stops
 * the countdown and any further loss of points.
 */
#include "minigames/catch/catch_game.h"

#include <fmt/format.h>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "shell/level_flow.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

constexpr const char* kGood = "Mini1Target";
constexpr const char* kBad = "Mini1NotTarget";
// Used both for the drop positions and for the bucket's step. The limit of 2 in MoveRight and
// MoveLeft has to stay between 0 and this width.
constexpr float kLaneWidth = 2.5f;
// Where each lane number drops its things.
constexpr float kLaneX[] = {0, kLaneWidth, -kLaneWidth};

constexpr Color kBlue{0x4f / 255.f, 0x93 / 255.f, 0xec / 255.f, 1};
constexpr Color kRed{0xff / 255.f, 0x6f / 255.f, 0x73 / 255.f, 1};

}  // namespace

// ---- manager ----

void MiniGame1Manager::Describe(Fields& fields) {
  MiniGameFrame::Describe(fields);
  fields.Required("targetScore", targetScore);
  fields.Required("scoreValueTxt", scoreValueTxt);
  fields.Required("youWon", youWon);
  fields.Required("gameOverPopUp", gameOverPopUp);
  fields.Required("bucket", bucket);
}

void MiniGame1Manager::ShowScore(Color color) {
  scoreValueTxt->set_text(fmt::format("{} /{}", score, targetScore));
  scoreValueTxt->set_color(color);
}

void MiniGame1Manager::IncreaseScoreUpdate() {
  score += 10;
  ShowScore(kBlue);
}

void MiniGame1Manager::DecreaseScoreUpdate() {
  if (gameOverFlag) return;
  // The score moves in tens, so a score above 0 is at least 10 and this cannot take it below 0.
  if (score > 0) score -= 10;
  ShowScore(kRed);
}

void MiniGame1Manager::AfterTick() {
  // The score is tested before the time, so reaching the target in the last second wins.
  if (score >= targetScore)
    Complete();
  else if (timeLeft == 0)
    GameOver();
}

void MiniGame1Manager::GameOver() {
  // A bad thing can be caught after the target is reached but before the next tick; the win still
  // stands.
  if (score >= targetScore) {
    Complete();
    return;
  }
  if (bucket) bucket->SetActive(false);
  gameOverFlag = true;
  PopIn(*gameOverPopUp);
  if (timeLeftTxt) timeLeftTxt->set_enabled(false);
}

void MiniGame1Manager::Complete() {
  if (bucket) bucket->SetActive(false);
  gameOverFlag = true;
  RecordWin(MyConstants::MiniGame1, "Ribcage");
  PopIn(*youWon);
}

// ---- spawner ----

void ItemSpawner::Describe(Fields& fields) { fields.Required("items", items); }

void ItemSpawner::Start() { Run(&ItemSpawner::CollectableSpawnerE); }

void ItemSpawner::Update() {
  if (engine().input().GetKeyDown(Key::kA)) Spawn(0, 0);
}

Routine ItemSpawner::CollectableSpawnerE() {
  for (;;) {
    // The upper bound is excluded: 0, 1 or 2, which kLaneX turns into the middle, right and left
    // lane.
    const int lane = Random::Range(0, 3);
    Spawn(lane, Random::Range(0, static_cast<int>(items.size())));
    co_await Seconds(0.8f);
  }
}

void ItemSpawner::Spawn(int lane, int item) {
  Object& copy = engine().Instantiate(*items[item]);
  copy.SetActive(true);
  const Vec3 at = object().position();
  copy.set_position({kLaneX[lane], at.y, at.z});
  copy.local_rotation = {0, 0, 0};
}

// ---- bucket ----

void Bucket::Describe(Fields& fields) {
  fields.Required("Speed", Speed);
  fields.Optional("catchBurst", catchBurst);
  fields.Method("MoveRight", &Bucket::MoveRight);
  fields.Method("MoveLeft", &Bucket::MoveLeft);
  fields.Method("Restart", &Bucket::Restart);
}

void Bucket::Start() {
  // The extra hundredth of a second lets the slide end before LaneStep unlocks: with Speed at 0.2
  // the lock lasts 0.21 seconds, so the next step starts from a settled position.
  waitTime = Speed + 0.01f;
  _miniGame1Manager.Reset(engine().FindObjectOfType<MiniGame1Manager>());
}

void Bucket::Update() {
  Input& input = engine().input();
  if (input.GetKeyDown(Key::kRight)) MoveRight();
  if (input.GetKeyDown(Key::kLeft)) MoveLeft();
  const bool held = input.pointer_held();
  // The press edge stores where the swipe began; the release edge below compares with it. Equal
  // positions are a plain tap and move nothing.
  if (held && !held_) previousMousePosX = input.pointer().x;
  if (!held && held_) {
    currentMouserPosX = input.pointer().x;
    // Any sideways travel is a swipe: one lane, never two.
    if (currentMouserPosX > previousMousePosX)
      MoveRight();
    else if (currentMouserPosX < previousMousePosX)
      MoveLeft();
  }
  held_ = held;
}

void Bucket::MoveRight() {
  // From the middle, 0 is below 2 and the step to 2.5 is allowed; from there 2.5 fails the test,
  // so the right lane is the last one.
  if (object().position().x < 2.f) Run(&Bucket::LaneStep, kLaneWidth);
}

void Bucket::MoveLeft() {
  if (object().position().x > -2.f) Run(&Bucket::LaneStep, -kLaneWidth);
}

// A swipe during a step is dropped, not kept for later.
Routine Bucket::LaneStep(float dx) {
  if (!canMove) co_return;
  canMove = false;
  const Vec3 at = object().local_position;
  MoveTo(
      object(),
      {.position = Vec3{at.x + dx, at.y, 0}, .time = Speed, .ease = Ease::kLinear, .local = true});
  co_await Seconds(waitTime);
  canMove = true;
}

void Bucket::OnCollisionEnter(const Collision& collision) {
  Object& item = collision.object();
  if (item.CompareTag(kGood)) {
    engine().Destroy(item);
    SoundController::Do(Sound::PlayToolFound);
    if (catchBurst)
      if (auto* burst = catchBurst->Get<ParticleSystem>()) burst->Play();
    if (_miniGame1Manager) _miniGame1Manager->IncreaseScoreUpdate();
  } else if (item.CompareTag(kBad)) {
    engine().Destroy(item);
    SoundController::Do(Sound::PlayInfectionAppears);
    if (_miniGame1Manager) _miniGame1Manager->GameOver();
    engine().Destroy(object());
  }
}

void Bucket::Restart() { engine().LoadScene(MyConstants::MiniGame1SceneName); }

// ---- floor ----

void BottomCollider::Start() {
  _MiniGame1Manager.Reset(engine().FindObjectOfType<MiniGame1Manager>());
}

void BottomCollider::OnCollisionEnter(const Collision& collision) {
  Object& item = collision.object();
  // Bad things that land cost nothing, and after the end good ones cost nothing either, but
  // whatever lands is still destroyed below.
  if (item.CompareTag(kGood) && _MiniGame1Manager && !_MiniGame1Manager->gameOverFlag) {
    _MiniGame1Manager->DecreaseScoreUpdate();
    SoundController::Do(Sound::PlayPopupDown);
  }
  engine().Destroy(item);
}

}  // namespace sw
