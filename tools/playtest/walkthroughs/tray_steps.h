#pragma once
// Steps that the walkthroughs of the tray levels share: using a tool and timing its work up to the
// moment the tray starts out with it, tapping a laid tool once it is armed, reading a picture.

#include <functional>
#include <string_view>

#include "playtest/player.h"

namespace sw {

/// One frame of the run, in seconds.
float FrameTime(Player& p);
/// Fails unless `took` is `seconds`, give or take what the frames allow.
void ExpectClose(Player& p, std::string_view what, float took, float seconds);
/// Presses the well-done panel's Next and checks that the loading scene opens `seconds` after the
/// press, behind a blackout or without one.
void LeaveByNext(Player& p, float seconds, bool blackout);
/// Waits until the tray starts out after a tool's work begun at `from`, and checks the time.
void ExpectHandBack(Player& p, std::string_view what, float from, float seconds);
/// The index of the tool that a canvas level's tray is serving.
int CanvasToolNo(Player& p);
/// Waits until a canvas tray takes its tool back after work begun at `from`, and checks the time
/// (the tray may still be arriving when a quick tool is done, so its count tells, not its place).
void ExpectToolHandBack(Player& p, std::string_view what, float from, float seconds);
/// A canvas target's trigger is on: the target still waits for its tool.
bool TargetOpen(Player& p, std::string_view target);
/// Rubs a landed tool's picture until it locks, its work begun; returns when it did.
float RubUntilLocked(Player& p, std::string_view picture);
/// Drags a tool onto its target and checks how long its work lasts until it is handed back.
void UseTool(Player& p, const char* tool, const char* target, float work_seconds);
float Alpha(Player& p, std::string_view name);
void ExpectAlpha(Player& p, std::string_view name, float alpha);
/// Taps an object once it can take the press; returns when the press went down (the game takes
/// it in the frame that follows).
float TapWhenArmed(Player& p, std::string_view name, const std::function<bool()>& armed,
                   bool careful = false);
/// Drags the syringe onto `target`, full, and taps it there once it asks for the tap; returns
/// when the tap went down.
float Inject(Player& p, const char* target);
/// Drags the dropper onto `target` and gives it two drops, the first tap too soon again while the
/// drop still falls; checks the drop's time and that `picture` faded to half. Returns when the
/// second drop's tap went down.
float TwoDrops(Player& p, const char* target, const char* picture);
/// Waits for `next`, the level that follows in the chain, or for the level list while `next` is
/// not on the build list.
void UntilNextLevel(Player& p, std::string_view next);
/// A tray level's end: the well-done panel shows within six seconds with the level's `played` flag
/// and the played-levels count `levels_played` saved; its Next button opens the loading screen,
/// which saves the chain's `gameplay_no`, and then `next`.
void FinishLevel(Player& p, std::string_view played, int levels_played, int gameplay_no,
                 std::string_view next);

}  // namespace sw
