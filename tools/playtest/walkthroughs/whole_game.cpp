// The whole game from a first launch, by pointer alone: the logo, the menu and the level list into
// the asthma level; then along the chain, each well-done panel leading through a loading scene
// into the next level, through both heart operations and round to the asthma level again. From
// the level list: the repair and the exchange with their check-ups, which the operations before
// them have opened, each mini-game, and the foot clinic.

#include <fmt/format.h>

#include <string>

#include "engine/engine.h"
#include "playtest/walkthroughs.h"

namespace sw {
namespace {

/// The check-up chooses the operation and the operation follows it.
void HeartBlock(Player& p) {
  WalkHeartBlockCheckUp(p);
  OperateHeartBlock(p);
}

void HeartValve(Player& p) {
  WalkValveCheckUp(p);
  OperateHeartValve(p);
}

/// A level of the chain: how it is played, the flag its end sets, the played-levels count after it
/// and the level it leads to.
struct ChainLevel {
  const char* scene;
  void (*play)(Player&);
  const char* flag;
  int levels_played;
  const char* next;
};

const ChainLevel kChain[] = {
    {"Asthma", WalkAsthma, "asthma_played", 1, "Ribcage"},
    {"Ribcage", WalkRibcage, "rib_played", 2, "Eye"},
    {"Eye", WalkEye, "eye_played", 3, "Throat"},
    {"Throat", WalkThroat, "throat_played", 4, "Knee"},
    {"Knee", WalkKnee, "knee_played", 5, "BloodCount"},
    {"BloodCount", WalkBloodCount, "blood_played", 6, "Head"},
    {"Head", WalkHead, "head_played", 7, "Stomach"},
    {"Stomach", WalkStomach, "stomach_played", 8, "Angina_Char1"},
    {"Angina_Char1", WalkAngina, "heart_angina_played", 9, "KanchGameplay"},
    {"KanchGameplay", WalkWardGlass, "kanch_played", 10, "SurgeryPreperation_5"},
    {"SurgeryPreperation_5", HeartBlock, "heart_block_played", 11, "FootBoneBreak"},
    {"FootBoneBreak", WalkFootBoneBreak, "foot_played", 12, "SurgeryPreperation_4"},
    // The valve operation ends the chain: it adds nothing to the count and leads round.
    {"SurgeryPreperation_4", HeartValve, "heart_aorta_played", 12, "Asthma"},
};

/// A mini-game on the level list: its button, the key its win sets and the level it leads to.
struct MiniGame {
  const char* button;
  const char* scene;
  void (*play)(Player&);
  const char* key;
  const char* next;
};

const MiniGame kMiniGames[] = {
    {"MiniGame1Button", "MiniGame-1", WalkCatch, "MiniGame1", "Ribcage"},
    {"MiniGame4Button", "MiniGame-4", WalkFindBall, "MiniGame2", "Throat"},
    {"MiniGame2Button", "MiniGame-2", WalkMaze, "MiniGame4", "Stomach"},
    {"MiniGame3Button", "MiniGame-3", WalkTap, "MiniGame3", "BloodCount"},
};

const std::string kContent = "SelectionCanvas/Viewport/Content/";

void ExpectScene(Player& p, const char* scene) {
  if (p.engine().scene_name() != scene)
    throw PlayFailure(fmt::format("the game is in '{}', not '{}'", p.engine().scene_name(), scene));
}

/// The level list once it has opened from black and scrolled to the next level to play.
void AwaitTheList(Player& p) {
  p.UntilScene("SelectionScreen", 5);
  p.Wait(2.1f);
  p.Step("level-list");
}

/// From a level's pause popup home to the level list.
void HomeFromLevel(Player& p) {
  p.Wait(2.1f);  // the level opens from black
  p.Tap("PauseButton");
  p.Wait(0.6f);
  p.Tap("LevelHud/PausePopup/Popup/HomeButton");
  AwaitTheList(p);
}

/// Strokes the list up or down until `target` can be pressed.
void ScrollToShow(Player& p, const std::string& target) {
  Ref<Object> shown(&p.Need(target));
  const Object& viewport = p.Need("SelectionCanvas/Viewport");
  for (int stroke = 0; shown && !p.Pressable(*shown); ++stroke) {
    if (stroke > 8) throw PlayFailure("scrolling the list never showed " + target);
    // A finger drags the list down to bring up what is above the window, and up for what is below.
    const float down = p.PointOf(*shown).y < p.PointOf(viewport).y ? 1.f : -1.f;
    p.Swipe("SelectionCanvas/Viewport", {0, down * p.options().size.y * 0.3f});
    p.Wait(1);  // the list coasts to a stop
    p.Step("scrolled");
  }
}

float PopupScale(Player& p, const char* card) {
  return p.Need(fmt::format("SelectionCanvas/{}Popup", card)).local_scale.x;
}

/// Taps a card on the list and starts its level from the popup.
void StartFromList(Player& p, const char* card) {
  ScrollToShow(p, kContent + card);
  p.Tap(kContent + card);
  p.Until([&] { return PopupScale(p, card) > 0.55f; }, 2, fmt::format("the popup of {}", card));
  p.Step(fmt::format("{}-popup", card));
  p.Tap(fmt::format("SelectionCanvas/{}Popup/PlayButton", card));
  p.UntilScene(card, 5);
}

/// A locked card opens no popup.
void ExpectLocked(Player& p, const char* card) {
  ScrollToShow(p, kContent + card);
  p.Tap(kContent + card);
  p.Wait(0.6f);
  if (PopupScale(p, card) > 0.01f) throw PlayFailure(fmt::format("{} is open too soon", card));
}

void PlayTheChain(Player& p) {
  LaunchToFirstLevel(p);
  for (const ChainLevel& level : kChain) {
    ExpectScene(p, level.scene);
    level.play(p);
    p.ExpectPref(level.flag, 1);
    p.ExpectPref("LevelsPlayed", level.levels_played);
    ExpectScene(p, level.next);
  }
  p.ExpectPref("all_gp_played", 1);
  p.Wait(2.1f);
  p.Step("round-again");
}

/// The repair opens once the valve operation is done, and the exchange once the repair is.
void TheTwoFurtherOperations(Player& p) {
  HomeFromLevel(p);
  // Every level has been played: the list rests on its last entry of the chain.
  const float rest = p.Need("SelectionCanvas/Viewport/Content").local_position.y;
  if (rest < 289.f || rest > 291.f)
    throw PlayFailure(fmt::format("the list rests at {:.1f}, not on its last entry", rest));
  ExpectLocked(p, "CheckUp_Exchange");
  StartFromList(p, "CheckUp_Repair");
  WalkHeartRepair(p);
  AwaitTheList(p);
  StartFromList(p, "CheckUp_Exchange");
  WalkHeartExchange(p);
  AwaitTheList(p);
  p.ExpectPref("LevelsPlayed", 12);
}

/// Each mini-game from its button; its win leads into a level, whose pause popup leads home.
void EveryMiniGame(Player& p) {
  for (const MiniGame& game : kMiniGames) {
    ScrollToShow(p, kContent + game.button);
    p.Tap(kContent + game.button);
    p.UntilScene(game.scene, 2);
    // The game's clock starts with its first frame, which a game started on its own has had.
    p.Frame();
    game.play(p);
    p.ExpectPref(game.key, 1);
    p.ExpectPref("LevelsPlayed", 12);
    ExpectScene(p, game.next);
    HomeFromLevel(p);
  }
}

/// The clinic's button: its front door, its first level, and on into its second.
void TheFootClinic(Player& p) {
  p.Tap("SelectionCanvas/FootClinic");
  p.UntilScene("_Main", 3);
  WalkFootClinic(p);
  p.ExpectPref("foot_germs_played", 1);
  p.ExpectPref("LevelsPlayed", 12);
  ExpectScene(p, "2-FingerBreakGameplay");
}

}  // namespace

void WalkWholeGame(Player& p) {
  PlayTheChain(p);
  TheTwoFurtherOperations(p);
  EveryMiniGame(p);
  TheFootClinic(p);
}

}  // namespace sw
