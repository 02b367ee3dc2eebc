// The find-the-ball game: a tap starts each turn; the player keeps an eye on the cup that the
// ball went under while the cups swap, and taps it once they stand still. Five right picks win;
// the win leads on through the loading scene. Also the way to lose it: always the wrong cup.

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/engine.h"
#include "engine/image.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {

constexpr int kTurns = 5;

Object& Cup(Player& p, int i) {
  return p.Need(fmt::format("Table/Play/GlassParent/Glass{}/Cup", i));
}

/// The cup the ball went under, by following it with the eyes; -1 while it is out on the table.
int CupOfBall(Player& p) {
  for (int i = 0; i < 3; ++i)
    if (p.Find(fmt::format("Table/Play/GlassParent/Glass{}/Ball", i))) return i;
  return -1;
}

/// Plays frames until the cups have swapped and then not moved for a while.
void UntilTheCupsRest(Player& p) {
  std::array<Vec3, 3> last{};
  for (int i = 0; i < 3; ++i) last[i] = Cup(p, i).position();
  float still_since = p.now();
  bool swapped = false;
  p.Until(
      [&] {
        bool moved = false;
        for (int i = 0; i < 3; ++i) {
          const Vec3 at = Cup(p, i).position();
          if (std::abs(at.x - last[i].x) + std::abs(at.y - last[i].y) > 1e-3f) moved = true;
          last[i] = at;
        }
        if (moved) still_since = p.now();
        swapped = swapped || moved;
        return swapped && p.now() - still_since > 0.4f;
      },
      30, "the cups to stop swapping");
}

/// Taps the table until a turn starts: the ball goes under a cup.
void StartTurn(Player& p) {
  for (int tries = 0; tries < 8; ++tries) {
    p.Tap(Cup(p, 1));
    const float until = p.now() + 1.5f;
    while (p.now() < until) {
      if (CupOfBall(p) >= 0) return;
      p.Frame();
    }
  }
  throw PlayFailure("no turn started");
}

/// One turn, picking the cup with the ball or another; returns when the pick was taken (its
/// mark starts to grow).
float PlayTurn(Player& p, int turn, bool right) {
  StartTurn(p);
  if (turn == 0) p.Step("under a cup");
  UntilTheCupsRest(p);
  const int hiding = CupOfBall(p);
  if (hiding < 0) throw PlayFailure("lost sight of the ball");
  const int pick = right ? hiding : (hiding + 1) % 3;
  Object& mark = p.Need(right ? "Table/RightMark" : "Table/WrongMark");
  float taken = -1;
  p.Until(
      [&] {
        p.Tap(Cup(p, pick));
        for (int frame = 0; frame < 12 && taken < 0; ++frame) {
          // The mark grows to 3 in 0.4 s from the pick on: its size tells when that was.
          if (mark.local_scale.x > 0) taken = p.now() - mark.local_scale.x / 3 * 0.4f;
          p.Frame();
        }
        return taken >= 0;
      },
      5, "the pick to be taken");
  p.Wait(0.5f);
  if (turn == 0) p.Step(right ? "found" : "missed");
  const Color life = p.Need(fmt::format("Hud/Life{}", turn + 1)).Get<Image>()->color();
  if ((life.g > life.r) != right)
    throw PlayFailure(fmt::format("heart {} is not {}", turn + 1, right ? "green" : "red"));
  return taken;
}

void AwaitTheNurse(Player& p) {
  const float opened = p.now();
  p.Wait(2.1f);  // the game opens from black, in two seconds
  p.Step("story");
  p.Until([&] { return p.Find("NurseStory") == nullptr; }, 7, "the nurse to go");
  const float took = p.now() - opened;
  if (std::abs(took - 5.4f) > 0.06f)
    throw PlayFailure(fmt::format("the nurse went after {:.3f} s, not 5.4 s", took));
}

/// The end comes a fixed while after the last pick.
void ExpectEndAfter(Player& p, float picked, const char* popup, float seconds) {
  p.Until([&] { return p.Find(popup) != nullptr; }, seconds + 1, popup);
  if (std::abs(p.now() - picked - seconds) > 0.06f)
    throw PlayFailure(fmt::format("{} came {:.3f} s after the last pick, not {} s", popup,
                                  p.now() - picked, seconds));
}

}  // namespace

void WalkFindBall(Player& p) {
  const PlayedCount count(p);
  AwaitTheNurse(p);
  float picked = 0;
  // Three right picks of five: the fewest that are more than the two the game asks to beat.
  for (int turn = 0; turn < kTurns; ++turn) picked = PlayTurn(p, turn, turn % 2 == 0);
  ExpectEndAfter(p, picked, "WellDonePanel/Overlay", 3.5f);
  p.Wait(1);
  p.Step("won");
  p.ExpectPref("MiniGame2", 1);  // this game's key, as players' saved flags have it
  p.ExpectPref("LevelsPlayed", count.after());
  p.Tap("WellDonePanel/Panel/Next");
  p.UntilScene("LoadingScene", 5);
  UntilNextLevel(p, "Throat");
}

void LoseFindBall(Player& p) {
  AwaitTheNurse(p);
  float picked = 0;
  // Two right picks are not more than two: still a loss.
  for (int turn = 0; turn < kTurns; ++turn) picked = PlayTurn(p, turn, turn < 2);
  ExpectEndAfter(p, picked, "GameOverPopup/Overlay", 3.f);
}

}  // namespace sw
