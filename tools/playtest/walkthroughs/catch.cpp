// The catch game: watches what falls and swipes the basket under the good things and away from
// the germs until the win; the win leads on through the loading scene. Also the way to lose it.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/text.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {

constexpr float kLane = 2.5f;

struct Falling {
  int lane;
  float height;  // above the basket's rim
  bool good;
};

std::vector<Falling> WhatFalls(Player& p, const Object& basket) {
  std::vector<Falling> out;
  const float rim = basket.position().y + 0.6f;
  for (const char* tag : {"Mini1Target", "Mini1NotTarget"})
    for (Object* item : p.engine().FindAllWithTag(tag)) {
      const Vec3 at = item->position();
      if (at.y < rim - 0.3f) continue;
      out.push_back({static_cast<int>(std::lround(at.x / kLane)), at.y - rim, tag[5] == 'T'});
    }
  return out;
}

/// A germ arrives in that lane before the basket could get out of it again.
bool Danger(const std::vector<Falling>& falling, int lane) {
  for (const Falling& f : falling)
    if (!f.good && f.lane == lane && f.height < 3.6f) return true;
  return false;
}

/// The lane of the next good thing that no germ comes down before.
int Goal(const std::vector<Falling>& falling, int here) {
  const Falling* best = nullptr;
  for (const Falling& f : falling) {
    if (!f.good || (best && best->height < f.height)) continue;
    bool blocked = false;
    for (const Falling& g : falling)
      if (!g.good && g.lane == f.lane && g.height < f.height + 0.4f) blocked = true;
    if (!blocked) best = &f;
  }
  return best ? best->lane : here;
}

void SwipeTo(Player& p, int step, const std::function<bool()>& busy = {}) {
  const float width = p.options().size.x;
  p.Swipe("Lanes/Bucket", {static_cast<float>(step) * width * 0.08f, 0}, {}, busy);
}

/// A germ is on its way down into that lane: no moment to take a break.
bool GermComing(Player& p, int lane) {
  Object* basket = p.Find("Lanes/Bucket");
  if (!basket) return false;
  for (const Falling& f : WhatFalls(p, *basket))
    if (!f.good && f.lane == lane) return true;
  return false;
}

/// The basket's lane once it has come to rest in one; -9 while it moves.
int RestingLane(const Object& basket) {
  const float x = basket.position().x;
  const int lane = static_cast<int>(std::lround(x / kLane));
  return std::abs(x - static_cast<float>(lane) * kLane) < 0.02f ? lane : -9;
}

/// Watches the basket move: the lane it is about to come to rest in, in the last moment of a
/// move, or -9. A swipe begun then ends after the move, and so is not lost.
class Arrival {
 public:
  int Lane(Player& p, const Object& basket) {
    const float x = basket.position().x;
    const float speed = std::abs(x - last_x_) / std::max(p.now() - last_t_, 1e-3f);
    last_x_ = x;
    last_t_ = p.now();
    const int lane = static_cast<int>(std::lround(x / kLane));
    const float left = std::abs(x - static_cast<float>(lane) * kLane);
    return speed > 0 && left / speed <= 0.08f ? lane : -9;
  }

 private:
  float last_x_ = 0;
  float last_t_ = 0;
};

void AwaitTheGame(Player& p) {
  const float opened = p.now();
  p.Wait(2.1f);  // the game opens from black, in two seconds
  p.Step("story");
  p.Until([&] { return p.Find("Spawner") != nullptr; }, 7, "the first things to fall");
  // The nurse tells the game for 5 s and walks off in 0.4 s; then things fall.
  const float took = p.now() - opened;
  if (std::abs(took - 5.4f) > 0.06f)
    throw PlayFailure(fmt::format("things began to fall after {:.3f} s, not 5.4 s", took));
}

}  // namespace

void WalkCatch(Player& p) {
  const PlayedCount count(p);
  AwaitTheGame(p);
  p.Wait(1.5f);
  p.Step("falling");
  bool shot_half = false;
  Arrival arrival;
  p.Until(
      [&] {
        if (p.Find("WellDonePanel/Panel")) return true;
        if (p.Find("GameOverPopup/Overlay"))
          throw PlayFailure(fmt::format("the game was lost at {} with {} left",
                                        p.Need("Hud/Score/Value").Get<Text>()->text(),
                                        p.Need("Hud/Clock/Value").Get<Text>()->text()));
        Object* basket = p.Find("Lanes/Bucket");
        if (!basket) return false;  // put away at the win, before the panel shows
        const int resting = RestingLane(*basket);
        const int arriving = arrival.Lane(p, *basket);
        const std::vector<Falling> falling = WhatFalls(p, *basket);
        // A germ coming down where the basket arrives: away from it before the basket has
        // quite come to rest there.
        if (resting == -9 && (arriving == -9 || !Danger(falling, arriving))) return false;
        const int here = resting == -9 ? arriving : resting;
        int next = here;
        const int goal = Goal(falling, here);
        if (goal != here) next = here + (goal > here ? 1 : -1);
        if (next == here && Danger(falling, here))
          next = here == 1 ? 0 : here == -1 ? 0 : (Danger(falling, 1) ? -1 : 1);
        if (next != here && !Danger(falling, next))
          SwipeTo(p, next - here, [&] { return GermComing(p, next); });
        if (!shot_half && p.Need("Hud/Score/Value").Get<Text>()->text().starts_with("50 ")) {
          shot_half = true;
          p.Step("half-way");
        }
        return false;
      },
      62, "the win");
  p.Wait(1);
  p.Step("won");
  p.ExpectPref("MiniGame1", 1);
  p.ExpectPref("LevelsPlayed", count.after());
  p.Tap("WellDonePanel/Panel/Next");
  p.UntilScene("LoadingScene", 5);
  p.Wait(0.8f);
  p.Step("loading");
  // The rib-cage level follows; until it is on the build list, the level list.
  UntilNextLevel(p, "Ribcage");
}

void LoseCatch(Player& p) {
  AwaitTheGame(p);
  // Straight into the first germ's lane.
  p.Until(
      [&] {
        if (p.Find("GameOverPopup/Panel")) return true;
        Object* basket = p.Find("Lanes/Bucket");
        if (!basket) return false;
        const int here = RestingLane(*basket);
        if (here == -9) return false;
        for (const Falling& f : WhatFalls(p, *basket))
          if (!f.good && f.lane != here) {
            SwipeTo(p, f.lane > here ? 1 : -1);
            break;
          }
        return false;
      },
      30, "the game-over popup");
}

}  // namespace sw
