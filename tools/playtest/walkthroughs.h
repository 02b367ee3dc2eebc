#pragma once
// The walkthroughs: each plays one level (or the whole game) by pointer, from the scene it is
// named after to the scene that follows, and checks what was saved.

#include <functional>
#include <string>
#include <vector>

#include "playtest/player.h"

namespace sw {

struct Walkthrough {
  std::string name;   // the scene it starts in, or "whole-game"
  std::string start;  // the scene to start in
  std::function<void(Player&)> play;
  std::string settings{};  // a settings file in the assets folder; empty: the shipped one
};

const std::vector<Walkthrough>& AllWalkthroughs();
const Walkthrough* FindWalkthrough(const std::string& name);

/// Runs a walkthrough; returns an empty text when it passed, else what went wrong.
std::string RunWalkthrough(const Walkthrough& walkthrough, const PlayOptions& options);

// One function per level, in walkthroughs/.
void WalkAsthma(Player& player);
void WalkRibcage(Player& player);
void WalkEye(Player& player);
void WalkThroat(Player& player);
void WalkHead(Player& player);
void WalkBloodCount(Player& player);
void WalkStomach(Player& player);
void WalkAngina(Player& player);
void WalkHeartBlockCheckUp(Player& player);
void WalkValveCheckUp(Player& player);
void WalkRepairCheckUp(Player& player);
void WalkExchangeCheckUp(Player& player);
void WalkBoneBreak(Player& player);
void WalkFootBoneBreak(Player& player);
void WalkFingerBreak(Player& player);
void WalkThumbBreak(Player& player);
void WalkPins(Player& player);
void WalkKnee(Player& player);
void WalkHeartBlock(Player& player);
void WalkHeartValve(Player& player);
void WalkHeartRepair(Player& player);
void WalkHeartExchange(Player& player);
// The heart operation from its opening, once its check-up has chosen the variant, to the scene
// that follows it.
void OperateHeartBlock(Player& player);
void OperateHeartValve(Player& player);
void OperateHeartRepair(Player& player);
void OperateHeartExchange(Player& player);
void WalkStartUp(Player& player);
/// From a first launch through the logo, the menu and the level list into the asthma level.
void LaunchToFirstLevel(Player& player);
void WalkCatch(Player& player);
void WalkMaze(Player& player);
void WalkTap(Player& player);
void WalkFindBall(Player& player);
void WalkFootGerms(Player& player);
void WalkFootClinic(Player& player);
void WalkFootPedicure(Player& player);
void WalkFootBoils(Player& player);
void WalkFootGlass(Player& player);
void WalkWardGlass(Player& player);

// Ways to lose a mini-game, each up to its game-over popup.
void LoseCatch(Player& player);
void LoseMaze(Player& player);
void LoseTap(Player& player);
void LoseFindBall(Player& player);
void WalkSecondMenu(Player& player);
/// From a first launch round the chain of levels to its start again, and from the level list into
/// the two further operations, each mini-game and the foot clinic.
void WalkWholeGame(Player& player);

}  // namespace sw
