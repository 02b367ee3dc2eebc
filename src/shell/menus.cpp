/*
 * Runs the main menu's buttons, its ambulance show and the hiding of buttons that lack a page.
 * Play goes one way: PlayClicked starts ChangeScene, which fades, shows the loading screen and
 * loads SelectionScreen, directly or after an interstitial. The show is made of routines: Show
 * plays the opening once and then starts AmbulanceLoop, while Blink works the lights from the
 * start. Show and AmbulanceLoop share ArriveAndUnload, so a change to its timings alters the
 * opening and the repeats alike.
 */
#include "shell/menus.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "services/publisher/ads.h"
#include "services/remote_config.h"
#include "services/store_pages.h"
#include "shell/back_key.h"
#include "shell/fades.h"
#include "shell/sound_controller.h"

namespace sw {

// ---- main menu ----

void ManagerScript::Describe(Fields& fields) {
  fields.Required("LoadingScreen", LoadingScreen);
  fields.Method("PlayClicked", &ManagerScript::PlayClicked);
  fields.Method("PrivacyClicked", &ManagerScript::PrivacyClicked);
  fields.Method("RateClicked", &ManagerScript::RateClicked);
  fields.Method("MoreClicked", &ManagerScript::MoreClicked);
  fields.Method("MoveToOptions", &ManagerScript::MoveToOptions);
  fields.Method("GoToNextLevel", &ManagerScript::GoToNextLevel);
}

void ManagerScript::Start() {
  if (SoundController* sc = SoundController::_SC.get()) sc->PlayMainMenuMusic();
  RAReviderir::ShowBanner("default");
}

// clickedOnce is not cleared again, so a second press during the fade or the loading wait cannot
// start another ChangeScene.
void ManagerScript::PlayClicked() {
  if (clickedOnce) return;
  clickedOnce = true;
  Exit::stopAtLoading = true;
  SoundController::Do(Sound::StopHelicopterSound);
  SoundController::Do(Sound::PlayMainPlayBtnPush);
  Run(&ManagerScript::ChangeScene);
}

// The loading screen goes up 0.5 s into the fade and shows for 1 s before the way on is chosen:
// straight on when HideInterUpdate is set, through an interstitial when one is ready and
// ShowFirstInter is set, otherwise straight on again. A missing InterBehaviour or remote config
// counts as not set, so the menu can still be left.
Routine ManagerScript::ChangeScene() {
  if (Fade* fade = Fade::_Fade.get()) fade->FadeInFadeOut();
  co_await Seconds(0.5f);
  SoundController::Do(Sound::PlayLoadingHeartbeatSound);
  LoadingScreen->SetActive(true);
  co_await Seconds(1);
  InterBehaviour* inter = InterBehaviour::Instance.get();
  ExampleRemoteConfigABtests* rc = ExampleRemoteConfigABtests::_instance.get();
  if (inter && inter->HideInterUpdate) {
    if (Fade* fade = Fade::_Fade.get()) fade->FadeIn();
    SoundController::Do(Sound::StopLoadingHeartbeatSound);
    engine().LoadScene("SelectionScreen");
  } else if (RAReviderir::IsInterstitialReady() && rc && rc->ShowFirstInter) {
    // The callback may run after this routine has moved on, so it holds a Ref and tests it instead
    // of keeping a bare this.
    Ref<ManagerScript> self(this);
    RAReviderir::ShowInterstitial("default", [self](bool shown) {
      if (self) self->GoToNextLevel(shown);
    });
  } else {
    GoToNextLevel(false);
  }
  co_await Seconds(1);
}

// The flag is ignored: the selection screen loads whether or not an ad was shown.
void ManagerScript::GoToNextLevel(bool /*shown*/) {
  log::Info("Go to selection screen");
  if (Fade* fade = Fade::_Fade.get()) fade->FadeIn();
  SoundController::Do(Sound::StopLoadingHeartbeatSound);
  engine().LoadScene("SelectionScreen");
}

void ManagerScript::PrivacyClicked() {
  StorePages::OpenPrivacyPage();
  SoundController::Do(Sound::PlayRateUsPopUp);
}

void ManagerScript::RateClicked() {
  SoundController::Do(Sound::PlayRateUsPopUp);
  Run(&ManagerScript::RateClickedDelay);
}

// The 0.3 s lets the pop-up sound start before the outside page opens.
Routine ManagerScript::RateClickedDelay() {
  co_await Seconds(0.3f);
  StorePages::OpenRatePage();
}

void ManagerScript::MoreClicked() {
  SoundController::Do(Sound::PlayMoreGamesPopUp);
  Run(&ManagerScript::MoreClickedDelay);
}

Routine ManagerScript::MoreClickedDelay() {
  co_await Seconds(0.3f);
  StorePages::OpenStudioPage();
}

// Slides the object to its parent's origin; an empty reference is ignored.
void ManagerScript::MoveToOptions(const Ref<Object>& opt) {
  if (opt)
    MoveTo(*opt, {.position = Vec3{0, 0, 0}, .time = 0.5f, .ease = Ease::kLinear, .local = true});
}

// ---- the ambulance show ----

void SplashAnimationManager::Describe(Fields& fields) {
  fields.Required("ambulance", ambulance);
  fields.Required("frontAmbulance", frontAmbulance);
  fields.Required("backAmbulance", backAmbulance);
  fields.Required("light1", light1);
  fields.Required("light2", light2);
  fields.Required("srOfAmbulance", srOfAmbulance);
  fields.Required("_tweenLeftDoor", _tweenLeftDoor);
  fields.Required("_tweenRightDoor", _tweenRightDoor);
  fields.Required("character", character);
  fields.Required("helicopter", helicopter);
  fields.Required("helocopterShadow", helocopterShadow);
  fields.Required("logo", logo);
  // The one reference that may be absent: Show tests it, while the others are used without a test.
  fields.Optional("ui", ui);
}

void SplashAnimationManager::Start() {
  Run(&SplashAnimationManager::Show);
  Run(&SplashAnimationManager::Blink);
}

// The scene can be left in the middle of a pass with either sound playing, so both are stopped
// here.
void SplashAnimationManager::OnDestroy() {
  SoundController::Do(Sound::StopAmbulance);
  SoundController::Do(Sound::StopHelicopterSound);
}

void SplashAnimationManager::Move(Object& o, Vec3 to, float seconds) {
  MoveTo(o, {.position = to, .time = seconds, .ease = Ease::kLinear, .local = true});
}

void SplashAnimationManager::Turn(Object& o, float z, float seconds) {
  RotateTo(o, {.rotation = Vec3{0, 0, z}, .time = seconds, .ease = Ease::kLinear, .local = true});
}

void SplashAnimationManager::PlaceLights(Vec3 at) {
  light1->local_position = at;
  light2->local_position = at;
}

/// Steps 1 to 8 of the show, which the loop repeats: drive in, turn, back up, open the doors,
/// the patient walks out, the doors close.
Routine SplashAnimationManager::ArriveAndUnload() {
  SoundController::Do(Sound::PlayAmbulanceSound);
  Move(*ambulance, {-0.69f, -3.82f, 0}, 2);
  // 1.7 s plus the 0.3 s turn make up the 2 s drive, so the ambulance has reached its stop when
  // the sprite changes.
  co_await Seconds(1.7f);
  Turn(*ambulance, 6, 0.3f);
  co_await Seconds(0.3f);
  // Position, light offsets and sprite belong together: the back view needs its lights elsewhere,
  // and a wait between these lines would show them out of place.
  ambulance->local_position = {-0.22f, -3.82f, 0};
  PlaceLights({0.07f, 0.48f, 0});
  srOfAmbulance->sprite = backAmbulance;
  Turn(*ambulance, 0, 0.3f);
  Move(*ambulance, {3.93f, -1.66f, 0}, 2);
  co_await Seconds(2);
  _tweenLeftDoor->PlayForward();
  _tweenRightDoor->PlayForward();
  co_await Seconds(0.5f);
  character->SetActive(true);
  co_await Seconds(0.1f);
  if (Object* walker = character->child(0))
    if (auto* steps = walker->Get<PropertyTween>()) steps->PlayForward();
  Move(*character, {1.51f, -0.74f, 0}, 2.5f);
  // The walk takes 2.5 s of these 3 s, which leaves 0.5 s before the doors close.
  co_await Seconds(3);
  _tweenLeftDoor->PlayReverse();
  _tweenRightDoor->PlayReverse();
  co_await Seconds(0.5f);
  character->SetActive(false);
}

// The logo comes up after 18.4 s: 2 s of waiting, 8.1 s of ArriveAndUnload, 5.3 s of approach and
// 3 s for the descent.
Routine SplashAnimationManager::Show() {
  co_await Seconds(2);
  co_await ArriveAndUnload();
  SoundController::Do(Sound::PlayHelicopterSound);
  Move(*helicopter, {-1.86f, 1.72f, 0}, 5);
  Move(*helocopterShadow, {0.69f, -1.022f, 0}, 5);
  ScaleTo(*helocopterShadow,
          {.scale = Vec3{1, 1, 1}, .time = 5, .ease = Ease::kLinear, .local = true});
  co_await Seconds(5.3f);
  Move(*helicopter, {-1.81f, 1.36f, 0}, 2);
  Move(*helocopterShadow, {0.06f, -0.13f, 0}, 2);
  co_await Seconds(3);
  logo->SetActive(true);
  if (ui) ui->SetActive(true);
  Run(&SplashAnimationManager::AmbulanceLoop);
}

// Each pass first undoes what the last one left: the ambulance backed up in its rear view and the
// patient at the end of the walk. The pass is awaited, not started with Run, so two never overlap;
// with the 0.5 s pause one takes 8.6 s.
Routine SplashAnimationManager::AmbulanceLoop() {
  while (true) {
    PlaceLights({0.134f, 0.315f, 0});
    ambulance->local_position = {-4.69f, -1.56f, 0};
    srOfAmbulance->sprite = frontAmbulance;
    character->local_position = {3.01f, -2.01f, 0};
    co_await Seconds(0.5f);
    co_await ArriveAndUnload();
  }
}

Routine SplashAnimationManager::Blink() {
  bool first_on = false;
  while (true) {
    FadeTo(*light1, {.alpha = first_on ? 1.f : 0.f, .time = 0.5f, .local = true});
    FadeTo(*light2, {.alpha = first_on ? 0.f : 1.f, .time = 0.5f, .local = true});
    first_on = !first_on;
    co_await Seconds(0.4f);
  }
}

}  // namespace sw

namespace sw {

void ShownWithAddress::Describe(Fields& fields) { fields.Required("page", page); }

// An unknown page name gives a null address and hides the button, just as an address that Allowed
// refuses does. The pointers lead into the local copy a, so they must not outlive this method.
void ShownWithAddress::Awake() {
  const StorePages::Addresses a = StorePages::addresses();
  const std::string* address = page == "game_store_page" ? &a.game_store_page
                               : page == "rate_page"     ? &a.rate_page
                               : page == "studio_page"   ? &a.studio_page
                               : page == "privacy_page"  ? &a.privacy_page
                                                         : nullptr;
  if (!address || !StorePages::Allowed(*address)) object().SetActive(false);
}

}  // namespace sw
