#pragma once
// Pictures and sounds by resource path ("levels/tray/asthma/dryer"), loaded once and shared.
// The platform layer supplies the backends that turn files into textures and playable sounds.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/fields.h"
#include "engine/math.h"

namespace sw {

/// Where textures come from: the window's renderer, or a stand-in that only reads sizes.
class TextureSource {
 public:
  virtual ~TextureSource() = default;
  /// Loads a PNG; returns a texture id >= 0 and its size in pixels, or -1 when it cannot.
  virtual int Load(const std::string& file, Vec2& size_px) = 0;
  virtual void Unload(int texture) = 0;
};

/// A picture: a whole PNG file. Pictures are rendered at 1.5 times their design size, so
/// 108 pixels make one world unit and 1.5 pixels one canvas unit.
struct SpriteAsset {
  std::string path;
  int texture = -1;
  Vec2 size_px{0, 0};
  static constexpr float kPixelsPerUnit = 108;
  static constexpr float kPixelsPerCanvasUnit = 1.5f;
  Vec2 world_size() const { return size_px / kPixelsPerUnit; }
  Vec2 canvas_size() const { return size_px / kPixelsPerCanvasUnit; }
};
using Sprite = std::shared_ptr<const SpriteAsset>;

struct AudioClipAsset {
  std::string path;
  int sound = -1;    // the audio backend's id
  float length = 0;  // seconds
};
using AudioClip = std::shared_ptr<const AudioClipAsset>;

/// Plays sounds; the platform's mixer, or a silent stand-in that keeps time.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Loads an Ogg file; returns a sound id >= 0 and its length, or -1.
  virtual int Load(const std::string& file, float& length) = 0;
  /// Frees a sound, stopping any voice that plays it.
  virtual void Unload(int sound) = 0;
  /// Starts a sound on a new voice and returns the voice id (-1 when it could not).
  virtual int Play(int sound, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool Playing(int voice) const = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void SetMasterVolume(float volume) = 0;
  /// Keeps silent stand-ins in step with the game's clock.
  virtual void Advance(float /*real_seconds*/) {}
};

class Assets {
 public:
  Assets(std::string root, TextureSource& textures, AudioBackend& audio);
  ~Assets();

  const std::string& root() const { return root_; }
  /// The file for a path under the assets folder ("scenes/build.yaml").
  std::string File(std::string_view relative) const;
  bool Exists(std::string_view relative) const;

  /// The picture at art/<path>.png; nullptr (and an error in the log) when there is none.
  Sprite LoadSprite(std::string_view path);
  /// The sound at audio/<path>.ogg.
  AudioClip LoadClip(std::string_view path);
  /// Frees every picture and sound that nothing holds any more (after a scene change).
  void ReleaseUnused();
  int pictures_held() const { return static_cast<int>(sprites_.size()); }
  int sounds_held() const { return static_cast<int>(clips_.size()); }

  TextureSource& textures() { return textures_; }
  AudioBackend& audio() { return audio_; }

 private:
  std::string root_;
  TextureSource& textures_;
  AudioBackend& audio_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<std::string, AudioClip, std::less<>> clips_;
};

namespace data {
Sprite ReadSprite(const DataNode& node, LoadContext& context);
AudioClip ReadClip(const DataNode& node, LoadContext& context);
}  // namespace data

template <>
struct FieldCodec<Sprite> {
  static void Read(const DataNode& node, Sprite& value, LoadContext& c) {
    value = data::ReadSprite(node, c);
  }
  static void Remap(Sprite&, const RefRemap&) {}
};
template <>
struct FieldCodec<AudioClip> {
  static void Read(const DataNode& node, AudioClip& value, LoadContext& c) {
    value = data::ReadClip(node, c);
  }
  static void Remap(AudioClip&, const RefRemap&) {}
};

}  // namespace sw

namespace sw {

/// Turns text into textures: the platform's font renderer, or a stand-in that only measures.
class TextSource {
 public:
  virtual ~TextSource() = default;
  struct Style {
    float size_px = 24;  // the font's pixel size as shown
    Color fill{1, 1, 1, 1};
    float outline_px = 0;
    Color outline{0, 0, 0, 1};
    float wrap_px = 0;  // 0: one line
    int align = 0;      // -1 left, 0 centre, 1 right (for wrapped lines)
  };
  /// Renders a text; returns a texture id (-1 for an empty text) and its size in pixels.
  virtual int Render(std::string_view utf8, const Style& style, Vec2& size_px) = 0;
  virtual void Unload(int texture) = 0;
};

}  // namespace sw
