/*
 * Takes the fixing of a plate from dropping screws into holes to turning them in. A touched hole
 * shows its own screw while the dropped one shrinks out of sight, and the shared count decides
 * whether another screw is awaited or the tray slides away and hands over. The screwdriver's
 * Effect turns one screw, and its OnLastSpot closes the panel.
 */
#include "foot/screws.h"

#include "engine/tween.h"
#include "foot/foot_sound_controller.h"
#include "foot/move_tool_controller.h"

namespace sw::foot {

void ScrewSupportScript::Describe(Fields& fields) {
  fields.Optional("hasScrew", hasScrew);
  fields.Optional("thisScrew", thisScrew);
}

void ScrewSupportScript::ShowScrew() {
  if (!hasScrew || !thisScrew) return;
  SoundControllerScript::Do(FootSound::Play_Screw);
  thisScrew->SetActive(true);
}

void ScrewScript::Describe(Fields& fields) {
  FootTool::Describe(fields);
  fields.Optional("GO_screwSprite", GO_screwSprite);
}

void ScrewScript::Start() {
  FootTool::Start();
  // Zeroes the count all screws share, so every screw has to start before the first one is placed,
  // or that placement is lost.
  dirtCount = 0;
}

void ScrewScript::ScrewSprite(bool on) {
  if (Object* sprite = GO_screwSprite.get()) sprite->SetActive(on);
}

void ScrewScript::OnTriggerEnter(Collider& other) {
  if (!Touches(other)) return;
  Object& hole = other.object();
  hole.SetAsLastSibling();
  // Hole and screw both stop colliding before the waits in Place, so one drop cannot count twice.
  other.set_enabled(false);
  own_collider().set_enabled(false);
  controller().Lock();
  if (auto* support = hole.Get<ToolDirtSupportScript>()) support->DisableHint();
  ScrewSprite(false);
  if (auto* support = hole.Get<ScrewSupportScript>()) support->ShowScrew();
  Run(&ScrewScript::Place);
}

Routine ScrewScript::Place() {
  co_await Seconds(0.5f);
  object().local_scale = {0, 0, 0};
  co_await Seconds(1);
  controller().isNotMoving();
  // Each screw goes in once: the one dropped is spent and no finger takes it again.
  controller().ToolIsOver();
  // Ending the pulse puts the scale back; the hole shows its own screw, so this one stays unseen.
  object().local_scale = {0, 0, 0};
  // With three to place, the first two stop here at counts 1 and 2; the third makes 3 < 3 false
  // and goes on to send the tray away.
  if (++dirtCount < numberOfDirtsToRemove) {
    co_await Seconds(0.2f);
    ScrewSprite(true);
    co_return;
  }
  co_await Seconds(1);
  if (Object* tray = object().parent())
    MoveTo(*tray,
           {.position = Vec3{-500, 35, 0}, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  HandOver();
  co_await Seconds(0.3f);
  object().SetActive(false);
}

void ScrewDriverToolScript::Describe(Fields& fields) {
  LandingTool::Describe(fields);
  fields.Required("thisPanel", thisPanel);
  fields.Optional("boneBandage", boneBandage);
}

Routine ScrewDriverToolScript::Effect(Object& screw) {
  Object* turning = screw.child_count() > 0 ? screw.child(0) : nullptr;
  if (turning) turning->SetActive(true);
  SoundControllerScript::Do(FootSound::Play_ScrewDriver);
  co_await Seconds(1);
  SoundControllerScript::Do(FootSound::Stop_ScrewDriver);
  if (turning) turning->SetActive(false);
}

void ScrewDriverToolScript::OnLastSpot() {
  // When Finish returns false, the sounds, the panel message and the bandage are all skipped.
  if (!Finish(0, true)) return;
  SoundControllerScript::Do(FootSound::Play_FinishParticle);
  SoundControllerScript::Do(FootSound::Play_GoodJob);
  thisPanel->SendMessage("DisableBoneBreakPanel", 0);
  if (Object* bandage = boneBandage.get()) bandage->SetActive(true);
}

}  // namespace sw::foot
