/*
 * Runs a cups-and-ball game, one turn per entry in lives. A press starts Turn, which hides the
 * ball under a cup; DrawSwap and Swap then call each other until maxSwitch is reached and canCheck
 * opens the cups to a tap. Glass reports right or wrong, Outcome scores it, and ResetE lifts the
 * cups and clears isAnimate for the next press. isAnimate blocks a new turn and canCheck blocks a
 * guess, so each phase has to set its flag at the right moment.
 */
#include "minigames/ball/find_ball_game.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "shell/level_flow.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

// A heart won turns green and a missed one red, in the game's own leaf and coral.
constexpr Color kFound{0x63 / 255.f, 0xc8 / 255.f, 0x78 / 255.f, 1};
constexpr Color kMissed{0xff / 255.f, 0x6f / 255.f, 0x73 / 255.f, 1};

void Slide(Object& object, Vec3 to, float time) {
  MoveTo(object, {.position = to, .time = time, .ease = Ease::kLinear, .local = true});
}

// The delay lets two calls be chained on one object: the second starts when the first has ended.
void Grow(Object& object, float to, float time, float delay = 0) {
  ScaleTo(object, {.scale = Vec3{to, to, to}, .time = time, .delay = delay, .ease = Ease::kLinear});
}

}  // namespace

void MiniGame4Manager::Describe(Fields& fields) {
  MiniGameFrame::Describe(fields);
  fields.Optional("minCorrectAns", minCorrectAns);
  fields.Required("glass", glass);
  fields.Optional("animTime", animTime);
  fields.Optional("increaseSpeedFactor", increaseSpeedFactor);
  fields.Optional("maxSwitch", maxSwitch);
  fields.Required("glassParent", glassParent);
  fields.Required("_tweenPosGlassParent", _tweenPosGlassParent);
  fields.Required("ball", ball);
  fields.Required("ballParent", ballParent);
  fields.Required("rightChoice", rightChoice);
  fields.Required("wrongChoice", wrongChoice);
  fields.Required("lives", lives);
  fields.Required("gameOverPopUp", gameOverPopUp);
  fields.Required("youWonPopUp", youWonPopUp);
  fields.Optional("tapHint", tapHint);
  fields.Method("GameStart", &MiniGame4Manager::GameStart);
  fields.Method("RightChoice", &MiniGame4Manager::RightChoice);
  fields.Method("WrongChoice", &MiniGame4Manager::WrongChoice);
  fields.Method("UnParentBall", &MiniGame4Manager::UnParentBall);
  fields.Method("Reset", &MiniGame4Manager::Reset);
}

void MiniGame4Manager::Start() {
  for (std::size_t i = 0; i < glass.size(); ++i) {
    // Home places are recorded before any swap moves a cup, and Turn puts the cups back there.
    // numberList holds the indexes of the cups still free to be drawn.
    glassPos.push_back(glass[i]->local_position);
    numberList.push_back(static_cast<int>(i));
  }
  initialAnimTime = animTime;
  After(2.f, &MiniGame4Manager::StopAnimating);
  MiniGameFrame::Start();
}

void MiniGame4Manager::Update() {
  Input& input = engine().input();
  const bool held = input.pointer_held();
  // True only in the first frame of a press, so a finger held down from the last turn does not
  // start another.
  const bool pressed = held && !held_;
  held_ = held;
  // A press anywhere starts the next turn, once the nurse has gone and no turn runs.
  const bool ready = !isGameOver && !isAnimate && isNurseGone;
  if (tapHint && tapHint->active_self() != ready) tapHint->SetActive(ready);
  if (pressed && ready) {
    // Set before the turn starts, so later presses are ignored until ResetE clears it.
    isAnimate = true;
    GameStart();
    if (tapHint) tapHint->SetActive(false);
  }
}

