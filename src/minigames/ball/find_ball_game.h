#pragma once
// The find-the-ball game: a ball hides under one of three cups, the cups swap places, and the
// player taps the cup that hides it; one turn for each life.

#include <vector>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/pointer_events.h"
#include "engine/tween_components.h"
#include "minigames/minigame_frame.h"

namespace sw {

/// The cups' turns: the ball goes under, the cups swap, a pick is right or wrong.
class MiniGame4Manager : public MiniGameFrame {
 public:
  MiniGame4Manager() : MiniGameFrame(0) {}
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

  void GameStart();
  void RightChoice();
  void WrongChoice();
  void UnParentBall();
  void Reset();
  void YouWon();
  void GameOverFail();

  bool canCheck = false;

 private:
  Routine Turn();
  void DrawSwap();
  Routine Swap();
  Routine ResetE();
  void Outcome(bool right);
  void StopAnimating() { isAnimate = false; }

  float minCorrectAns = 2;
  std::vector<Ref<Object>> glass;
  Vec3 tempPos1{}, tempPos2{};
  float animTime = 0.3f;
  float increaseSpeedFactor = 0.05f;
  std::vector<int> numberList, deletedList;
  int random1 = 0, random2 = 0;
  int maxSwitch = 15;
  int switchCount = 0;
  float initialAnimTime = 0;
  int randomItem1 = 0, randomItem2 = 0;
  Ref<Object> glassParent;
  Ref<PositionTween> _tweenPosGlassParent;
  Ref<Object> ball, ballParent;
  std::vector<Vec3> glassPos;
  Ref<Object> rightChoice, wrongChoice;
  int playsCount = 0;
  std::vector<Ref<Image>> lives;
  int correctAnswer = 0;
  Ref<Object> gameOverPopUp, youWonPopUp;
  bool isGameOver = false;
  bool isAnimate = true;
  /// The hand that shows, between turns, that a tap starts the next one.
  Ref<Object> tapHint;
  bool held_ = false;  // the pointer was down at the last frame
};

/// A cup: tapped once the swapping is over, it lifts and tells whether the ball was under it.
class Glass : public Component, public PointerDownHandler {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnPointerDown(const PointerEvent&) override { ObjectPointerDown(); }
  void ObjectPointerDown();

 private:
  Ref<Object> miniGame4Manager;
  Ref<MiniGame4Manager> _miniGame4Manager;
};

}  // namespace sw
