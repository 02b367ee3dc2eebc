#pragma once
// The pop-up tap game: germs peep out of holes for a moment; tapping a germ scores, tapping a
// friend costs points.

#include <vector>

#include "engine/component.h"
#include "engine/pointer_events.h"
#include "minigames/minigame_frame.h"

namespace sw {

/// The tap game's rules: waves of one or two pop-ups, ten points a germ, 180 to win.
class MiniGame3Manager : public MiniGameFrame {
 public:
  MiniGame3Manager() : MiniGameFrame(60) {}
  void Describe(Fields& fields) override;
  void StartGame() override;

  void IncreaseScore();
  void DecreaseScore();
  void YouWon();
  void GameOver();

  bool gameOver = false;

 protected:
  bool ClockStopped() const override { return gameOver; }
  void AfterTick() override;

 private:
  Routine Spawning();
  /// A copy of a random template rises in that hole.
  void Appear(int hole);
  /// Every pop-up still up sinks into its hole, so that none peeps out beside the praise.
  void DuckAll();
  void ShowScore();

  int score = 0;
  Ref<Text> scoreText;
  std::vector<Ref<Object>> objectParent;
  std::vector<Ref<Object>> objectToAppear;
  int targetScore = 30;
  Ref<Object> gameOverPopUp;
  Ref<Object> youWonPopup;
  int totalObjectAtOnce = 1;
  int position = 0, newPosition = 0;
  bool won_ = false;
};

/// One pop-up: rises from its hole, stays a moment and sinks back, unless it is tapped first.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class M3_HiddenObjects : public Component, public PointerDownHandler {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnPointerDown(const PointerEvent&) override { ObjectPointerDown(); }

  void AppearObject();
  void ObjectPointerDown();
  /// Sinks into its hole at once and is gone; a tapped pop-up finishes its pulse instead.
  void Duck();

 private:
  Routine Appear();
  Routine Disappear();
  Routine Sink();
  Routine Hit();

  float animTime = 0.3f;
  bool canDisappear = true;
  Ref<Object> gameManager;
  Ref<MiniGame3Manager> _miniGame3Manager;
};

}  // namespace sw
