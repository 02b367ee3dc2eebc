/*
 * Plays the course's sounds from a table: a PortraitSound value is the index of a row in
 * kOperations, which names the source, the action and the switch that has to be on. The first
 * controller to awake registers itself in _sc and is kept across scene loads. Code reaches it
 * through Do, and scene data reaches the same rows by name, both ending in Run.
 */
#include "levels/heart/portrait_sound_controller.h"

#include "engine/engine.h"
#include "engine/prefs.h"
#include "shell/level_flow.h"

namespace sw {
namespace {

enum Field {
// The list is expanded here and again for kFieldNames, so a field's value is also the index of its
// name and of its entry in sources_.
#define SW_PORTRAIT_SOURCE(name) k##name,
#include "levels/heart/portrait_sound_fields.inc"
#undef SW_PORTRAIT_SOURCE
  kFieldCount
};

constexpr const char* kFieldNames[] = {
#define SW_PORTRAIT_SOURCE(name) #name,
#include "levels/heart/portrait_sound_fields.inc"
#undef SW_PORTRAIT_SOURCE
};

enum Action { kPlay, kStop, kSwitch };
enum Gate { kNone, kEffects, kMusic };

struct Operation {
  const char* name;
  Field source;
  Action action;
  Gate gate;
};

constexpr Operation kOperations[] = {
#define SW_PORTRAIT_OP(op, source, action, gate) {#op, k##source, action, gate},
#include "levels/heart/portrait_sound_ops.inc"
#undef SW_PORTRAIT_OP
};
// Run indexes the table with the enum value itself, so there must be exactly one row for each
// operation, in the same order.
static_assert(std::size(kOperations) == static_cast<std::size_t>(PortraitSound::kCount));

// Asked anew at each operation, so turning a switch off holds back the next sound but does not
// itself stop one that is playing.
bool Open(Gate gate) {
  switch (gate) {
    case kNone:
      return true;
    case kEffects:
      return MyUtils::GetBool(MyConstants::SFX_KEY_SOUND);
    case kMusic:
      return MyUtils::GetBool(MyConstants::KEY_SOUND);
  }
  return false;
}

}  // namespace

void SoundController_Portrait2D::Do(PortraitSound op, bool play) {
  if (SoundController_Portrait2D* sc = _sc.get()) sc->Run(op, play);
}

void SoundController_Portrait2D::Describe(Fields& fields) {
  static_assert(kFieldCount == kSourceCount);
  for (int i = 0; i < kSourceCount; ++i) fields.Required(kFieldNames[i], sources_[i]);
  for (std::size_t i = 0; i < std::size(kOperations); ++i) {
    const auto op = static_cast<PortraitSound>(i);
    // Scene data passes no play argument, so a kSwitch row called by name starts its sound.
    fields.Action<SoundController_Portrait2D>(kOperations[i].name,
                                              [op](SoundController_Portrait2D& c) { c.Run(op); });
  }
  fields.Method("DisableSFXsound", &SoundController_Portrait2D::DisableSFXsound);
  fields.Method("EnableSFXsound", &SoundController_Portrait2D::EnableSFXsound);
}

void SoundController_Portrait2D::Awake() {
  if (!_sc) {
    engine().KeepOnLoad(object());
    _sc.Reset(this);
  } else if (_sc.get() != this) {
    // A later scene's own controller gives way before anything can find it.
    engine().DestroyImmediate(object());
  }
}

// The controller outlives scenes; the loops it plays for a step (heartbeat, oxygen) must not
// sound on in the next scene, such as the level list after home.
void SoundController_Portrait2D::Update() {
  for (const Ref<AudioSource>& source : sources_)
    if (source) source->StopLoopFromEarlierScene();
}

void SoundController_Portrait2D::OnApplicationQuit() {
  engine().prefs().SetString(MyConstants::OWN_ADS_PREF, "quit");
}

void SoundController_Portrait2D::Run(PortraitSound op, bool play) {
  const Operation& o = kOperations[static_cast<int>(op)];
  AudioSource* source = sources_[o.source].get();
  // The gate comes before the action, so it holds for stops as well as plays; a source that is not
  // set is passed over.
  if (!source || !Open(o.gate)) return;
  // play counts for kSwitch alone: kPlay starts and kStop stops whatever its value.
  if (o.action == kStop || (o.action == kSwitch && !play)) {
    source->Stop();
  } else {
    source->Play();
  }
}

void SoundController_Portrait2D::DisableSFXsound() {
  MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, false);
}
void SoundController_Portrait2D::EnableSFXsound() {
  MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true);
}

// Gives null both for an unknown name and for a field whose source is not set.
AudioSource* SoundController_Portrait2D::source(std::string_view field) const {
  for (int i = 0; i < kSourceCount; ++i)
    if (field == kFieldNames[i]) return sources_[i].get();
  return nullptr;
}

}  // namespace sw
