/*
 * Plays two steps of the treatment, each begun by a tool landing on its spot. The capsule runs by
 * itself through clock and report, then has the manager enable the next tool. The rod opens its
 * popup and then waits for the player: squeezes of the pump widen the mesh, the OK lets the
 * balloon go, and the rod's way out ends in the saved result. Popups and props move by tweens set
 * up on their own objects, so the waits here have to match those tweens' lengths.
 */
#include "levels/heart/angina_tools.h"

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/particles.h"
#include "engine/tween.h"
#include "engine/tween_components.h"
#include "levels/heart/portrait_sound_controller.h"
#include "services/publisher/analytics.h"
#include "shell/back_key.h"
#include "shell/fades.h"
#include "shell/level_flow.h"
#include "shell/panels.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

/// Runs one of the object's tween components forth or back.
template <typename T>
void Play(Object* object, bool forward = true) {
  // A missing object or tween is passed over in silence, so optional references can be handed in
  // as they are. The call returns at once: whoever needs the tween to be over has to wait for it.
  if (!object) return;
  if (auto* tween = object->Get<T>()) forward ? tween->PlayForward() : tween->PlayReverse();
}

// Switches the picture alone; the object stays active with its other components.
void ShowImage(Object* object, bool shown) {
  if (!object) return;
  if (auto* image = object->Get<Image>()) image->set_enabled(shown);
}

}  // namespace

void ANG_capsule::Describe(Fields& fields) {
  TrayTool::Describe(fields);
  fields.Required("TimerObj", TimerObj);
  fields.Required("report", report);
}

void ANG_capsule::Start() {
  TrayTool::Start();
  _manager.Reset(engine().FindObjectOfType<SP_Manager>());
  set_hint(4);
}

void ANG_capsule::OnLanded(Collider& spot) {
  SoundController_Portrait2D::Do(PortraitSound::PlayEatingCapsule);
  capsule_collider.Reset(&spot.object());
  Settle(spot.object(), object(), {.position = {-2.6f, 1.6f, 0}, .time = 0.3f});
  // Shrinks over the same 0.3 s as the move, so the capsule is gone as it arrives. The clock's
  // first wait of 0.5 s outlasts both.
  ScaleTo(object(), {.scale = Vec3{0, 0, 0}, .time = 0.3f, .local = true});
  Run(&ANG_capsule::TimerMoveIn);
}

// Ten seconds of clock while the medicine works.
Routine ANG_capsule::TimerMoveIn() {
  co_await Seconds(0.5f);
  Play<PositionTween>(TimerObj.get());
  co_await Seconds(0.5f);
  // The ticking is started with true and has to be ended with false below; it spans just the ten
  // seconds of the wait.
  SoundController_Portrait2D::Do(PortraitSound::PlayClockTickTick, true);
  if (TimerObj) Play<RotationTween>(TimerObj->child(0));
  co_await Seconds(10);
  SoundController_Portrait2D::Do(PortraitSound::PlayClockTickTick, false);
  co_await Seconds(0.1f);
  SoundController_Portrait2D::Do(PortraitSound::PlayClockFinish);
  co_await Seconds(0.1f);
  Play<PositionTween>(TimerObj.get(), false);
  Run(&ANG_capsule::EnablePopup);
}

// The clock part lasts 11.2 s and this one 6 s, so the next tool is enabled about 17.2 s after the
// capsule lands.
Routine ANG_capsule::EnablePopup() {
  co_await Seconds(0.5f);
  SoundController_Portrait2D::Do(PortraitSound::PlayPopupDown);
  Play<ScaleTween>(report.get());
  co_await Seconds(5);
  Play<ScaleTween>(report.get(), false);
  co_await Seconds(0.5f);
  // The number is the one ANG_rod gives to set_hint, so the two have to be changed together.
  if (SP_Manager* manager = _manager.get()) manager->EnableTool(5);
}

void ANG_rod::Describe(Fields& fields) {
  TrayTool::Describe(fields);
  fields.Required("rodPopup", rodPopup);
  fields.Required("rod", rod);
  fields.Required("bloodParticle", bloodParticle);
  fields.Required("jaali", jaali);
  fields.Required("baloon", baloon);
  fields.Required("charbi1", charbi1);
  fields.Required("charbi2", charbi2);
  fields.Required("okButton", okButton);
  fields.Required("pumpObj", pumpObj);
  fields.Required("pumpCover", pumpCover);
  fields.Optional("donePopup", donePopup);
  fields.Optional("pumpHint", pumpHint);
  fields.Optional("okHint", okHint);
  fields.Optional("worriedFace", worriedFace);
  fields.Optional("happyFace", happyFace);
  fields.Method("StrechGandagi", &ANG_rod::StrechGandagi);
  fields.Method("CompressGandagi", &ANG_rod::CompressGandagi);
  fields.Method("MoveBackRod", &ANG_rod::MoveBackRod);
  fields.Method("DoneClick", &ANG_rod::DoneClick);
}

void ANG_rod::Start() {
  TrayTool::Start();
  _manager.Reset(engine().FindObjectOfType<SP_Manager>());
  set_hint(5);
}

void ANG_rod::OnLanded(Collider& spot) {
  Settle(spot.object(), object(), {.position = {4, -77, 0}, .time = 0.2f, .ease = Ease::kLinear});
  rod_collider.Reset(&spot.object());
  SoundController_Portrait2D::Do(PortraitSound::PlayLVL1Injection);
  Run(&ANG_rod::EnablePopup);
}

