#pragma once
// The main menu of the second build list: a pulsing Play button over the hospital, and a
// longer ambulance ride into the patient selection screen.

#include "engine/component.h"

namespace sw {

/// The main menu: menu music, a Play button that calls for attention, and Play behind a
/// blackout and the loading ride.
class MainMenuScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void PlayClicked();
  void RateClicked(const Ref<Object>& image);
  void MoreClicked(const Ref<Object>& image);
  void PlayScalingPingPongStart();

 private:
  Routine DestroyPlayTween();
  Routine PlayScalingPingPong(Ref<Object> image);
  Routine ChangeScene();

  Ref<Object> play;
  Ref<Object> LoadingScreen;
  bool leaving_ = false;
};

}  // namespace sw