void MiniGame4Manager::GameStart() {
  if (playsCount < static_cast<int>(lives.size())) {
    rightChoice->local_scale = {0, 0, 0};
    wrongChoice->local_scale = {0, 0, 0};
    Run(&MiniGame4Manager::Turn);
  }
  // Shortens the swaps turn by turn. Swap reads the value only after Turn's waits, so the first
  // turn is already shortened: with animTime 0.5 and a factor of 0.05, its swaps take 0.45 s and
  // those of the second turn 0.4 s. The factor times the number of lives has to stay below the
  // starting time.
  initialAnimTime -= increaseSpeedFactor;
}

Routine MiniGame4Manager::Turn() {
  switchCount = 0;
  for (std::size_t i = 0; i < glass.size(); ++i) glass[i]->local_position = glassPos[i];
  // The upper bound is exclusive, so spot is 0, 1 or 2 and the ball goes to x -250, 0 or 250. The
  // cup with that index must have its home above that x.
  const int spot = Random::Range(0, 3);
  Slide(*ball, {-250.f + 250.f * static_cast<float>(spot), 0, 0}, 0.4f);
  co_await Seconds(0.6f);
  _tweenPosGlassParent->set_enabled(false);
  Slide(*glassParent, {glassParent->local_position.x, 0, 0}, 0.4f);
  SoundController::Do(Sound::PlayPopupDown);
  co_await Seconds(0.5f);
  // Done after the 0.4 s slide, when the cup covers the ball. From here the ball travels with the
  // cup, and Glass finds it by counting children.
  ball->SetParent(glass[spot].get());
  ball->SetAsFirstSibling();  // behind the cup's picture
  co_await Seconds(0.5f);
  DrawSwap();
}

// Draws two different cups by taking each out of the list. From {0, 1, 2}, a first draw at
// position 1 takes cup 1 and leaves {0, 2}; a second draw at position 1 then takes cup 2.
void MiniGame4Manager::DrawSwap() {
  random1 = Random::Range(0, static_cast<int>(numberList.size()));
  randomItem1 = numberList[random1];
  deletedList.push_back(randomItem1);
  numberList.erase(numberList.begin() + random1);
  random2 = Random::Range(0, static_cast<int>(numberList.size()));
  randomItem2 = numberList[random2];
  deletedList.push_back(randomItem2);
  numberList.erase(numberList.begin() + random2);
  Run(&MiniGame4Manager::Swap);
}

// One cup shrinks away behind, the other grows in front, and they trade places.
Routine MiniGame4Manager::Swap() {
  animTime = initialAnimTime;
  Object& a = *glass[randomItem1];
  Object& b = *glass[randomItem2];
  // Both places are saved before either cup moves, since each one's target is where the other
  // stood.
  tempPos1 = a.local_position;
  tempPos2 = b.local_position;
  co_await Seconds(0.1f);
  // The two cups go back into the list before the next DrawSwap, which needs at least two entries.
  numberList.insert(numberList.end(), deletedList.begin(), deletedList.end());
  deletedList.clear();
  Slide(a, {tempPos2.x, tempPos2.y, 1}, animTime);
  // Two halves make one swap: with animTime 0.4 the cup shrinks to 0.6 for 0.2 s, then grows back
  // to 1 in the next 0.2 s, just as it arrives.
  Grow(a, 0.6f, animTime / 2);
  Grow(a, 1.f, animTime / 2, animTime / 2);
  Slide(b, {tempPos1.x, tempPos1.y, -1}, animTime);
  Grow(b, 1.4f, animTime / 2);
  Grow(b, 1.f, animTime / 2, animTime / 2);
  b.SetAsLastSibling();  // canvases draw in sibling order: the growing cup passes in front
  SoundController::Do(Sound::PlayJhilriSound);
  co_await Seconds(animTime);
  // A small margin for the tweens to land, because the next swap reads its targets from the cups'
  // positions.
  co_await Seconds(0.05f);
  ++switchCount;
  // Tested after counting, so a maxSwitch of 3 gives three swaps and the least a turn can have is
  // one. Guesses open only after the last.
  if (switchCount < maxSwitch)
    DrawSwap();
  else
    canCheck = true;
  for (auto& g : glass) g->local_position.z = 0;
}