// The artery opens close up, the rod slides into it, and the pump comes.
Routine ANG_rod::EnablePopup() {
  co_await Seconds(0.5f);
  Play<ScaleTween>(rodPopup.get());
  SoundController_Portrait2D::Do(PortraitSound::PlayLvl1Pop);
  co_await Seconds(1);
  Play<PositionTween>(rod.get());
  SoundController_Portrait2D::Do(PortraitSound::PlayLvl1PipeIn);
  // The pump comes only after the rod has had 2 s to slide in, so the player can't squeeze before
  // that.
  co_await Seconds(2);
  Play<PositionTween>(pumpObj.get());
  if (pumpHint) pumpHint->SetActive(true);
}

void ANG_rod::StrechGandagi() {
  if (pumpHint) pumpHint->SetActive(false);
  // Each squeeze adds 0.1 to the mesh's width until it reaches 1. From 0.75 it goes to 0.85, 0.95
  // and 1.05; the fourth squeeze finds it wide enough and sends the pump away instead of blowing
  // further.
  if (jaali->local_scale.x < 1) {
    const Vec3 mesh = jaali->local_scale;
    jaali->local_scale = {mesh.x + 0.1f, mesh.y, 0};
    const Vec3 balloon = baloon->local_scale;
    baloon->local_scale = {balloon.x + 0.1f, balloon.y, 0};
    SoundController_Portrait2D::Do(PortraitSound::BlowBalloon);
    for (Object* lump : {charbi1.get(), charbi2.get()}) {
      // A lump already flattened is left alone while the mesh goes on opening, so it doesn't grow
      // again upside down.
      if (!lump || lump->local_scale.y <= 0) continue;
      lump->local_scale = {lump->local_scale.x, lump->local_scale.y - 0.1f, 0};
    }
    return;
  }
  // The button is locked first, so further taps can't start the pump's exit a second time.
  if (auto* button = pumpCover->Get<Button>()) button->set_interactable(false);
  Play<PositionTween>(pumpObj.get(), false);
  Run(&ANG_rod::PumpScaleDown);
}

Routine ANG_rod::PumpScaleDown() {
  // The pump slides back for 0.7 s before it is scaled to nothing, and only then does the OK
  // appear.
  co_await Seconds(0.7f);
  pumpObj->local_scale = {0, 0, 0};
  ShowImage(okButton.get(), true);
  if (okHint) okHint->SetActive(true);
}

void ANG_rod::CompressGandagi() {
  // The OK's picture goes at once, as the steps from here on run by themselves.
  ShowImage(okButton.get(), false);
  if (okHint) okHint->SetActive(false);
  SoundController_Portrait2D::Do(PortraitSound::ReleaseBalloon);
  ScaleTo(*baloon, {.scale = Vec3{0.29f, 1, 1}, .time = 1, .ease = Ease::kLinear, .local = true});
  // The mesh tube stays in the artery when the rod withdraws.
  if (Object* holder = baloon->parent(); holder && holder->parent())
    jaali->SetParent(holder->parent());
  // The balloon needs 1 s to shrink; the other 0.4 s is a short rest before the rod pulls out.
  After(1.4f, &ANG_rod::MoveBackRod);
}

void ANG_rod::MoveBackRod() {
  SoundController_Portrait2D::Do(PortraitSound::PlayLvl1PipeOut);
  Play<PositionTween>(rod.get(), false);
  Run(&ANG_rod::MoveBackPopup);
}

Routine ANG_rod::MoveBackPopup() {
  co_await NextFrame();
  if (auto* flow = bloodParticle->Get<ParticleSystem>()) flow->Play();
  if (worriedFace) worriedFace->SetActive(false);
  if (happyFace) happyFace->SetActive(true);
  // The freed blood flow and the happy face stay in view for 4 s before the popup leaves.
  co_await Seconds(4);
  // The popup came in by its ScaleTween but leaves by its PositionTween, so its object needs both.
  Play<PositionTween>(rodPopup.get());
  // Its work done, the rod on her chest fades away with the popup rather than stay stuck in.
  FadeTo(object(), {.alpha = 0, .time = 0.5f, .local = true});
  co_await Seconds(1);
  SoundController_Portrait2D::Do(PortraitSound::PlayPopupWooshSound);
  if (donePopup)
    if (auto* panel = donePopup->Get<PanelAnimation>()) panel->AnimatePanel();
  SoundController::Do(Sound::PlayGoodJobSound);
  // The result is saved here and not in DoneClick, so it counts whichever way the player leaves,
  // and even when no done panel is set.
  AddLevelPlayed();
  MyUtils::SetBool(MyConstants::heart_angina_played, true);
  DUReduvavod::NewProgressionEvent(LevelStatus::Complete, "11", "", -1);
}

// The shipped level leaves through the well-done step; a done panel may instead go on through the
// loading screen, which takes the player wherever the chain leads.
void ANG_rod::DoneClick(const Ref<Object>& butt) {
  // The button is locked so that a second tap can't load the scene twice. An empty reference is
  // allowed and only skips the lock.
  if (butt)
    if (auto* button = butt->Get<Button>()) button->set_interactable(false);
  Run(&ANG_rod::ChangeScene);
}

Routine ANG_rod::ChangeScene() {
  if (Fade* fade = Fade::_Fade.get()) fade->FadeInFadeOut();
  // Gives the fade 0.7 s to cover the screen before the scene is changed.
  co_await Seconds(0.7f);
  // Set before the load, so that the flag already stands when the next scene begins.
  Exit::stopAtLoading = true;
  engine().LoadScene("CharacterSelection");
}

}  // namespace sw
