/*
 * Steers a pill by setting its body's velocity from the input axes at each physics step, and
 * watches its height for the way out. Tablet reports the win to MiniGame2Manager, which records it
 * and stops the clock; a loss goes the other way, from the clock's last tick to a flag that Tablet
 * reads before it moves or wins. SmoothCamera2D works apart from both and eases after its target
 * within a band of heights.
 */
#include "minigames/maze/pill_maze.h"

#include <algorithm>
#include <cmath>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "shell/level_flow.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

constexpr float kExitY = 26.5f;
constexpr float kCameraLow = 0, kCameraHigh = 20;

/// A critically damped step towards `target`, as a spring that never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt) {
  // The floor keeps the division below from being by zero.
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2.f / smooth_time;
  const float x = omega * dt;
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

}  // namespace

// ---- manager ----

void MiniGame2Manager::Describe(Fields& fields) {
  MiniGameFrame::Describe(fields);
  fields.Required("youWon", youWon);
  fields.Required("gameOver", gameOver);
  fields.Optional("happyTummy", happyTummy);
}

void MiniGame2Manager::AfterTick() {
  if (timeLeft == 0) GameOver();
}

void MiniGame2Manager::Complete() {
  RecordWin(MyConstants::MiniGame4, "Stomach");  // this game's key, as players' flags have it
}

void MiniGame2Manager::YouWon() {
  // Stopped first, so that the countdown cannot reach zero and call GameOver over a won game.
  StopClock();
  if (happyTummy) happyTummy->SetActive(true);
  PopIn(*youWon);
}

void MiniGame2Manager::GameOver() {
  lost_ = true;
  PopIn(*gameOver);
}

// ---- pill ----

void Tablet::Describe(Fields& fields) { fields.Required("Speed", Speed); }

void Tablet::Start() {
  _rigidbody2D.Reset(object().Get<Rigidbody>());
  srOfTablet.Reset(object().Get<SpriteRenderer>());
  _miniGame2Manager.Reset(engine().FindObjectOfType<MiniGame2Manager>());
}

void Tablet::FixedUpdate() {
  // A lost game cannot be won too: once the time is out the pill stops where it is.
  const bool lost = _miniGame2Manager && _miniGame2Manager->lost();
  // After the win the stick no longer sets the velocity. After a loss it is set to zero at every
  // step, so the pill cannot coast on.
  if (!cleardLevel) {
    Input& input = engine().input();
    movex = lost ? 0 : input.Axis("Horizontal");
    movey = lost ? 0 : input.Axis("Vertical");
    _rigidbody2D->set_velocity({Speed * movex, Speed * movey});
  }
  if (object().position().y > kExitY && !cleardLevel && !lost) {
    // Set before the calls and tested above, so the win is reported once although the pill stays
    // past the exit height.
    cleardLevel = true;
    if (_miniGame2Manager) {
      _miniGame2Manager->Complete();
      _miniGame2Manager->YouWon();
    }
  }
}

void Tablet::Touch(const Object& other, bool touching) {
  if (!other.CompareTag("PipeCollider")) return;
  srOfTablet->set_color(touching ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
  if (touching) SoundController::Do(Sound::PlayBoneCollision);
}

void Tablet::OnCollisionEnter(const Collision& collision) { Touch(collision.object(), true); }
void Tablet::OnCollisionExit(const Collision& collision) { Touch(collision.object(), false); }
void Tablet::OnTriggerEnter(Collider& other) { Touch(other.object(), true); }
void Tablet::OnTriggerExit(Collider& other) { Touch(other.object(), false); }

// ---- camera ----

void SmoothCamera2D::Describe(Fields& fields) {
  fields.Optional("dampTime", dampTime);
  fields.Optional("target", target);
}

void SmoothCamera2D::Update() {
  if (!target) return;
  const Vec3 goal = target->position();
  // Outside the open range from 0 to 20 the camera keeps its last position, so it stops following
  // before the pill reaches the exit at 26.5.
  if (!(goal.y > kCameraLow && goal.y < kCameraHigh)) return;
  const float dt = engine().time().delta;
  Vec3 at = object().position();
  // The middle of an upright 2D view is the camera's own x and y.
  at.x = SmoothDamp(at.x, goal.x, velocity.x, dampTime, dt);
  at.y = SmoothDamp(at.y, goal.y, velocity.y, dampTime, dt);
  // The view stays on the middle column, however far sideways the pill goes.
  at.x = 0;
  object().set_position(at);
}

}  // namespace sw
