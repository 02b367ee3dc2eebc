// The pill maze: looks at the pipes to find the way through, then steers the pill along it with
// the on-screen stick, into the tummy; the win leads on through the loading scene. Also the way
// to lose it: steering into a dead end and waiting there.

#include <fmt/format.h>

#include <cmath>
#include <deque>
#include <glm/geometric.hpp>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/engine.h"
#include "engine/text.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {

// The grid as the pipes show it: cells of 2 units from the maze's bottom left.
constexpr float kCell = 2;
constexpr int kColumns = 5, kRows = 15;

struct Cell {
  int column, row;
  bool operator==(const Cell&) const = default;
  bool operator<(const Cell& o) const { return std::tie(column, row) < std::tie(o.column, o.row); }
};

struct Maze {
  Vec2 origin;
  std::vector<Vec2> pipes;  // the middles of the pipes

  bool Blocked(Vec2 edge) const {
    for (Vec2 pipe : pipes)
      if (std::abs(pipe.x - edge.x) < 0.2f && std::abs(pipe.y - edge.y) < 0.2f) return true;
    return false;
  }
  Vec2 Middle(Cell c) const {
    return origin + Vec2{(static_cast<float>(c.column) + 0.5f) * kCell,
                         (static_cast<float>(c.row) + 0.5f) * kCell};
  }
  Cell At(Vec2 p) const {
    return {static_cast<int>(std::floor((p.x - origin.x) / kCell)),
            static_cast<int>(std::floor((p.y - origin.y) / kCell))};
  }
  /// The cells from `from` to the top row, by the shortest way between the pipes.
  std::vector<Cell> Way(Cell from) const {
    std::map<Cell, Cell> came;
    std::deque<Cell> open{from};
    came[from] = from;
    while (!open.empty()) {
      const Cell c = open.front();
      open.pop_front();
      if (c.row == kRows - 1) {
        std::vector<Cell> way{c};
        for (Cell at = c; !(at == from); at = came[at]) way.insert(way.begin(), came[at]);
        return way;
      }
      for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const Cell n{c.column + dc, c.row + dr};
        if (n.column < 0 || n.column >= kColumns || n.row < 0 || n.row >= kRows) continue;
        if (came.contains(n)) continue;
        const Vec2 edge = (Middle(c) + Middle(n)) * 0.5f;
        if (Blocked(edge)) continue;
        came[n] = c;
        open.push_back(n);
      }
    }
    throw PlayFailure("no way through the maze");
  }
};

Maze LookAtTheMaze(Player& p) {
  Maze maze;
  const Vec3 origin = p.Need("Maze").position();
  maze.origin = {origin.x, origin.y};
  for (Object* pipe : p.engine().FindAllWithTag("PipeCollider"))
    maze.pipes.emplace_back(pipe->position().x, pipe->position().y);
  return maze;
}

/// Steers the pill through the middles of `way`, then on to `beyond` (if any).
void SteerAlong(Player& p, const Maze& maze, const std::vector<Cell>& way,
                std::optional<Vec2> beyond, const std::function<bool()>& done) {
  Ref<Object> pill(&p.Need("Pill"));
  std::size_t next = 1;
  p.Steer(
      "Controls/Stick",
      [&]() -> std::optional<Vec2> {
        if (!pill || done()) return std::nullopt;
        const Vec2 at{pill->position().x, pill->position().y};
        Vec2 goal;
        if (next < way.size()) {
          goal = maze.Middle(way[next]);
          if (glm::length(goal - at) < 0.2f) ++next;
        } else if (beyond) {
          goal = *beyond;
        } else {
          return std::nullopt;
        }
        const Vec2 d = goal - at;
        const float length = glm::length(d);
        if (length < 1e-4f) return Vec2{0, 0};
        // Full speed on the way, gently near each middle so as not to overshoot a turn.
        return d / length * std::min(1.f, length / 0.4f + 0.2f);
      },
      100);
}

void AwaitTheClock(Player& p) {
  p.Wait(2.1f);  // the game opens from black, in two seconds
  p.Step("story");
  p.Until([&] { return p.Find("NurseStory") == nullptr; }, 7, "the nurse to go");
}

}  // namespace

void WalkMaze(Player& p) {
  const PlayedCount count(p);
  AwaitTheClock(p);
  p.Step("start");
  const Maze maze = LookAtTheMaze(p);
  const Vec3 start = p.Need("Pill").position();
  const std::vector<Cell> way = maze.Way(maze.At({start.x, start.y}));
  const Vec3 tummy = p.Need("Tummy").position();
  bool halfway = false;
  SteerAlong(p, maze, way, Vec2{tummy.x, tummy.y + 1.5f}, [&] {
    const float y = p.Need("Pill").position().y;
    if (!halfway && y > 12) {
      halfway = true;
      p.Step("half-way");
    }
    return p.Find("WellDonePanel/Overlay") != nullptr;
  });
  // Out at the top: the win, and the clock stops where it was.
  const std::string clock = p.Need("Hud/Clock/Value").Get<Text>()->text();
  p.Wait(1.5f);
  p.Step("won");
  if (p.Need("Hud/Clock/Value").Get<Text>()->text() != clock)
    throw PlayFailure("the clock ran on after the win");
  p.ExpectPref("MiniGame4", 1);  // this game's key, as players' saved flags have it
  p.ExpectPref("LevelsPlayed", count.after());
  p.Tap("WellDonePanel/Panel/Next");
  p.UntilScene("LoadingScene", 5);
  UntilNextLevel(p, "Stomach");
}

void LoseMaze(Player& p) {
  AwaitTheClock(p);
  Text& clock = *p.Need("Hud/Clock/Value").Get<Text>();
  p.Until([&] { return clock.text() == "0:02"; }, 120, "the last seconds");
  // The thumb is on the stick when the time runs out, and stays on it: lost is lost, and the
  // pill stops where it is.
  const Maze maze = LookAtTheMaze(p);
  Ref<Object> pill(&p.Need("Pill"));
  const std::vector<Cell> way = maze.Way(maze.At({pill->position().x, pill->position().y}));
  std::optional<Vec3> stopped;
  float lost_at = -1;
  SteerAlong(p, maze, way, std::nullopt, [&] {
    if (lost_at < 0 && p.Find("GameOverPopup/Overlay")) {
      lost_at = p.now();
      p.Frame();  // the step that comes with the time-out
      stopped = pill->position();
    }
    return lost_at >= 0 && p.now() > lost_at + 2;
  });
  if (!stopped) throw PlayFailure("the time did not run out");
  const Vec3 at = pill->position();
  if (std::abs(at.x - stopped->x) + std::abs(at.y - stopped->y) > 0.01f)
    throw PlayFailure("the pill moved on after the time-out");
}

}  // namespace sw
