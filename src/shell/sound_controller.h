#pragma once
// The main game's one audio player: one source per sound, each operation one line of behaviour
// gated by the music switch ("keysound") or the effects switch ("SfxKeySound").

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio_source.h"
#include "engine/component.h"

namespace sw {

/// The sound controller's operations; their names are also callable from scene data.
enum class Sound {
#define SW_SOUND_OP(op, source, action, gate, once) op,
#include "shell/sound_controller_ops.inc"
#undef SW_SOUND_OP
  kCount
};

class SoundController : public Component {
 public:
  // The name every level uses.
  // NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
  static inline Ref<SoundController> _SC;

  /// Runs an operation of the table on the controller, when there is one.
  static void Do(Sound op);

  void Describe(Fields& fields) override;
  void Awake() override;
  void Update() override;

  void Run(Sound op);
  void PlayBgMusic();
  void PlayMainMenuMusic();
  void DisableBgMusic();
  void DisableSFXsound();
  void EnableSFXsound();
  void PlayAppreciateSound();
  /// Stops a music source with no test (the settings button's music off).
  void StopMusicSources();

  /// The source of a field by name (tests and tools).
  AudioSource* source(std::string_view field) const;

 private:
  static constexpr int kSourceCount = 77;
  std::array<Ref<AudioSource>, kSourceCount> sources_;
  std::vector<Ref<AudioSource>> appriciateSounds;
};

/// A single gated play for a source given by the caller; scene data names the object that holds
/// the source.
class SoundManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void PlaySFXSound(AudioSource& source);
  void PlaySFXSoundOf(const Ref<Object>& holder);
};

}  // namespace sw
