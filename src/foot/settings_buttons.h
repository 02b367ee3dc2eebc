#pragma once
// The clinic's settings button, which unfolds home, music and rate buttons, in its two looks:
// buttons that fan out, and a bar that slides in.

#include <array>
#include <string>

#include "engine/assets.h"
#include "engine/button.h"
#include "engine/component.h"
#include "engine/image.h"

namespace sw::foot {

/// What both looks share: the music button's face and switch, and the way home.
class SettingButtons : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void HomeButtonClick(const std::string& scene);
  void MusicBtnClick();

 protected:
  /// Whether music off silences every sound of the game, not only the tune.
  virtual bool MutesAll() const = 0;
  /// Whether going home also keeps the back key from asking to quit during the load.
  virtual bool HoldsBackKey() const = 0;
  void ShowMusicFace();

  Ref<Button> settingBtn;
  Ref<Object> homeBtn, musicBtn, rateBtn;
  Ref<Image> imgMusicBtn;
  bool settingClick = true;
  Sprite musicOnSprite, musicOffSprite;
};

/// A settings button whose three buttons fan out around it; its music button mutes the game.
class SettingButtonsScript2 : public SettingButtons {
 public:
  void Describe(Fields& fields) override;
  // NOLINTBEGIN(readability-identifier-naming)
  void settingBtnClick();
  void settigAnimFinish();
  // NOLINTEND(readability-identifier-naming)
  void RateButtonClick();

 protected:
  bool MutesAll() const override { return true; }
  bool HoldsBackKey() const override { return true; }

 private:
  std::array<Vec3, 3> targets_{};
};

/// A settings button that slides a bar of buttons in and out; its music button stops the tune.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class SettingButtonsScript_New : public SettingButtons {
 public:
  void Describe(Fields& fields) override;
  void SettingClicked();
  void RateBtnClick();

 protected:
  bool MutesAll() const override { return false; }
  bool HoldsBackKey() const override { return false; }

 private:
  Routine SettingBtnClick();

  Ref<Object> bar;
  Vec3 barMoveInPosition{0, 0, 0};
  Vec3 barMoveOutPosition{0, 0, 0};
};

}  // namespace sw::foot
