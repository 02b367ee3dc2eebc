/*
 * Plays the clinic's sounds from two lists that are expanded from include files: the audio sources
 * and the operations on them. An operation indexes its table row, which names a source, an action
 * and the switch that must be on; Run checks that switch and then plays or stops the source. The
 * switches live in the preferences, so they are read afresh for each gated operation. A single
 * static reference leads callers to the controller in use.
 */
#include "foot/foot_sound_controller.h"

#include "engine/engine.h"
#include "foot/foot_prefs.h"
#include "shell/sound_controller.h"

namespace sw::foot {
namespace {

enum Field {
#define SW_FOOT_SOURCE(name) k##name,
#include "foot/foot_sound_fields.inc"
#undef SW_FOOT_SOURCE
};

// Expanded from the same list as Field, so one index serves the enum, this array and sources_. A
// source added to the list also needs kSourceCount raised in the header.
constexpr const char* kFieldNames[] = {
#define SW_FOOT_SOURCE(name) #name,
#include "foot/foot_sound_fields.inc"
#undef SW_FOOT_SOURCE
};

enum Action { kPlay, kStop };
enum Gate { kNone, kEffects, kMusic };

struct Operation {
  const char* name;
  Field source;
  Action action;
  Gate gate;
};

constexpr Operation kOperations[] = {
#define SW_FOOT_SOUND(op, source, action, gate) {#op, k##source, action, gate},
#include "foot/foot_sound_ops.inc"
#undef SW_FOOT_SOUND
};
// Run indexes the table by the enum's value. Both expand from the same list, which keeps their
// order equal; this checks that the counts agree too.
static_assert(std::size(kOperations) == static_cast<std::size_t>(FootSound::kCount));

bool Open(Gate gate) {
  switch (gate) {
    case kNone:
      return true;
    case kEffects:
      return SoundControllerScript::SFX_Sound();
    case kMusic:
      return SoundControllerScript::BG_Sound();
  }
  // Reached only by a value outside the enum.
  return false;
}

}  // namespace

SoundControllerScript* SoundControllerScript::SoundController() {
  if (!_soundcontroller)
    _soundcontroller.Reset(Engine::current().FindObjectOfType<SoundControllerScript>());
  return _soundcontroller.get();
}

void SoundControllerScript::Do(FootSound op) {
  if (SoundControllerScript* sc = SoundController()) sc->Run(op);
}

void SoundControllerScript::Describe(Fields& fields) {
  for (int i = 0; i < kSourceCount; ++i) fields.Required(kFieldNames[i], sources_[i]);
  for (std::size_t i = 0; i < std::size(kOperations); ++i) {
    // A fresh constant in each pass, captured by value, so each action keeps its own operation
    // after the loop ends.
    const auto op = static_cast<FootSound>(i);
    fields.Action<SoundControllerScript>(kOperations[i].name,
                                         [op](SoundControllerScript& c) { c.Run(op); });
  }
  fields.Method("Enable_BG", &SoundControllerScript::Enable_BG);
  fields.Method("Enable_SFXSound", &SoundControllerScript::Enable_SFXSound);
  fields.Method("Disable_BG", &SoundControllerScript::Disable_BG);
  fields.Method("Disable_SFXSound", &SoundControllerScript::Disable_SFXSound);
}

// The first controller of the run stays; the copies that later clinic scenes hold remove
// themselves and leave the switches as the player set them, so the music button tells the truth.
void SoundControllerScript::Awake() {
  if (!_soundcontroller) {
    _soundcontroller.Reset(this);
    // The first controller turns both switches on, whatever the store held before.
    Prefs::SetBool(Constants::KEY_SFX_SOUND, true);
    Prefs::SetBool(Constants::KEY_BGSOUND, true);
    engine().KeepOnLoad(object());
  } else if (_soundcontroller.get() != this) {
    engine().DestroyImmediate(object());
  }
}

// One tune at a time, also on the way out of the clinic: a main-game tune that started after
// the clinic's own has the last word. The tool loops (laser, suction, current) end with the level
// that began them.
void SoundControllerScript::Update() {
  // The tune is left out because it may play on from one scene to the next.
  for (int i = 0; i < kSourceCount; ++i)
    if (i != kaudio_BG && sources_[i]) sources_[i]->StopLoopFromEarlierScene();
  AudioSource* tune = sources_[kaudio_BG].get();
  if (!tune || !tune->is_playing()) return;
  if (sw::SoundController* main = sw::SoundController::_SC.get())
    for (const char* field : {"_bgMusic", "_MainMenuBG"})
      if (AudioSource* other = main->source(field); other && other->is_playing()) tune->Stop();
}

void SoundControllerScript::StartClinicTune() {
  AudioSource* tune = sources_[kaudio_BG].get();
  if (!tune || !tune->is_playing()) Run(FootSound::Play_Laser_Tool);
}

// Does nothing in a scene where no controller can be found.
void ClinicTune::Start() {
  if (SoundControllerScript* sc = SoundControllerScript::SoundController()) sc->StartClinicTune();
}

void SoundControllerScript::Run(FootSound op) {
  const Operation& o = kOperations[static_cast<int>(op)];
  AudioSource* source = sources_[o.source].get();
  if (!source || !Open(o.gate)) return;
  if (o.action == kStop) {
    source->Stop();
    return;
  }
  // One tune at a time: the clinic's music silences the main game's.
  if (o.source == kaudio_BG)
    if (sw::SoundController* main = sw::SoundController::_SC.get()) main->StopMusicSources();
  source->Play();
}

bool SoundControllerScript::SFX_Sound() { return Prefs::GetBool(Constants::KEY_SFX_SOUND); }
bool SoundControllerScript::BG_Sound() { return Prefs::GetBool(Constants::KEY_BGSOUND); }
void SoundControllerScript::Enable_BG() { Prefs::SetBool(Constants::KEY_BGSOUND, true); }
void SoundControllerScript::Enable_SFXSound() { Prefs::SetBool(Constants::KEY_SFX_SOUND, true); }
void SoundControllerScript::Disable_BG() {
  // The stop goes first because Run applies the gate to stops as well: once the switch is off, an
  // operation gated by it would be refused.
  Run(FootSound::Stop_BG);
  Prefs::SetBool(Constants::KEY_BGSOUND, false);
}
// Changes the switch only; it stops no source that is already playing.
void SoundControllerScript::Disable_SFXSound() { Prefs::SetBool(Constants::KEY_SFX_SOUND, false); }

// Gives nullptr both for an unknown name and for a field with no source set.
AudioSource* SoundControllerScript::source(std::string_view field) const {
  for (int i = 0; i < kSourceCount; ++i)
    if (field == kFieldNames[i]) return sources_[i].get();
  return nullptr;
}

}  // namespace sw::foot
