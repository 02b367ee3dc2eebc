/*
 * Registers the mini-games' component types under the names that scene data uses, so renaming a
 * string here breaks the scenes that mention it. MiniGameFrame has no entry because its
 * constructor is protected; it comes in through the managers derived from it.
 */
#include "minigames/minigames_components.h"

#include "engine/registry.h"
#include "minigames/ball/find_ball_game.h"
#include "minigames/catch/catch_game.h"
#include "minigames/maze/pill_maze.h"
#include "minigames/maze/pipe_maze.h"
#include "minigames/minigame_button.h"
#include "minigames/nurse_story.h"
#include "minigames/tap/tap_game.h"

namespace sw {

void RegisterMiniGameComponents(Registry& registry) {
  // The entries marked kCanvas ask for canvas placement; the others take the registry's default.
  registry.Add<NurseStory>("NurseStory", Placement::kCanvas);
  registry.Add<MiniGameBtnAnimation>("MiniGameBtnAnimation", Placement::kCanvas);
  registry.Add<MiniGameSelectionManager>("MiniGameSelectionManager");
  registry.Add<MiniGame1Manager>("MiniGame1Manager");
  registry.Add<ItemSpawner>("ItemSpawner");
  registry.Add<Bucket>("Bucket");
  registry.Add<BottomCollider>("BottomCollider");
  registry.Add<MiniGame2Manager>("MiniGame2Manager");
  registry.Add<Tablet>("Tablet");
  registry.Add<SmoothCamera2D>("SmoothCamera2D");
  registry.Add<PipeMaze>("PipeMaze");
  registry.Add<MiniGame3Manager>("MiniGame3Manager");
  registry.Add<M3_HiddenObjects>("M3_HiddenObjects", Placement::kCanvas);
  registry.Add<MiniGame4Manager>("MiniGame4Manager");
  registry.Add<Glass>("Glass", Placement::kCanvas);
}

}  // namespace sw
