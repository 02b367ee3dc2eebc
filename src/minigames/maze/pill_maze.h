#pragma once
// The pill maze: the player steers a pill with the on-screen stick up through a maze of pipes to
// the tummy at the top, before the two minutes are out.

#include "engine/component.h"
#include "engine/rigidbody.h"
#include "engine/sprite_renderer.h"
#include "minigames/minigame_frame.h"

namespace sw {

/// The maze's rules: out at the top wins, the clock running out loses.
class MiniGame2Manager : public MiniGameFrame {
 public:
  MiniGame2Manager() : MiniGameFrame(120) {}
  void Describe(Fields& fields) override;

  void Complete();
  void YouWon();
  void GameOver();

  /// The time is out and the game lost: the pill stays where it is.
  bool lost() const { return lost_; }

 protected:
  void AfterTick() override;

 private:
  Ref<Object> youWon;
  Ref<Object> gameOver;
  /// The tummy's smile, shown once the pill is in.
  Ref<Object> happyTummy;
  bool lost_ = false;
};

/// The pill: it goes where the stick points and blushes red while it touches a pipe.
class Tablet : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Touch(const Object& other, bool touching);

  Ref<Rigidbody> _rigidbody2D;
  float Speed = 2.5f;
  float movex = 0, movey = 0;
  Ref<SpriteRenderer> srOfTablet;
  Ref<MiniGame2Manager> _miniGame2Manager;
  bool cleardLevel = false;
};

/// The camera follows the pill up the middle of the maze, and stands still at its two ends.
class SmoothCamera2D : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

 private:
  float dampTime = 0.15f;
  Vec3 velocity{0, 0, 0};
  Ref<Object> target;
};

}  // namespace sw
