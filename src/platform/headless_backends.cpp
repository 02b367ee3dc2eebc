/*
 * Loads pictures and sounds by reading just their size or length from the file, hands out ids that
 * count up and are not reused, and returns -1 for a file it cannot read.
 */
#include "platform/headless_backends.h"

#include <iterator>

#include "platform/media_headers.h"

namespace sw {

int SizeOnlyTextures::Load(const std::string& file, Vec2& size_px) {
  const auto size = ReadPngSize(file);
  if (!size) return -1;
  size_px = *size;
  ++loaded_;
  return next_++;
}

void SizeOnlyTextures::Unload(int) { --loaded_; }

int SilentAudio::Load(const std::string& file, float& length) {
  const auto seconds = ReadOggLength(file);
  if (!seconds) return -1;
  length = *seconds;
  const int sound = next_sound_++;
  lengths_[sound] = length;
  return sound;
}

void SilentAudio::Unload(int sound) {
  lengths_.erase(sound);
  // Voices still playing the sound go with it, so none outlives its clip.
  std::erase_if(voices_, [sound](const auto& entry) { return entry.second.sound == sound; });
}

int SilentAudio::Play(int sound, float, bool loop) {
  auto it = lengths_.find(sound);
  if (it == lengths_.end()) return -1;
  voices_[next_voice_] = {it->second, loop, sound};
  return next_voice_++;
}

void SilentAudio::Stop(int voice) { voices_.erase(voice); }

bool SilentAudio::Playing(int voice) const { return voices_.contains(voice); }

void SilentAudio::Advance(float real_seconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    // A clip of 0.5 seconds ends after two steps of 0.25, when nothing is left; a looping voice is
    // never counted down.
    if (!voice.loop) voice.left -= real_seconds;
    it = !voice.loop && voice.left <= 0 ? voices_.erase(it) : std::next(it);
  }
}

}  // namespace sw
