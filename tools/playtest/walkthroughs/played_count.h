#pragma once
// The played-levels count that the level list scrolls to, read as a level begins: the level's
// end adds one to it, up to twelve, whether the level is played alone or on the way round.

#include <algorithm>

#include "engine/engine.h"
#include "engine/prefs.h"
#include "playtest/player.h"

namespace sw {

struct PlayedCount {
  explicit PlayedCount(Player& p) : before(p.engine().prefs().GetInt("LevelsPlayed", 0)) {}
  /// The count once the level has been finished for the first time.
  int after() const { return std::min(before + 1, 12); }
  int before;
};

}  // namespace sw
