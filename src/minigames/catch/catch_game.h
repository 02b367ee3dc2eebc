#pragma once
// The catch game: good things fall in three lanes and the player swipes a basket under them;
// a germ in the basket ends the game.

#include <vector>

#include "engine/component.h"
#include "minigames/minigame_frame.h"

namespace sw {

/// The catch game's rules: ten points a catch, ten lost for each good thing that drops.
class MiniGame1Manager : public MiniGameFrame {
 public:
  MiniGame1Manager() : MiniGameFrame(60) {}
  void Describe(Fields& fields) override;

  void IncreaseScoreUpdate();
  void DecreaseScoreUpdate();
  void GameOver();
  void Complete();

  bool gameOverFlag = false;

 protected:
  bool ClockStopped() const override { return gameOverFlag; }
  void AfterTick() override;

 private:
  void ShowScore(Color color);

  int score = 0;
  int targetScore = 100;
  Ref<Text> scoreValueTxt;
  Ref<Object> youWon;
  Ref<Object> gameOverPopUp;
  Ref<Object> bucket;
};

/// Drops a random thing into a random lane, again and again.
class ItemSpawner : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  Routine CollectableSpawnerE();
  void Spawn(int lane, int item);

  std::vector<Ref<Object>> items;
};

/// The basket: one lane left or right for each swipe (or arrow key).
class Bucket : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  void MoveRight();
  void MoveLeft();
  void Restart();

 private:
  Routine LaneStep(float dx);

  float Speed = 0.2f;
  float waitTime = 0;
  bool canMove = true;
  float previousMousePosX = 0, currentMouserPosX = 0;
  bool held_ = false;  // the pointer was down at the last frame
  Ref<Object> catchBurst;
  Ref<MiniGame1Manager> _miniGame1Manager;
};

/// The ground under the lanes: what lands there is gone, and a good thing costs points.
class BottomCollider : public Component {
 public:
  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  // NOLINTNEXTLINE(bugprone-reserved-identifier): the name the scene data uses
  Ref<MiniGame1Manager> _MiniGame1Manager;
};

}  // namespace sw
