#pragma once
// The heart course's own audio player: one source per sound, each operation a line of its table,
// gated by the music switch ("keysound") or the effects switch ("SfxKeySound"), or not at all.

#include <array>
#include <string_view>

#include "engine/audio_source.h"
#include "engine/component.h"

namespace sw {

/// The course controller's operations; their names are also callable from scene data.
enum class PortraitSound {
#define SW_PORTRAIT_OP(op, source, action, gate) op,
#include "levels/heart/portrait_sound_ops.inc"
#undef SW_PORTRAIT_OP
  kCount
};

class SoundController_Portrait2D : public Component {  // NOLINT(readability-identifier-naming)
 public:
  // NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
  static inline Ref<SoundController_Portrait2D> _sc;

  /// Runs an operation on the controller, when there is one; `play` picks play or stop for the
  /// operations that take it.
  static void Do(PortraitSound op, bool play = true);

  void Describe(Fields& fields) override;
  void Awake() override;
  void Update() override;
  void OnApplicationQuit() override;

  void Run(PortraitSound op, bool play = true);
  void DisableSFXsound();
  void EnableSFXsound();

  /// The source of a field by name (tests and tools).
  AudioSource* source(std::string_view field) const;

 private:
  static constexpr int kSourceCount = 59;
  std::array<Ref<AudioSource>, kSourceCount> sources_;
};

}  // namespace sw
