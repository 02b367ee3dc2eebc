#pragma once
// Stand-ins for the window's renderer and the sound device, for tests and for playing without
// a person: pictures are only measured, sounds only keep time.

#include <map>
#include <string>

#include "engine/assets.h"

namespace sw {

/// Pictures without a renderer: each PNG gives its size (read from its header) and an id.
class SizeOnlyTextures : public TextureSource {
 public:
  int Load(const std::string& file, Vec2& size_px) override;
  void Unload(int texture) override;
  /// How many pictures are loaded and not yet unloaded.
  int loaded() const { return loaded_; }

 private:
  int next_ = 0;
  int loaded_ = 0;
};

/// Sound without a device: each voice counts as playing for its clip's length on the game's
/// clock (Advance), or until stopped when it loops.
class SilentAudio : public AudioBackend {
 public:
  int Load(const std::string& file, float& length) override;
  void Unload(int sound) override;
  int Play(int sound, float volume, bool loop) override;
  void Stop(int voice) override;
  bool Playing(int voice) const override;
  void SetVolume(int /*voice*/, float /*volume*/) override {}
  void SetMasterVolume(float /*volume*/) override {}
  void Advance(float real_seconds) override;

 private:
  struct Voice {
    float left;  // seconds
    bool loop;
    int sound;
  };
  std::map<int, float> lengths_;  // by sound id
  std::map<int, Voice> voices_;
  int next_sound_ = 0;
  int next_voice_ = 0;
};

}  // namespace sw
