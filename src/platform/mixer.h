#pragma once
// Sound on the sound device: effects and music alike are decoded clips played on mixer
// channels.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"

struct Mix_Chunk;

namespace sw {

/// Plays the game's sounds through the sound device.
class Mixer : public AudioBackend {
 public:
  /// Opens the sound device; nullptr, with the reason in `error`, when there is none.
  static std::unique_ptr<Mixer> Open(std::string& error);
  ~Mixer() override;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// Reads a sound's length at once; the sound is decoded when first played.
  int Load(const std::string& file, float& length) override;
  void Unload(int sound) override;
  int Play(int sound, float volume, bool loop) override;
  void Stop(int voice) override;
  bool Playing(int voice) const override;
  void SetVolume(int voice, float volume) override;
  void SetMasterVolume(float volume) override;
  /// Holds every voice while the game is in the background, and lets them go on after.
  void Pause(bool paused);

 private:
  Mixer() = default;
  /// The channel that `voice` plays on, or -1 once the channel has gone to another voice.
  int ChannelOf(int voice) const;
  int FreeChannel();
  int NewSound(Mix_Chunk* chunk);
  static Mix_Chunk* Decode(const std::string& file);

  std::vector<Mix_Chunk*> chunks_;      // by sound id; null once unloaded or while pending
  std::map<int, std::string> pending_;  // the files of sounds not decoded yet
  std::vector<int> channel_voice_;      // the voice each channel was last given
  std::map<int, int> voice_channel_;
  int next_voice_ = 0;
};

/// The mixer, or, when there is no sound device, silence that keeps time: the game plays on.
std::unique_ptr<AudioBackend> OpenAudio();

}  // namespace sw
