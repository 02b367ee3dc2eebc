/*
 * Keeps the table of walkthroughs, finds an entry by name and plays it with a new Player. Success
 * is an empty string; a failed step comes back as its exception's text, and a run that got through
 * still fails if it raised the log's error count.
 */
#include "playtest/walkthroughs.h"

#include "engine/log.h"

namespace sw {

const std::vector<Walkthrough>& AllWalkthroughs() {
  // Built on the first call and kept until the program ends, so pointers from FindWalkthrough stay
  // valid. Names must differ because the start scene need not: HeartBlock and HeartValve both
  // begin in 5_HeartTransplant.
  static const std::vector<Walkthrough> kAll = {
      // clang-format off
      {"Splash", "Splash", WalkStartUp},
      {"Asthma", "Asthma", WalkAsthma},
      {"MiniGame-1", "MiniGame-1", WalkCatch},
      {"MiniGame-2", "MiniGame-2", WalkMaze},
      {"MiniGame-3", "MiniGame-3", WalkTap},
      {"MiniGame-4", "MiniGame-4", WalkFindBall},
      {"SecondMenu", "Splash", WalkSecondMenu, "settings/second.yaml"},
      {"Ribcage", "Ribcage", WalkRibcage},
      {"Eye", "Eye", WalkEye},
      {"Throat", "Throat", WalkThroat},
      {"Head", "Head", WalkHead},
      {"BloodCount", "BloodCount", WalkBloodCount},
      {"Stomach", "Stomach", WalkStomach},
      {"Angina_Char1", "Angina_Char1", WalkAngina},
      {"SurgeryPreperation_5", "SurgeryPreperation_5", WalkHeartBlockCheckUp},
      {"SurgeryPreperation_4", "SurgeryPreperation_4", WalkValveCheckUp},
      {"CheckUp_Repair", "CheckUp_Repair", WalkRepairCheckUp},
      {"CheckUp_Exchange", "CheckUp_Exchange", WalkExchangeCheckUp},
      {"8-BoneBreakGameplay", "8-BoneBreakGameplay", WalkBoneBreak},
      {"FootBoneBreak", "FootBoneBreak", WalkFootBoneBreak},
      {"2-FingerBreakGameplay", "2-FingerBreakGameplay", WalkFingerBreak},
      {"5-ThumbBreakGameplay", "5-ThumbBreakGameplay", WalkThumbBreak},
      {"7-PinGameplay", "7-PinGameplay", WalkPins},
      {"Knee", "Knee", WalkKnee},
      {"1-GermsGameplay", "1-GermsGameplay", WalkFootGerms},
      {"_Main", "_Main", WalkFootClinic},
      {"6-PedicureGameplay", "6-PedicureGameplay", WalkFootPedicure},
      {"3-PhoraGameplay", "3-PhoraGameplay", WalkFootBoils},
      {"4-KanchGameplay", "4-KanchGameplay", WalkFootGlass},
      {"KanchGameplay", "KanchGameplay", WalkWardGlass},
      {"HeartBlock", "5_HeartTransplant", WalkHeartBlock},
      {"HeartValve", "5_HeartTransplant", WalkHeartValve},
      {"HeartRepair", "CheckUp_Repair", WalkHeartRepair},
      {"HeartExchange", "CheckUp_Exchange", WalkHeartExchange},
      {"whole-game", "Splash", WalkWholeGame},
      // clang-format on
  };
  return kAll;
}

const Walkthrough* FindWalkthrough(const std::string& name) {
  // The match is exact, case included; an unknown name gives nullptr.
  for (const Walkthrough& w : AllWalkthroughs())
    if (w.name == name) return &w;
  return nullptr;
}

std::string RunWalkthrough(const Walkthrough& walkthrough, const PlayOptions& options) {
  // The count may already be above zero, so only the rise matters: 3 before and 5 after reports 2
  // errors.
  const int errors = log::ErrorCount();
  try {
    PlayOptions chosen = options;
    // Settings given by the caller win over the walkthrough's own, which are relative to the
    // assets folder.
    if (chosen.settings.empty() && !walkthrough.settings.empty())
      chosen.settings = chosen.assets + "/" + walkthrough.settings;
    // Lives inside the try block, so errors logged while it is torn down are counted too.
    Player player(chosen);
    player.Start(walkthrough.start);
    walkthrough.play(player);
  } catch (const LeftLevel&) {
    // Left on purpose: what counts is that nothing went wrong on the way out.
  } catch (const std::exception& e) {
    return e.what();
  }
  // Also reached after LeftLevel.
  if (log::ErrorCount() != errors)
    return std::to_string(log::ErrorCount() - errors) + " errors were logged";
  return "";
}

}  // namespace sw
