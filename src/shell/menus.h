#pragma once
// The main menu (with its ambulance show behind it) and the level list.

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/sprite_renderer.h"
#include "engine/tween_components.h"

namespace sw {

/// The main menu: menu music and banner; Play leads to the level list behind a blackout.
class ManagerScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void PlayClicked();
  void PrivacyClicked();
  void RateClicked();
  void MoreClicked();
  void MoveToOptions(const Ref<Object>& opt);
  void GoToNextLevel(bool shown);

 private:
  Routine ChangeScene();
  Routine RateClickedDelay();
  Routine MoreClickedDelay();

  Ref<Object> LoadingScreen;
  bool clickedOnce = false;
};

/// The menu's opening show: an ambulance drives in, a patient walks out, a helicopter lands;
/// then the ambulance part repeats behind the menu while its roof lights blink.
class SplashAnimationManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine Show();
  Routine AmbulanceLoop();
  Routine Blink();
  Routine ArriveAndUnload();
  void Move(Object& object, Vec3 to, float seconds);
  void Turn(Object& object, float z, float seconds);
  void PlaceLights(Vec3 at);

  Ref<Object> ambulance;
  Sprite frontAmbulance, backAmbulance;
  Ref<Object> light1, light2;
  Ref<SpriteRenderer> srOfAmbulance;
  Ref<PositionTween> _tweenLeftDoor, _tweenRightDoor;
  Ref<Object> character;
  Ref<Object> helicopter;
  Ref<Object> helocopterShadow;
  Ref<Object> logo;
  Ref<Object> ui;
};

}  // namespace sw

namespace sw {

/// Hides a button whose outside page has no address in the settings.
class ShownWithAddress : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;

 private:
  std::string page;  // game_store_page, rate_page, studio_page or privacy_page
};

}  // namespace sw
