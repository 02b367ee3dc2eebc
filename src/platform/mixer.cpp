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

int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// The length of a decoded clip, for files whose headers could not be read.
float DecodedLength(const Mix_Chunk& chunk) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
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
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::Load(const std::string& file, float& length) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    log::Warn("cannot read the sound {}: {}", file, Mix_GetError());
    return -1;
  }
  // The same length as the silent stand-in gives, so that timing never depends on the device.
  length = ReadOggLength(file).value_or(DecodedLength(*chunk));
  const auto free_slot = std::find(chunks_.begin(), chunks_.end(), nullptr);
  if (free_slot != chunks_.end()) {
    *free_slot = chunk;
    return static_cast<int>(free_slot - chunks_.begin());
  }
  chunks_.push_back(chunk);
  return static_cast<int>(chunks_.size()) - 1;
}

void Mixer::Unload(int sound) {
  if (sound < 0 || sound >= static_cast<int>(chunks_.size()) || !chunks_[sound]) return;
  // SDL_mixer halts the channels that play it first.
  Mix_FreeChunk(chunks_[sound]);
  chunks_[sound] = nullptr;
}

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
  if (sound < 0 || sound >= static_cast<int>(chunks_.size()) || !chunks_[sound]) return -1;
  const int channel = FreeChannel();
  if (channel < 0) return -1;
  // The volume is set first, so that no sample goes out at the channel's previous one.
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunks_[sound], loop ? -1 : 0) < 0) return -1;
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
