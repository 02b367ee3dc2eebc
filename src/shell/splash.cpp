/*
 * Runs the start-up screen: it shows the logo, then loads the next scene in the background and
 * holds it until the game may start. Logo leads to EndOfLogo, which starts Loading. Meanwhile the
 * remote configuration event or the time limit in Update sets gotRemoteConfig, which Loading polls
 * frame by frame together with consent and the app-open ad.
 */
#include "shell/splash.h"

#include "engine/log.h"
#include "services/publisher/ads.h"
#include "services/publisher/readiness.h"
#include "services/remote_config.h"
#include "shell/level_flow.h"
#include "shell/sound_controller.h"

namespace sw {

void SplashManager::Describe(Fields& fields) {
  fields.Required("studioLogo", studioLogo);
  fields.Required("loader", loader);
  fields.Required("env", env);
  fields.Optional("maxTimeSeconds", maxTimeSeconds);
}

void SplashManager::Awake() {
  Ref<SplashManager> self(this);
  ExampleRemoteConfigABtests::OnRemoteConfigsUpdatedEvent += [self] {
    if (self) self->onRemoteConfigUpdate();
  };
}

void SplashManager::SetLevels() { CountPlayedLevels(); }

void SplashManager::FirstLaunchDefaults() {
  // The flag is set once the defaults are written, so later launches keep the player's own sound
  // choices.
  if (MyUtils::GetBool(MyConstants::KEY_IS_APP_LAUNCHED_FIRST_TIME)) return;
  MyUtils::SetBool(MyConstants::KEY_SOUND, true);
  MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true);
  MyUtils::SetBool(MyConstants::KEY_IS_APP_LAUNCHED_FIRST_TIME, true);
  StaticVariables::firstLaunch = true;
}

void SplashManager::Start() {
  FirstLaunchDefaults();
  SetLevels();
  // Both the wait for configuration and the wait for the ad are measured from this moment.
  startTime = engine().time().time;
  loader->SetActive(false);
  Run(&SplashManager::Logo);
}

void SplashManager::Fade(Image& image, float alpha, float seconds, std::function<void()> done) {
  // Ends the fade before it, so that two tweens never pull at the alpha together.
  fadeTween.Kill();
  fadeTween = DoFade(image.object(), alpha, seconds);
  if (done) fadeTween.OnComplete(std::move(done));
}

Routine SplashManager::Logo() {
  co_await Seconds(0.1f);
  Fade(*studioLogo, 1, 1, {});
  // Counted from the start of the one-second fade-in, so the logo stands at full strength for
  // about a second before it fades out.
  co_await Seconds(2);
  Ref<SplashManager> self(this);
  Fade(*studioLogo, 0, 1, [self] {
    if (self) self->EndOfLogo();
  });
}

void SplashManager::ShowLoader(bool shown) {
  loader->SetActive(shown);
  env->SetActive(shown);
}

void SplashManager::EndOfLogo() {
  env->SetActive(true);
  if (SoundController* sc = SoundController::_SC.get()) sc->PlayMainMenuMusic();
  if (Object* screen = studioLogo->object().parent()) screen->SetActive(false);
  logoSplashEnd = true;
  // Configuration that came during the logo has already set showAppOpen; if it comes later,
  // onRemoteConfigUpdate calls ShowLoader again.
  ShowLoader(showAppOpen);
  Run(&SplashManager::Loading);
}

void SplashManager::onRemoteConfigUpdate() {
  if (gotRemoteConfig) return;
  gotRemoteConfig = true;
  if (auto* rc = ExampleRemoteConfigABtests::_instance.get()) showAppOpen = rc->ShowAppOpen;
  if (logoSplashEnd) ShowLoader(showAppOpen);
  log::Info("RC: gotRemoteConfig! REMOTE");
}

void SplashManager::Update() {
  if (gotRemoteConfig || engine().time().time - startTime <= maxTimeSeconds) return;
  log::Info("DIDN'T GET REMOTE CONFIG IN TIME. INITING ANYWAY");
  // Giving up also shuts out a late configuration, since onRemoteConfigUpdate returns once this is
  // set; showAppOpen then stays false and no ad is shown.
  gotRemoteConfig = true;
}

Routine SplashManager::Loading() {
  load_ = engine().LoadSceneAsync(engine().build_list().scenes.at(2).name);
  // Keeps the loaded scene from taking over until the loop below allows it.
  load_->allow_activation = false;
  co_await NextFrame();
  while (true) {
    OBGDPRManager* consent = OBGDPRManager::Instance();
    // The time limit covers configuration only: consent is awaited for as long as it takes.
    if (gotRemoteConfig && consent->IsInitialized()) {
      RAReviderirManager& ads = *RAReviderirManager::Instance();
      if (!showAppOpen) {
        log::Info("not showing AppOpen condition not matching");
        readyToStart = true;
      } else if (ads.IsAppOpenReady()) {
        log::Info("showing AppOpen");
        Ref<SplashManager> self(this);
        ads.Callbacks().OnAppOpenAdClosed([self](const OBAdInfo&) {
          if (self) self->readyToStart = true;
        });
        ads.ShowAppOpen([](bool) { log::Info("App Open callback"); }, "default");
      } else if (engine().time().time - startTime > maxTimeSeconds) {
        log::Info("not showing AppOpen time over");
        readyToStart = true;
      }
      if (readyToStart) {
        log::Info("Lets go True");
        load_->allow_activation = true;
        co_return;
      }
    }
    co_await NextFrame();
  }
}

}  // namespace sw
