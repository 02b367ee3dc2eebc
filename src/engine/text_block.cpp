/*
 * Splits a text into words when it holds links, renders it through the text cache at the pixel
 * size it has on screen, and places it in a box. Draw parses first and then takes one of two
 * paths: a text without links becomes a single texture, while one with links is laid out word by
 * word in DrawWords. The second path also records the link boxes that LinkAt searches, so link
 * hits follow the last drawing.
 */
#include "engine/text_block.h"

#include <cmath>
#include <limits>

namespace sw {
namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
constexpr std::string_view kLinkOpen = "<link=";
constexpr std::string_view kLinkClose = "</link>";

int AlignCode(TextAlign align) {
  return align == TextAlign::kLeft ? -1 : align == TextAlign::kRight ? 1 : 0;
}

}  // namespace

void TextLook::Describe(Fields& fields, std::string_view size_name) {
  fields.Optional("text", text);
  fields.Optional(size_name, size);
  fields.Optional("align", align);
  fields.Optional("verticalAlign", vertical_align);
  fields.Optional("outlineColor", outline_color);
  fields.Optional("outlineWidth", outline_width);
  fields.Optional("linkColor", link_color);
}

Vec2 AlignIn(Rect box, Vec2 size, TextAlign align, TextVerticalAlign vertical_align) {
  Vec2 at = box.center() - size * 0.5f;
  if (align == TextAlign::kLeft) at.x = box.min.x;
  if (align == TextAlign::kRight) at.x = box.max().x - size.x;
  if (vertical_align == TextVerticalAlign::kBottom) at.y = box.min.y;
  if (vertical_align == TextVerticalAlign::kTop) at.y = box.max().y - size.y;
  return at;
}

// Does nothing while the text stays the same, so it can be called on each draw and hit test. A
// changed text also drops the link boxes, since they hold indices into the old words_.
void TextBlock::Parse(const std::string& text) {
  if (parsed_once_ && text == parsed_) return;
  parsed_once_ = true;
  parsed_ = text;
  plain_.clear();
  words_.clear();
  link_boxes_.clear();
  if (text.find(kLinkOpen) == std::string::npos) {
    plain_ = text;
    return;
  }
  // Words with the link each belongs to; a link's text may hold several words.
  std::string link;
  bool new_word = true, line_break = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = std::string_view(text).substr(i);
    if (rest.starts_with(kLinkOpen)) {
      // A tag without its '>' swallows the rest of the text, because npos minus the prefix length
      // still reaches past the end.
      const std::size_t end = rest.find('>');
      link = std::string(rest.substr(kLinkOpen.size(), end - kLinkOpen.size()));
      i += end == std::string_view::npos ? rest.size() : end + 1;
      new_word = true;
      continue;
    }
    if (rest.starts_with(kLinkClose)) {
      link.clear();
      i += kLinkClose.size();
      new_word = true;
      continue;
    }
    const char c = text[i++];
    if (c != '\n') plain_ += c;
    if (c == ' ' || c == '\n') {
      // The break is remembered until the next word starts, so "a \n b" gives one break before
      // "b".
      line_break = line_break || c == '\n';
      new_word = true;
      continue;
    }
    if (new_word || words_.empty()) {
      words_.push_back({"", link, line_break});
      line_break = false;
      new_word = false;
    }
    words_.back().text += c;
  }
}

bool TextBlock::has_links(const std::string& text) {
  Parse(text);
  return !words_.empty();
}

std::string_view TextBlock::LinkAt(Vec2 local) const {
  for (const LinkBox& box : link_boxes_)
    if (box.rect.Contains(local)) return words_[box.word].link;
  return {};
}

void TextBlock::Draw(DrawContext& context, TextCache& cache, const TextLook& look,
                     const Affine& to_world, Rect box, Color color) {
  Parse(look.text);
  link_boxes_.clear();
  const float pixels_per_unit =
      std::hypot(to_world.c, to_world.d) * context.projection().pixels_per_unit;
  const float size_px = std::round(look.size * pixels_per_unit);
  // Written as a negation so that a NaN size is turned away too. The link boxes are already
  // cleared, so a text too small to draw has no links to hit.
  if (!(size_px >= 1) || to_world.determinant() == 0) return;
  const float to_local = look.size / size_px;  // object units per rendered pixel

  TextSource::Style style;
  style.size_px = size_px;
  // Rounded to half pixels: an outline of 1.2 rendered pixels becomes 1, one of 1.3 becomes 1.5.
  style.outline_px = std::round(look.outline_width / to_local * 2) / 2;
  style.align = AlignCode(look.align);
  // Plain texts render white and take their colour when drawn, so colour fades cost nothing;
  // outlined ones render in their colours.
  Color shown = color;
  // The style is part of the cache key, so the fill keeps alpha 1 and the fade goes into the
  // drawing colour; otherwise each step of a fade would render a new texture.
  if (style.outline_px > 0) {
    style.fill = {color.r, color.g, color.b, 1};
    style.outline = look.outline_color;
    shown = {1, 1, 1, color.a};
  }
  if (!words_.empty()) {
    DrawWords(context, cache, style, look, to_world, box, shown);
    return;
  }
  if (look.wrap) style.wrap_px = std::round(box.size.x / to_local);
  const TextCache::Entry& entry = cache.Get(plain_, style, context.frame());
  if (entry.texture < 0) return;
  const Vec2 size = entry.size_px * to_local;
  context.AddRect(to_world, {AlignIn(box, size, look.align, look.vertical_align), size},
                  entry.texture, kWholeTexture, shown);
}

