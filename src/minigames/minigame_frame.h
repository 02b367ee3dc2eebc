#pragma once
// What every mini-game shares: the wait behind the nurse's story, the level music, the clock,
// the bookkeeping of a win and the popups' way out.

#include <string>

#include "engine/component.h"
#include "engine/text.h"

namespace sw {

/// The frame of a mini-game: the clock that counts down once the nurse has told the game, and
/// the buttons of its popups (go on, try again).
class MiniGameFrame : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  /// Starts the clock; games with more to start add to it.
  virtual void StartGame();
  /// The same game again, from its start.
  void RestartLevel();
  /// On to the next level after a win, back to the level list after a loss.
  void GameOverOk();
  /// What an interstitial reports when it is over: nothing more to do.
  void GoToNextLevel(bool shown);

  /// Set by the nurse's story once she has gone (the find-the-ball game waits for it).
  bool isNurseGone = false;

 protected:
  /// The seconds on the clock at the start; 0 for a game without a clock.
  explicit MiniGameFrame(int seconds) : timeLeft(seconds) {}

  /// Whether the clock has been stopped by the game (checked before each pass).
  virtual bool ClockStopped() const { return false; }
  /// The game's checks after each second of the clock.
  virtual void AfterTick() {}

  /// The game is won: its key, one more level played, the level that follows.
  void RecordWin(const char* key, const char* next_level);
  /// An interstitial after the win, when one is ready.
  void OfferInterstitial();
  /// Pops a panel in through its animation, the confetti with it when it has some.
  void PopIn(Object& panel);
  void StopClock() { Stop(&MiniGameFrame::CountDownE); }

  int timeLeft;
  int minute = 0, second = 0;
  Ref<Text> timeLeftTxt;
  bool successFlag = false;

 private:
  Routine CountDownE();
};

}  // namespace sw
