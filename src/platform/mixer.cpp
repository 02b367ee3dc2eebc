/*
 * Plays sounds through SDL_mixer, or hands over to a silent backend when the device cannot be
 * opened. Load returns a sound id, an index into chunks_; Play decodes that sound if its file is
 * still pending, takes a free channel and returns a voice id. Voice ids come from a rising
 * counter, and Stop, Playing and SetVolume look them up through ChannelOf, so an id whose channel
 * has been given away does nothing to the sound now on it. Play keeps channel_voice_ and
 * voice_channel_ in step.
 */
#include "platform/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "platform/headless_backends.h"
#include "platform/media_headers.h"

namespace sw {
namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

// Clamps before scaling to SDL_mixer's 0..128: 0.5 gives 64, and 1.7 gives 128.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// The length of a decoded clip, for files whose headers could not be read.
float DecodedLength(const Mix_Chunk& chunk) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // A frame is one sample for every channel: 16-bit stereo takes 16 / 8 * 2 = 4 bytes, so at 44100
  // Hz a clip of 88200 bytes lasts 0.5 s.
  const int frame_bytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  return frame_bytes > 0 && frequency > 0
             ? static_cast<float>(chunk.alen) / static_cast<float>(frame_bytes * frequency)
             : 0.f;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<Mixer> mixer(new Mixer());
  mixer->channel_voice_.assign(Mix_AllocateChannels(kFirstChannels), -1);
  return mixer;
}

Mixer::~Mixer() {
  // Playback stops before the chunks are freed, and the chunks go before the mixer that plays them
  // closes.
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::Load(const std::string& file, float& length) {
  // The same length as the silent stand-in gives, so that timing never depends on the device.
  if (const auto seconds = ReadOggLength(file)) {
    length = *seconds;
    // A null chunk alone marks a free slot; the pending_ entry is what reserves this id, so it
    // must be added before NewSound runs again.
    const int sound = NewSound(nullptr);
    pending_[sound] = file;
    return sound;
  }
  Mix_Chunk* chunk = Decode(file);
  if (!chunk) return -1;
  length = DecodedLength(*chunk);
  return NewSound(chunk);
}

Mix_Chunk* Mixer::Decode(const std::string& file) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) log::Warn("cannot read the sound {}: {}", file, Mix_GetError());
  return chunk;
}

// Reuses the lowest free id, so chunks_ grows only when no slot is free: with 0 and 2 in use and 1
// unloaded, the next sound is 1.
int Mixer::NewSound(Mix_Chunk* chunk) {
  for (std::size_t i = 0; i < chunks_.size(); ++i)
    if (!chunks_[i] && !pending_.contains(static_cast<int>(i))) {
      chunks_[i] = chunk;
      return static_cast<int>(i);
    }
  chunks_.push_back(chunk);
  return static_cast<int>(chunks_.size()) - 1;
}

void Mixer::Unload(int sound) {
  // Comes before the check below, which returns early for a sound not decoded yet because its
  // chunk is null.
  pending_.erase(sound);
  if (sound < 0 || sound >= static_cast<int>(chunks_.size()) || !chunks_[sound]) return;
  // SDL_mixer halts the channels that play it first.
  Mix_FreeChunk(chunks_[sound]);
  chunks_[sound] = nullptr;
}

// Doubles the channels when all are busy, 32 to 64 to 128 to 256; past that it gives -1 and Play
// starts nothing.
int Mixer::FreeChannel() {
  int channel = Mix_GroupAvailable(-1);
  const int count = static_cast<int>(channel_voice_.size());
  if (channel < 0 && count < kMaxChannels) {
    channel_voice_.resize(Mix_AllocateChannels(std::min(count * 2, kMaxChannels)), -1);
    channel = Mix_GroupAvailable(-1);
  }
  return channel;
}

int Mixer::Play(int sound, float volume, bool loop) {
  // Most of the sounds a scene holds are never played in a visit to it: each is decoded when
  // it is first played.
  if (auto it = pending_.find(sound); it != pending_.end()) {
    chunks_[sound] = Decode(it->second);
    pending_.erase(it);
  }
  if (sound < 0 || sound >= static_cast<int>(chunks_.size()) || !chunks_[sound]) return -1;
  const int channel = FreeChannel();
  if (channel < 0) return -1;
  // The volume is set first, so that no sample goes out at the channel's previous one.
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunks_[sound], loop ? -1 : 0) < 0) return -1;
  // Forgets the channel's previous voice; on a channel not used before this erases -1, which is no
  // voice's id.
  voice_channel_.erase(channel_voice_[channel]);
  const int voice = next_voice_++;
  channel_voice_[channel] = voice;
  voice_channel_[voice] = channel;
  return voice;
}

int Mixer::ChannelOf(int voice) const {
  auto it = voice_channel_.find(voice);
  return it == voice_channel_.end() ? -1 : it->second;
}

void Mixer::Stop(int voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool Mixer::Playing(int voice) const {
  const int channel = ChannelOf(voice);
  // A voice that has ended keeps its channel until Play reuses it, so the mixer is asked too.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void Mixer::SetVolume(int voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void Mixer::SetMasterVolume(float volume) { Mix_MasterVolume(MixVolume(volume)); }

void Mixer::Pause(bool paused) {
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

std::unique_ptr<AudioBackend> OpenAudio() {
  std::string error;
  if (auto mixer = Mixer::Open(error)) return mixer;
  log::Warn("no sound device ({}): playing without sound", error);
  return std::make_unique<SilentAudio>();
}

}  // namespace sw