const TextCache::Entry& TextBlock::LinkWord(DrawContext& context, TextCache& cache,
                                            TextSource::Style style, const TextLook& look,
                                            const std::string& word, Color& color) {
  // Outlined words are rendered in the link's colour; plain ones take it when drawn.
  if (style.outline_px > 0) {
    style.fill = look.link_color;
  } else {
    color = {look.link_color.r, look.link_color.g, look.link_color.b, color.a * look.link_color.a};
  }
  return cache.Get(word, style, context.frame());
}

void TextBlock::DrawWords(DrawContext& context, TextCache& cache, const TextSource::Style& style,
                          const TextLook& look, const Affine& to_world, Rect box, Color color) {
  const float to_local = look.size / style.size_px;
  // The gap between words is the width of a rendered space, or 0.3 of the text size if that has no
  // width.
  float space = cache.Get(" ", style, context.frame()).size_px.x * to_local;
  if (space <= 0) space = look.size * 0.3f;
  const float width = look.wrap ? box.size.x : std::numeric_limits<float>::infinity();

  // Lines: greedy, breaking before a word that would pass the width.
  struct Placed {
    const TextCache::Entry* entry;
    const Word* word;
    float x;
    int line;
  };
  std::vector<Placed> placed;
  std::vector<float> line_widths{0};
  for (const Word& word : words_) {
    const TextCache::Entry& entry = cache.Get(word.text, style, context.frame());
    const float w = entry.size_px.x * to_local;
    float& line = line_widths.back();
    // With a width of 100, a line of 60, a space of 5 and a word of 40 make 105, so the word
    // starts a new line. A word wider than the box stays whole on a line of its own.
    if (word.line_break || (line > 0 && line + space + w > width)) {
      line_widths.push_back(0);
    } else if (line > 0) {
      line += space;
    }
    // Goes through back() again because push_back may have moved the vector and left `line`
    // dangling. The entry's address stays good, as inserting into the cache's std::map moves no
    // other entry.
    placed.push_back({&entry, &word, line_widths.back(), static_cast<int>(line_widths.size()) - 1});
    line_widths.back() += w;
  }
  float block_width = 0;
  for (float w : line_widths) block_width = std::max(block_width, w);
  const float line_height = look.size;
  const Vec2 block_size{block_width, line_height * static_cast<float>(line_widths.size())};
  const float top = AlignIn(box, block_size, look.align, look.vertical_align).y + block_size.y;

  for (const Placed& p : placed) {
    const float line_width = line_widths[p.line];
    // Each line is aligned by its own width, while the vertical place comes from the whole block;
    // only x is used here.
    const float left = AlignIn(box, {line_width, 0}, look.align, look.vertical_align).x;
    const Vec2 size = p.entry->size_px * to_local;
    const Rect rect{{left + p.x, top - line_height * static_cast<float>(p.line + 1)}, size};
    Color word_color = color;
    const TextCache::Entry& shown =
        p.word->link.empty() ? *p.entry
                             : LinkWord(context, cache, style, look, p.word->text, word_color);
    if (shown.texture >= 0)
      context.AddRect(to_world, rect, shown.texture, kWholeTexture, word_color);
    if (p.word->link.empty()) continue;
    // Words of one link on one line make one box, the spaces between them included.
    LinkBox* last = link_boxes_.empty() ? nullptr : &link_boxes_.back();
    // Comparing floats exactly works here: words on one line get their lower edge from the same
    // calculation.
    if (last && words_[last->word].link == p.word->link && last->rect.min.y == rect.min.y) {
      last->rect.size = rect.max() - last->rect.min;
    } else {
      link_boxes_.push_back({rect, static_cast<int>(p.word - words_.data())});
    }
  }
}

}  // namespace sw
