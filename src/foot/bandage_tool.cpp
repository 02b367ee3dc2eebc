#include "foot/bandage_tool.h"

#include "engine/tween.h"
#include "foot/foot_sound_controller.h"
#include "foot/move_tool_controller.h"
#include "foot/patient.h"

namespace sw::foot {

void BandageToolSupportScript::Describe(Fields& fields) {
  fields.Optional("hasBandage", hasBandage);
  fields.Optional("thisBandage", thisBandage);
  fields.Optional("thisWound", thisWound);
  fields.Method("HealWound", &BandageToolSupportScript::HealWound);
}

void BandageToolSupportScript::EnableBandage() {
  if (!hasBandage || !thisBandage) return;
  thisBandage->SetActive(true);
  After(1, &BandageToolSupportScript::HealWound);
}

void BandageToolSupportScript::HealWound() {
  if (Image* wound = thisWound.get())
    FadeTo(wound->object(), {.alpha = 0, .time = 1, .include_children = false});
}

void BandageToolScript::Describe(Fields& fields) {
  FootTool::Describe(fields);
  fields.Optional("GO_bandageSprite", GO_bandageSprite);
}

// It stops where it met the wound: neither moved under it nor posed.
void BandageToolScript::OnTriggerEnter(Collider& other) {
  if (!Touches(other)) return;
  Object& wound = other.object();
  wound.SetAsLastSibling();
  other.set_enabled(false);
  own_collider().set_enabled(false);
  controller().Lock();
  if (auto* support = wound.Get<ToolDirtSupportScript>()) support->DisableHint();
  if (Object* carried = GO_bandageSprite.get()) carried->SetActive(false);
  SoundControllerScript::Do(FootSound::Play_Bandage);
  Burst(wound);
  if (auto* support = wound.Get<BandageToolSupportScript>()) support->EnableBandage();
  Run(&BandageToolScript::Dress);
}

Routine BandageToolScript::Dress() {
  co_await Seconds(0.5f);
  controller().MoveBack();
  co_await Seconds(1);
  // Home since half a second: a drag the player has begun meanwhile, or a landing on the next
  // wound, is left alone.
  if (!controller().isBegin) controller().isNotMoving();
  if (!CountSpot()) {
    co_await Seconds(0.45f);
    // Not while it already dresses the next wound: that plaster is on the wound now.
    const bool dressing = controller().isBegin && !controller().canMove;
    if (Object* carried = GO_bandageSprite.get(); carried && !dressing) carried->SetActive(true);
    co_return;
  }
  if (ended_) co_return;
  ended_ = true;
  co_await Seconds(1.5f);
  controller().ToolIsOver();
  if (GamePlayManager* patient = Patient()) patient->PlayLevelComplete();
  co_await Seconds(1);
  SoundControllerScript::Do(FootSound::Play_GoodJob);
  EndLevel();
  MoveOut();
  co_await Seconds(0.3f);
  object().SetActive(false);
}

void BandageToolScript::MoveOut() {
  if (Object* holder = object().parent())
    MoveTo(*holder,
           {.position = Vec3{-500, 35, 0}, .time = 0.5f, .ease = Ease::kLinear, .local = true});
}

}  // namespace sw::foot
