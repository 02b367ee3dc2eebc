#pragma once
// Text layout shared by canvas texts and world texts: rendered through the view's text cache at
// the pixel size it is shown, placed by its alignment, with links marked <link=id>like this</link>.

#include <string>
#include <string_view>
#include <vector>

#include "engine/drawable.h"
#include "engine/fields.h"
#include "engine/text_cache.h"

namespace sw {

enum class TextAlign { kLeft, kCenter, kRight };
enum class TextVerticalAlign { kTop, kMiddle, kBottom };

template <>
struct EnumNames<TextAlign> {
  static constexpr std::pair<std::string_view, TextAlign> kNames[] = {
      {"left", TextAlign::kLeft}, {"center", TextAlign::kCenter}, {"right", TextAlign::kRight}};
};
template <>
struct EnumNames<TextVerticalAlign> {
  static constexpr std::pair<std::string_view, TextVerticalAlign> kNames[] = {
      {"top", TextVerticalAlign::kTop},
      {"middle", TextVerticalAlign::kMiddle},
      {"bottom", TextVerticalAlign::kBottom}};
};

/// How a text looks, in the units of its object.
struct TextLook {
  std::string text;
  float size = 36;  // the height of a line
  TextAlign align = TextAlign::kCenter;
  TextVerticalAlign vertical_align = TextVerticalAlign::kMiddle;
  Color outline_color{0, 0, 0, 1};
  float outline_width = 0;
  /// The colour of the words of links (the palette's blue).
  Color link_color{0x4f / 255.f, 0x93 / 255.f, 0xec / 255.f, 1};
  /// Breaks lines at the box's width.
  bool wrap = false;

  /// Reads the look's fields; `size_name` is what the owner calls the size.
  void Describe(Fields& fields, std::string_view size_name);
};

/// Lays out and draws one text, and remembers where its links were last drawn.
class TextBlock {
 public:
  /// Draws `look.text` into `box` (in the object's units, which `to_world` maps to the world).
  void Draw(DrawContext& context, TextCache& cache, const TextLook& look, const Affine& to_world,
            Rect box, Color color);
  /// The id of the link drawn at a point in the object's units ("" for none).
  std::string_view LinkAt(Vec2 local) const;
  /// Whether the text holds links (as of its last drawing or parsing).
  bool has_links(const std::string& text);

 private:
  struct Word {
    std::string text;
    std::string link;
    bool line_break = false;  // a break before this word
  };
  struct LinkBox {
    Rect rect;
    int word;  // the first word of the link
  };
  void Parse(const std::string& text);
  /// A link's word as drawn: its texture, and `color` turned to the link's colour.
  const TextCache::Entry& LinkWord(DrawContext& context, TextCache& cache, TextSource::Style style,
                                   const TextLook& look, const std::string& word, Color& color);
  void DrawWords(DrawContext& context, TextCache& cache, const TextSource::Style& style,
                 const TextLook& look, const Affine& to_world, Rect box, Color color);

  std::string parsed_;  // the text that words_ and plain_ were made from
  bool parsed_once_ = false;
  std::string plain_;
  std::vector<Word> words_;  // only for texts with links
  std::vector<LinkBox> link_boxes_;
};

/// The vertical and horizontal place of a block of `size` in `box`.
Vec2 AlignIn(Rect box, Vec2 size, TextAlign align, TextVerticalAlign vertical_align);

}  // namespace sw
