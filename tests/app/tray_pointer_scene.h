#pragma once
// A tray level's tools in small scenes, played through the real pointer: the finger's moves, and
// the manager with the tool under test and one to come after it.

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/view.h"
#include "game_fixture.h"

namespace sw::testing {

class TrayPointerTest : public GameTest {
 protected:
  /// `release_settle` is how long a release is left to play before the test looks.
  explicit TrayPointerTest(float release_settle = 2.f / 60) : release_settle_(release_settle) {}

  Vec2 Screen(std::string_view name) {
    const View& view = engine().view();
    return view.ScreenToWindow(view.WorldToScreen(engine().Find(name)->position()));
  }
  void Press(std::string_view name) {
    engine().input().PointerDown(Screen(name));
    Run(2.f / 60);
  }
  /// Moves the finger in a few steps onto `name` (pressed or not), the held part following it, and
  /// stays a moment.
  void MoveOnto(std::string_view name) {
    const Vec2 from = engine().input().pointer();
    const Vec2 to = Screen(name);
    for (int i = 1; i <= 8; ++i) {
      engine().input().PointerMove(from + (to - from) * (i / 8.f));
      Run(1.f / 60);
    }
    Run(0.1f);
  }
  void Release() {
    engine().input().PointerUp(engine().input().pointer());
    Run(release_settle_);
  }
  bool Shown(std::string_view name) { return engine().Find(name) != nullptr; }

 private:
  float release_settle_;
};

// A manager with two tools: the one under test first, and one to come after it.
inline constexpr const char* kLevelKit = R"(
  - name: Level
    components:
      - ToolsManager:
          tools: [Tray/Tool, Tray/Next]
          bottom_tray: Tray
          WellDone: WellDonePanel
          wellDoneParticles: WellDonePanel/Confetti
          FinishParticles: FinishSparkle
          nextGameplayPref: test_played
  - prefab: shared/finish_sparkle
  - prefab: shared/well_done_panel
)";

// A knife on the tray, its component `knife` drawn as `sprite`, with the blade it lays on its spot
// KnifeCollider; `spot` is the spot's children line.
inline std::string KnifeScene(std::string_view knife, std::string_view sprite,
                              std::string_view spot) {
  return fmt::format(R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {{size: 5}}]
  - name: KnifeCollider
    position: [2, 2, 1]
    components: [BoxCollider: {{size: [1, 1]}}]
    {2}
  - name: Tray
    children:
      - name: Tool
        tag: MoveToolTag
        position: [-3, 0]
        components:
          - SpriteRenderer: {{sprite: {1}}}
          - BoxCollider: {{size: [1.5, 2.5]}}
          - Rigidbody: {{type: kinematic}}
          - MoveTool: {{returnPosition: [-3, 0, 0], movingCollider: [Tray/Tool/Tip]}}
          - {0}: {{}}
        children:
          - name: Blade
            active: false
            components:
              - SpriteRenderer: {{sprite: {1}}}
              - BoxCollider: {{size: [1, 2]}}
              - DragKnife: {{cut: KnifeCollider/Cut}}
          - name: Tip
            components: [BoxCollider: {{size: [0.5, 0.5]}}]
      - name: Next
        active: false
        components: [SpriteRenderer: {{sprite: levels/tray/eye/drop}}]
)",
                     knife, sprite, spot);
}

}  // namespace sw::testing
