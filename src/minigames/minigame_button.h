#pragma once
// The mini-games' buttons on the level list: lights that blink once the game is open, and the
// press that opens the game.

#include <string>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/image.h"

namespace sw {

class LevelSelect;

/// The lights round a mini-game's button blink while the game is open.
class MiniGameBtnAnimation : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void StartAnimating();
  void StopAnimating();
  void AnimateStart();

 private:
  Routine AnimateBtn();
  bool open() const;

  Ref<Image> BoardImage;
  Sprite lightsOff, lightsOn;
  float startDelay = 0;
  float Delay = 0.5f;
  Ref<LevelSelect> level;
};

/// Opens a mini-game by its scene's name.
class MiniGameSelectionManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void MiniGameSelected(const std::string& scene);
};

}  // namespace sw
