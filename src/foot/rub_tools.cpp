/*
 * Gives five rubbing tools and a soap spot's particles their own behaviour on top of RubTool's
 * fading. The base class calls OnPass after each fade, OnSpotFinished when the picture is gone and
 * AfterLastSpot once the last spot is counted; the overrides add sounds, faces, bars and bursts
 * there. The helpers at the top accept an unset bar and a spot without hint support or collider,
 * so callers pass them unchecked.
 */
#include "foot/rub_tools.h"

#include "engine/collider.h"
#include "foot/foot_sound_controller.h"
#include "foot/move_tool_controller.h"

namespace sw::foot {
namespace {

void ShowBar(const Ref<ProgressBar_Foot>& bar, bool on) {
  if (ProgressBar_Foot* b = bar.get()) b->object().SetActive(on);
}
void SetBar(const Ref<ProgressBar_Foot>& bar, float value) {
  if (ProgressBar_Foot* b = bar.get()) b->UpdateBarFill(value);
}
// With `collider_off` later touches stop at the collider itself; tools that pass false leave it on
// and rely on RubTool's list of finished spots to turn repeats away.
void SpotDone(Object& spot, bool collider_off) {
  if (auto* support = spot.Get<ToolDirtSupportScript>()) support->DisableHint();
  if (collider_off)
    if (auto* collider = spot.Get<Collider>()) collider->set_enabled(false);
}
constexpr Vec3 kWideBurst{60, 120, 30};

}  // namespace

void CottonToolScript::Describe(Fields& fields) {
  RubTool::Describe(fields);
  fields.Optional("GO_spriteWithDirt", GO_spriteWithDirt);
  fields.Optional("bar", bar);
}

void CottonToolScript::Start() {
  RubTool::Start();
  // Dirt builds up from the alpha the scene gave the pad's picture.
  if (Image* dirt = GO_spriteWithDirt.get()) alphaColor = dirt->color();
}

void CottonToolScript::OnPass(Object& /*spot*/, float alpha) {
  ShowBar(bar, true);
  Pain();
  SoundControllerScript::Do(FootSound::Play_CottonRub);
  SetBar(bar, 1 - alpha);
  // The pad takes on what it wipes away.
  if (Image* dirt = GO_spriteWithDirt.get(); dirt && dirt->color().a < 1) {
    // Applied before it is raised, so the picture runs one pass behind: starting at alpha 0, the
    // first three passes show 0, 0.1 and 0.2. Growth ends once the shown alpha reaches 1.
    dirt->set_color(alphaColor);
    alphaColor.a += 0.1f;
  }
}

void CottonToolScript::OnSpotFinished(Object& spot) {
  ShowBar(bar, false);
  SpotDone(spot, true);
}

void CottonToolScript::OnTriggerExit(Collider& /*other*/) { Normal(); }

void TissueToolScript::Describe(Fields& fields) {
  RubTool::Describe(fields);
  fields.Optional("GO_DonePopUp", GO_DonePopUp);
}

void TissueToolScript::OnPass(Object& /*spot*/, float /*alpha*/) {
  SoundControllerScript::Do(FootSound::Play_CottonRub);
  Pain();
}

void TissueToolScript::OnSpotFinished(Object& spot) {
  SoundControllerScript::Do(FootSound::Play_FinishParticle);
  Burst(spot, kWideBurst);
  SpotDone(spot, true);
}

void TissueToolScript::OnTriggerExit(Collider& /*other*/) { Normal(); }

void TissueToolScript::AfterLastSpot() { Run(&TissueToolScript::Leave); }

// Home first, then off the screen; it hands the tray on when the level gave it a next tool,
// else its slot goes with it.
Routine TissueToolScript::Leave() {
  // Counted from here, the tool goes home at 1.5 s, moves out at 2.5 s and, with a next tool,
  // hands over at 2.8 s.
  co_await Seconds(1.5f);
  controller().MoveBack();
  co_await Seconds(1);
  controller().ToolIsOver();
  controller().Run(&MoveTool_Controller::MoveOut);
  if (object().Get<NextToolScript>() && object().Get<NextToolScript>()->has_next()) {
    co_await Seconds(0.3f);
    object().SetActive(false);
    HandOver();
  } else if (Object* holder = object().parent()) {
    holder->SetActive(false);
  }
}

void ShowerToolScript::Describe(Fields& fields) {
  RubTool::Describe(fields);
  fields.Optional("GO_bubbles", GO_bubbles);
  fields.Optional("bar", bar);
  fields.Optional("hint", hint);
}

void ShowerToolScript::Start() {
  RubTool::Start();
  if (Object* h = hint.get()) h->SetActive(true);
}

void ShowerToolScript::OnPass(Object& /*spot*/, float alpha) {
  ShowBar(bar, true);
  SetBar(bar, 1 - alpha);
}

void ShowerToolScript::OnSpotFinished(Object& spot) {
  // The pass that emptied the picture has just shown the bar in OnPass, so it is hidden again
  // within the same touch.
  ShowBar(bar, false);
  if (Object* h = hint.get()) h->SetActive(false);
  spot.set_tag(std::string(Object::kUntagged));
  SoundControllerScript::Do(FootSound::Play_FinishParticle);
  Happy();
  if (Object* bubbles = GO_bubbles.get()) bubbles->SetActive(false);
  Burst(spot, kWideBurst);
  SpotDone(spot, true);
  spot.SetActive(false);
}

void ShowerToolScript::AfterLastSpot() {
  // BackAfterEachSpot stays false for this tool, so it is not sent home between spots, only now.
  controller().MoveBack();
  Finish(1, false);
}

void CrackerToolScript::Describe(Fields& fields) {
  RubTool::Describe(fields);
  fields.Required("bar", bar);
}

void CrackerToolScript::Start() {
  RubTool::Start();
  ShowBar(bar, true);
}

void CrackerToolScript::OnPass(Object& /*spot*/, float alpha) {
  SoundControllerScript::Do(FootSound::Play_Cracker);
  SetBar(bar, 1 - alpha);
}

void CrackerToolScript::OnSpotFinished(Object& spot) {
  ShowBar(bar, false);
  SpotDone(spot, false);
  SoundControllerScript::Do(FootSound::Play_FinishParticle);
  Burst(spot, kWideBurst);
}

void SoapToolScript::Describe(Fields& fields) {
  RubTool::Describe(fields);
  fields.Required("GO_jhag", GO_jhag);
  fields.Required("bar", bar);
}

void SoapToolScript::Start() {
  RubTool::Start();
  ShowBar(bar, true);
}

// The bar shows the foam rising, not the dirt going.
void SoapToolScript::OnPass(Object& /*spot*/, float /*alpha*/) {
  SoundControllerScript::Do(FootSound::Play_Soap);
  // Foam gains 0.05 a pass, the same amount the spot's picture loses: from clear foam, ten passes
  // put foam and bar at a half. GO_jhag is used unchecked, so the scene has to supply it.
  Color foam = GO_jhag->color();
  foam.a += 0.05f;
  GO_jhag->set_color(foam);
  SetBar(bar, foam.a);
}

void SoapToolScript::OnSpotFinished(Object& spot) {
  ShowBar(bar, false);
  Color foam = GO_jhag->color();
  // Ends at exactly full, whatever alpha the foam started from and however the small steps
  // rounded.
  foam.a = 1;
  GO_jhag->set_color(foam);
  SpotDone(spot, false);
  if (auto* support = spot.Get<SoapToolSupportScript>()) support->PlaySoapParticles();
  SoundControllerScript::Do(FootSound::Play_Bubbles);
}

void SoapToolSupportScript::Describe(Fields& fields) {
  fields.Optional("soapParticles", soapParticles);
}

void SoapToolSupportScript::PlaySoapParticles() {
  if (ParticleSystem* bubbles = soapParticles.get()) bubbles->Play();
}

void SoapToolSupportScript::StopSoapParticles() {
  if (ParticleSystem* bubbles = soapParticles.get()) bubbles->Stop();
}

}  // namespace sw::foot
