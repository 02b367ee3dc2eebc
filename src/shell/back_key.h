#pragma once
// The back key with its exit popup, the pause button with its popup, and the settings gear that
// fans out a home and a music button.

#include <string>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/image.h"

namespace sw {

class Exit : public Component {
 public:
  // Names as the level managers use them.
  // NOLINTBEGIN(readability-identifier-naming)
  /// True while the pause popup is open.
  static inline bool stopExitPopUp = false;
  /// True while the back key must do nothing (a scene change is under way or has just happened).
  static inline bool stopAtLoading = true;
  // NOLINTEND(readability-identifier-naming)

  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

  void ExitClicked();
  void YesClick();
  void NoClick();
  void GoToNextLevel(bool shown);
  void ExitPopupCloseDelay();
  /// Takes the popup away at once and lets the game run: the level has ended under it.
  void CallOff();

 private:
  Routine EnableExitClick();
  Routine AnimStopE();
  Routine wait5sec();

  Ref<Object> exitPopupParent;
  Ref<Object> popup;
  Ref<Object> exitButtonGO;
  bool isMainMenu = false;
  bool open_ = false;  // the popup is up: only then may its freeze happen
};

class Pause : public Component {
 public:
  void Describe(Fields& fields) override;
  void PauseClicked();
  void ResumeClick();
  void Home();
  void GoToNextLevel(bool shown);
  /// Closes the popup and lets the game run: the level has ended under it.
  void CallOff();

 private:
  Routine PausePopupEnableDelay();

  Ref<Object> pausePopupParent;
  int selectionSceneIndex = 1;
  bool open_ = false;
};

class SettingsButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void SettingButtonClick();
  void EnableSettingsButton();
  void MusicBtnClick();
  void HomeButtonClick(const std::string& scene);
  void Mainmenu();
  void RateButtonClick();

 private:
  void ShowMusicState(bool on);

  Ref<Object> setting;
  Ref<Object> home;
  Ref<Object> music;
  Sprite musicOnSprite, musicOffSprite;
  Ref<Image> musicBtnImage;
  std::string musicOnLocation, musicOffLocation;
  Vec3 setting_size{1, 1, 1};
  float home_offset = 0, music_offset = 0;
  bool settingClick = false;
};

}  // namespace sw
