#pragma once
// The first scene: first-launch defaults, the played-levels count, the studio logo, and the main
// menu loaded behind it, shown once remote configuration, consent and the app-open ad allow.

#include <memory>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/tween.h"

namespace sw {

class SplashManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  static void SetLevels();
  /// Music and effects on, at the first launch only.
  static void FirstLaunchDefaults();
  // NOLINTNEXTLINE(readability-identifier-naming): the name the start-up loader uses
  void onRemoteConfigUpdate();

 private:
  Routine Logo();
  Routine Loading();
  void EndOfLogo();
  void ShowLoader(bool shown);
  void Fade(Image& image, float alpha, float seconds, std::function<void()> done);

  Ref<Image> studioLogo;
  Ref<Object> loader;
  Ref<Object> env;
  float maxTimeSeconds = 10;
  float startTime = 0;
  bool gotRemoteConfig = false;
  bool showAppOpen = false;
  bool readyToStart = false;
  bool logoSplashEnd = false;
  Tween fadeTween;
  std::shared_ptr<SceneLoad> load_;
};

}  // namespace sw
