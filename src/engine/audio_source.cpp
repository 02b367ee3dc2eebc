/*
 * Starts and stops voices on the engine's audio backend for one clip. Play keeps a single voice in
 * `voice_`, where -1 means none, while PlayOneShot adds voices to `one_shots_`. Stop ends both
 * kinds, and OnDisable calls it.
 */
#include "engine/audio_source.h"

#include "engine/engine.h"

namespace sw {
namespace {

float master = 1;

}  // namespace

// The voices are left out on purpose of the list: sharing them would let a stop of the copy cut
// off the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      play_on_awake_(other.play_on_awake_) {}

void AudioSource::Describe(Fields& fields) {
  fields.Optional("clip", clip_);
  fields.Optional("volume", volume_);
  fields.Optional("loop", loop_);
  fields.Optional("playOnAwake", play_on_awake_);
  fields.Method("Play", &AudioSource::Play);
  fields.Method("PlayOneShot", static_cast<void (AudioSource::*)()>(&AudioSource::PlayOneShot));
  fields.Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
  if (play_on_awake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

AudioBackend& AudioSource::backend() const { return engine().assets().audio(); }

void AudioSource::Play() {
  if (!active_and_enabled()) return;  // nothing would stop it again
  if (voice_ >= 0) backend().Stop(voice_);
  voice_ = clip_ && clip_->sound >= 0 ? backend().Play(clip_->sound, volume_, loop_) : -1;
  began_in_scene_ = engine().scene_loads();
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume_scale) {
  // Ended one-shots are dropped here, so the list does not grow with every call.
  std::erase_if(one_shots_, [this](const OneShot& s) { return !backend().Playing(s.voice); });
  if (!clip || clip->sound < 0 || !active_and_enabled()) return;
  const int voice = backend().Play(clip->sound, volume_ * volume_scale, false);
  if (voice >= 0) one_shots_.push_back({voice, volume_scale});
}

void AudioSource::Stop() {
  if (voice_ >= 0) backend().Stop(voice_);
  voice_ = -1;
  for (const OneShot& s : one_shots_) backend().Stop(s.voice);
  one_shots_.clear();
}

bool AudioSource::is_playing() const { return voice_ >= 0 && backend().Playing(voice_); }

// Load counts tell the loops apart: one begun at count 3 stops once the count is 4, while one
// begun after that load plays on.
void AudioSource::StopLoopFromEarlierScene() {
  if (loop_ && began_in_scene_ != engine().scene_loads() && is_playing()) Stop();
}

void AudioSource::set_volume(float volume) {
  volume_ = volume;
  if (voice_ >= 0) backend().SetVolume(voice_, volume);
  // Each one-shot keeps its own scale: at volume 0.5, one started with scale 0.4 goes to 0.2.
  for (const OneShot& s : one_shots_) backend().SetVolume(s.voice, volume * s.scale);
}

float AudioSource::master_volume() { return master; }

void AudioSource::set_master_volume(float volume) {
  master = volume;
  Engine::current().assets().audio().SetMasterVolume(volume);
}

}  // namespace sw
