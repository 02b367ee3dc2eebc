/*
 * Plays the game's sounds from a table: an operation names a source, an action and the switch that
 * must be on. Run looks up the row and acts on the source, while music and the random praise sound
 * have methods of their own. The source slots, their names and the operations come from two
 * include lists, so their order is shared state. One controller, held in _SC, serves the whole
 * run.
 */
#include "shell/sound_controller.h"

#include "engine/engine.h"
#include "engine/random.h"
#include "shell/level_flow.h"

namespace sw {
namespace {

enum Field {
#define SW_SOUND_SOURCE(name) k##name,
#include "shell/sound_controller_fields.inc"
#undef SW_SOUND_SOURCE
};

// Made from the same list as Field, so both share one index: the slot k_bgMusic has the name
// "_bgMusic".
constexpr const char* kFieldNames[] = {
#define SW_SOUND_SOURCE(name) #name,
#include "shell/sound_controller_fields.inc"
#undef SW_SOUND_SOURCE
};

enum Action { kPlay, kStop, kOneShot };
enum Gate { kNone, kEffects, kMusic };

struct Operation {
  const char* name;
  Field source;
  Action action;
  Gate gate;
  bool once;  // does nothing while the source already plays
};

constexpr Operation kOperations[] = {
#define SW_SOUND_OP(op, source, action, gate, once) {#op, k##source, action, gate, once},
#include "shell/sound_controller_ops.inc"
#undef SW_SOUND_OP
};
// Sound and this table expand the same list, and Run uses a Sound as the row number, so the two
// must stay equally long.
static_assert(std::size(kOperations) == static_cast<std::size_t>(Sound::kCount));

// Reads the stored switch at each call, so a changed setting counts from the next sound on.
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

void SoundController::Do(Sound op) {
  if (SoundController* sc = _SC.get()) sc->Run(op);
}

void SoundController::Describe(Fields& fields) {
  // kSourceCount must match the length of the field list, because this loop reads a name for each
  // slot.
  for (int i = 0; i < kSourceCount; ++i) fields.Required(kFieldNames[i], sources_[i]);
  fields.Required("appriciateSounds", appriciateSounds);
  for (std::size_t i = 0; i < std::size(kOperations); ++i) {
    const auto op = static_cast<Sound>(i);
    // The lambda copies op, as the loop variable is gone by the time the action is called.
    fields.Action<SoundController>(kOperations[i].name, [op](SoundController& c) { c.Run(op); });
  }
  fields.Method("PlayBgMusic", &SoundController::PlayBgMusic);
  fields.Method("PlayMainMenuMusic", &SoundController::PlayMainMenuMusic);
  fields.Method("PlayAppreciateSound", &SoundController::PlayAppreciateSound);
  fields.Method("DisableBgMusic", &SoundController::DisableBgMusic);
  fields.Method("DisableSFXsound", &SoundController::DisableSFXsound);
  fields.Method("EnableSFXsound", &SoundController::EnableSFXsound);
}

void SoundController::Awake() {
  // Every instance turns the effects back on, also a duplicate about to remove itself.
  MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true);
  if (!_SC) {
    engine().KeepOnLoad(object());
    _SC.Reset(this);
  } else if (_SC.get() != this) {
    // The first controller stays in _SC; a later one goes at once with its object, so nothing
    // after this call may use its members.
    engine().DestroyImmediate(object());
  }
}

// The controller outlives scenes; the looping effects it plays for a level must not. A level left
// while a tool works (home from the pause popup) would leave its loop sounding in the menus.
void SoundController::Update() {
  for (int i = 0; i < kSourceCount; ++i)
    if (i != k_bgMusic && i != k_MainMenuBG && sources_[i]) sources_[i]->StopLoopFromEarlierScene();
}

// Takes a real operation only: Sound::kCount is one past the last row.
void SoundController::Run(Sound op) {
  const Operation& o = kOperations[static_cast<int>(op)];
  AudioSource* source = sources_[o.source].get();
  // The gate holds for stops too: a row that must stop its source while the switch is off needs
  // kNone.
  if (!source || !Open(o.gate)) return;
  if (o.once && source->is_playing()) return;
  switch (o.action) {
    case kPlay:
      source->Play();
      break;
    case kStop:
      source->Stop();
      break;
    case kOneShot:
      source->PlayOneShot();
      break;
  }
}

void SoundController::PlayBgMusic() {
  sources_[k_MainMenuBG]->Stop();
  AudioSource& music = *sources_[k_bgMusic];
  // The menu track stops even with music switched off. The is_playing test lets a track that
  // already sounds carry on instead of starting over.
  if (Open(kMusic) && !music.is_playing()) music.Play();
}

void SoundController::PlayMainMenuMusic() {
  sources_[k_bgMusic]->Stop();
  AudioSource& music = *sources_[k_MainMenuBG];
  if (Open(kMusic) && !music.is_playing()) music.Play();
}

void SoundController::StopMusicSources() {
  sources_[k_bgMusic]->Stop();
  sources_[k_MainMenuBG]->Stop();
}

void SoundController::DisableBgMusic() {
  MyUtils::SetBool(MyConstants::KEY_SOUND, false);
  StopMusicSources();
}

// This only changes the stored switch: sounds that are already playing are not stopped here.
void SoundController::DisableSFXsound() { MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, false); }
void SoundController::EnableSFXsound() { MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true); }

void SoundController::PlayAppreciateSound() {
  // An empty list has no index to draw, so it is ruled out before the random pick.
  if (!Open(kEffects) || appriciateSounds.empty()) return;
  const int i = Random::Range(0, static_cast<int>(appriciateSounds.size()));
  if (AudioSource* s = appriciateSounds[i].get()) s->Play();
}

// Searches the names one by one; an unknown name gives null, as does a slot with no source.
AudioSource* SoundController::source(std::string_view field) const {
  for (int i = 0; i < kSourceCount; ++i)
    if (field == kFieldNames[i]) return sources_[i].get();
  return nullptr;
}

void SoundManager::Describe(Fields& fields) {
  fields.Method("PlaySFXSound", &SoundManager::PlaySFXSoundOf);
}

void SoundManager::PlaySFXSoundOf(const Ref<Object>& holder) {
  if (AudioSource* source = holder ? holder->Get<AudioSource>() : nullptr) PlaySFXSound(*source);
}

void SoundManager::PlaySFXSound(AudioSource& source) {
  if (MyUtils::GetBool(MyConstants::SFX_KEY_SOUND)) source.Play();
}

}  // namespace sw
