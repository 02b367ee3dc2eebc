#pragma once
// Rendered texts, kept while they are shown and freed once they have not been for a while.

#include <map>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/math.h"

namespace sw {

/// The textures of the texts a frame shows, by text and style.
class TextCache {
 public:
  struct Entry {
    int texture = -1;
    Vec2 size_px{0, 0};
    long last_used = 0;
  };
  /// Frames a texture is kept after it was last shown.
  static constexpr long kKeepFrames = 60;

  TextCache() = default;
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  /// The renderer of texts; without one, texts draw nothing.
  void set_source(TextSource* source);
  TextSource* source() const { return source_; }

  /// The texture of a text in a style, rendered now if it is not cached; marks it used in `frame`.
  const Entry& Get(std::string_view text, const TextSource::Style& style, long frame);
  /// Frees the textures not used in the last kKeepFrames frames before `frame`.
  void Sweep(long frame);
  int size() const { return static_cast<int>(entries_.size()); }

 private:
  struct Key {
    std::string text;
    TextSource::Style style;
  };
  struct KeyView {
    std::string_view text;
    const TextSource::Style& style;
  };
  struct Less {
    // NOLINTNEXTLINE(readability-identifier-naming): the name the standard looks for
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return Compare(a.text, a.style, b.text, b.style) < 0;
    }
  };
  static int Compare(std::string_view a, const TextSource::Style& sa, std::string_view b,
                     const TextSource::Style& sb);
  void Clear();

  TextSource* source_ = nullptr;
  std::map<Key, Entry, Less> entries_;
};

}  // namespace sw
