#pragma once
// Small pieces for debug builds and test scenes: the ad debugger panel, the store-page test and a
// marker for screens that want no banner.

#include <string>

#include "engine/component.h"

namespace sw {

/// The debug panel's button that lists the ad units and whether each is ready.
class AdDebugger : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void LaunchDebugger();
  void PlayVideoCallback();
};

/// The store-page test scene: its "ViewApp" button opens a game's page in the store app (the id
/// given in the scene, or else this game's own).
class AppstoreTestScene : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnButtonClick(const std::string& button_name);

  std::string m_appID_IOS;
  std::string m_appID_Android;
};

/// Marks a screen that wants no banner; it does nothing by itself.
class HideBannerAd : public Component {};

}  // namespace sw
