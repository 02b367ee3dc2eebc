#pragma once
// Steps that the walkthroughs of the foot clinic share: a tool that lands and works on a spot, a
// tool rubbed over a spot until it is clean, and the end of a level with its next-patient panel.

#include <string>
#include <string_view>

#include "playtest/player.h"

namespace sw {

/// Drags a tool onto a spot and checks that it starts home `work_seconds` after it landed.
void UseClinicTool(Player& p, std::string_view tool, std::string_view spot, float work_seconds);
/// Rubs a tool over a spot until the spot's picture is gone.
void RubClean(Player& p, std::string_view tool, std::string_view spot);
/// How a clinic level ends: its done panel `seconds` after `from`, what it saved, what follows.
struct LevelEnd {
  float from = 0;
  float seconds = 0;
  const char* flag = "";
  int levels_played = 1;  // the count at the end: PlayedCount::after()
  int opened = 1;         // the clinic's furthest open level, counted from 0
  const char* next = "";
};
/// Waits for the done panel and checks what was saved; takes the next patient and checks that
/// the level that follows shows that patient.
void LeaveClinicLevel(Player& p, const LevelEnd& end);
/// Fails unless the clinic patient with that number lies on the table, alone.
void ExpectPatient(Player& p, int patient);

}  // namespace sw
