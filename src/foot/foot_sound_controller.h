#pragma once
// The clinic's audio player: one source per sound, each operation one line of its table, gated
// by the clinic's music switch ("BGSound_Key") or effects switch ("SFXSound_Key").

#include <array>
#include <string_view>

#include "engine/audio_source.h"
#include "engine/component.h"

namespace sw::foot {

/// The clinic's sound operations; their names are also callable from scene data.
enum class FootSound {
#define SW_FOOT_SOUND(op, source, action, gate) op,
#include "foot/foot_sound_ops.inc"
#undef SW_FOOT_SOUND
  kCount
};

/// Plays the clinic's music, tool sounds and the patient's lines; one lives for the whole run.
class SoundControllerScript : public Component {
 public:
  static inline Ref<SoundControllerScript> _soundcontroller;  // NOLINT

  /// The run's controller, looked up when none has registered yet; may be none.
  static SoundControllerScript* SoundController();
  /// Runs an operation on the run's controller, when there is one.
  static void Do(FootSound op);

  void Describe(Fields& fields) override;
  void Awake() override;
  void Update() override;
  /// The clinic's tune, unless it already plays.
  void StartClinicTune();

  void Run(FootSound op);
  // NOLINTBEGIN(readability-identifier-naming)
  static bool SFX_Sound();
  static bool BG_Sound();
  void Enable_BG();
  void Enable_SFXSound();
  void Disable_BG();
  void Disable_SFXSound();
  // NOLINTEND(readability-identifier-naming)

  /// The source of a field by name (tests and tools).
  AudioSource* source(std::string_view field) const;

 private:
  static constexpr int kSourceCount = 31;
  std::array<Ref<AudioSource>, kSourceCount> sources_;
};

/// Starts the clinic's tune when a clinic menu opens (the levels play the ward's music).
class ClinicTune : public Component {
 public:
  void Start() override;
};

}  // namespace sw::foot
