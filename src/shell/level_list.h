#pragma once
// The level list: one entry per level of the chain, scrolled to the next level to play, each
// opened by the played flag of the one before; a popup per level starts it.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/tween_components.h"

namespace sw {

class LevelSelect;

class SelectManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void PlayBgSound();
  void OpenPopup(int pop_no);
  void ClosePopup();
  void ChangeScene();
  void GoToNextLevel(bool shown);

 private:
  // Names as the scripts use them.
  // NOLINTBEGIN(readability-identifier-naming)
  Routine ClosePopup_E();
  Routine ChangeScene_E();
  // NOLINTEND(readability-identifier-naming)

  Ref<PanelTween> bg;
  std::vector<Ref<Object>> popups;
  std::vector<std::string> sceneNames;
  int currentPopup = 0;
  Ref<Object> LoadingScreen;
  bool leaving_ = false;
};

class LevelsRef : public Component {
 public:
  struct Levels {
    Ref<Object> level;
    Ref<Object> levelLock;
    Ref<LevelSelect> levelSelectScript;
    Ref<Object> HintToClick;
    float ScrollerPosition = 0;
    void Describe(Fields& fields);
  };

  void Describe(Fields& fields) override;
  void Start() override;
  void HintActive();

 private:
  /// The entry of the played-levels count, kept inside the list.
  int CurrentEntry() const;

  std::vector<Levels> levels;
  Ref<PositionTween> Scroller;
};

class LevelSelect : public Component {
 public:
  // NOLINTNEXTLINE(readability-identifier-naming): the name the rewarded-ad step uses
  static inline int levelForReward = 0;

  void Describe(Fields& fields) override;
  void Start() override;
  /// Opens the level's popup; a locked entry cannot be started.
  // NOLINTNEXTLINE(readability-identifier-naming): the name the scene's buttons call
  void selectLevel(int level);
  void RewardedVideoLevel(int level);
  bool unlocked() const;

  std::string prefCheck;

 private:
  bool canReward = false;
  Ref<Object> rewardPanel;
  Ref<SelectManager> _selectManager;
  std::vector<Ref<Object>> lockImages;
};

/// A circle that pulses to mark an entry.
class LevelIndicateVorla : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void ScaleCircle();
  void FadeOutCircle();

 private:
  Ref<Image> circle;
  float startDelay = 0;
  float duration = 1;
  float repeatRate = 1.5f;
};

}  // namespace sw
