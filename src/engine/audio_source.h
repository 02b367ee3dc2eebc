#pragma once
// Audio sources: one sound each, set in data, played through the engine's audio backend.
//
//   - AudioSource: {clip: shell/good_job, volume: 0.8}
//   - AudioSource: {clip: levels/tray/dryer, loop: true}
//
// With no sound device the backend plays on in silence and keeps time, so is_playing still
// follows the clip's length. A source stops when its object is hidden or destroyed, so no looping
// sound outlives its scene unless its object survives the scene change.

#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"

namespace sw {

/// A sound that the game plays, restarts, layers and stops.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  /// A copy takes the settings and plays nothing yet.
  AudioSource(const AudioSource& other);

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Plays the clip from the start, restarting it if it plays. A hidden or disabled source
  /// plays nothing.
  void Play();
  /// Plays the clip once more over whatever the source is playing, so repeats overlap.
  void PlayOneShot() { PlayOneShot(clip_); }
  void PlayOneShot(const AudioClip& clip, float volume_scale = 1);
  /// Stops the clip and every one-shot.
  void Stop();
  /// The clip started by Play is sounding (one-shots do not count).
  bool is_playing() const;
  /// Stops a looping clip that Play began before the current scene was loaded: a player that
  /// outlives scenes calls this for its level sounds, so that none sounds on in the next scene.
  void StopLoopFromEarlierScene();

  const AudioClip& clip() const { return clip_; }
  void set_clip(AudioClip clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  /// Also changes what plays now.
  void set_volume(float volume);
  bool loop() const { return loop_; }
  /// Takes effect at the next Play.
  void set_loop(bool loop) { loop_ = loop; }

  /// Scales every sound of the game; 0 silences it. It lasts until changed, across scenes.
  static float master_volume();
  static void set_master_volume(float volume);

 private:
  AudioBackend& backend() const;

  AudioClip clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool play_on_awake_ = false;
  int voice_ = -1;
  int began_in_scene_ = 0;  // the engine's scene-load count when Play last began the clip
  struct OneShot {
    int voice;
    float scale;
  };
  std::vector<OneShot> one_shots_;
};

}  // namespace sw