void MiniGame4Manager::RightChoice() { Outcome(true); }
void MiniGame4Manager::WrongChoice() { Outcome(false); }

void MiniGame4Manager::Outcome(bool right) {
  // Takes the ball out of the cup before the cups are lifted, so it stays lying in view.
  UnParentBall();
  Object& mark = right ? *rightChoice : *wrongChoice;
  Grow(mark, 3.f, 0.4f);
  Grow(mark, 2.f, 0.2f, 0.4f);
  // Uses playsCount before it is raised: the first guess colours lives[0], the last one the final
  // heart.
  lives[playsCount]->set_color(right ? kFound : kMissed);
  SoundController::Do(right ? Sound::PlayToolFound : Sound::PlayRedNumBlinkCounter);
  if (right) ++correctAnswer;
  ++playsCount;
  if (playsCount == static_cast<int>(lives.size())) {
    isGameOver = true;
    // The score has to be above the limit, not equal to it: with minCorrectAns at 2, two right
    // answers lose and three win.
    if (static_cast<float>(correctAnswer) > minCorrectAns)
      After(3.5f, &MiniGame4Manager::YouWon);
    else
      After(3.f, &MiniGame4Manager::GameOverFail);
  }
}

void MiniGame4Manager::UnParentBall() {
  ball->SetParent(ballParent.get());
  Reset();
}

void MiniGame4Manager::Reset() { Run(&MiniGame4Manager::ResetE); }

Routine MiniGame4Manager::ResetE() {
  co_await Seconds(1);
  switchCount = 0;
  // Each cup keeps its x, so it rises from where the swaps left it; the home places return only in
  // Turn.
  for (int i = 0; i < 3; ++i) Slide(*glass[i], {glass[i]->local_position.x, 200, 0}, 1);
  co_await Seconds(1);
  // The height moves from the cups to their group: a cup goes from 200 to 0 while the group goes
  // from 0 to 200. Both slides are linear and equally long, so with an unscaled group the sum
  // stays 200 and nothing seems to move.
  for (int i = 0; i < 3; ++i) Slide(*glass[i], {glass[i]->local_position.x, 0, 0}, 0.2f);
  Slide(*glassParent, {glassParent->local_position.x, 200, 0}, 0.2f);
  co_await Seconds(0.4f);
  _tweenPosGlassParent->set_enabled(true);
  // After the last heart the flag stays set, so no press can start another turn.
  if (playsCount < static_cast<int>(lives.size())) isAnimate = false;
}

void MiniGame4Manager::YouWon() {
  RecordWin(MyConstants::MiniGame2, "Throat");
  PopIn(*youWonPopUp);
  OfferInterstitial();
}

void MiniGame4Manager::GameOverFail() { PopIn(*gameOverPopUp); }

// ---- cup ----

void Glass::Describe(Fields& fields) {
  fields.Required("miniGame4Manager", miniGame4Manager);
  fields.Method("ObjectPointerDown", &Glass::ObjectPointerDown);
}

void Glass::Start() { _miniGame4Manager.Reset(miniGame4Manager->Get<MiniGame4Manager>()); }

void Glass::ObjectPointerDown() {
  // Taps during the swaps are ignored. The flag is cleared before the answer is sent, so one turn
  // takes one guess.
  if (!_miniGame4Manager || !_miniGame4Manager->canCheck) return;
  _miniGame4Manager->canCheck = false;
  // The ball under a cup is a second child beside its picture.
  miniGame4Manager->SendMessage(object().child_count() >= 2 ? "RightChoice" : "WrongChoice");
  // By now the answer has moved the ball back to ballParent, so the tapped cup rises without it.
  // The 1 s lift fits the wait at the start of ResetE, which then raises all three.
  Slide(object(), {object().local_position.x, 200, 0}, 1);
}

}  // namespace sw
