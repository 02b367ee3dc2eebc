/*
 * Turns a UTF-8 text and a style into premultiplied pixels, or only into the size of its box.
 * LayOut splits the text into lines, measures them and aligns them; Measure returns the box it
 * finds and Draw fills that same box, so the two agree. Draw gathers coverage in byte masks, one
 * for the fill and one for the outline, and colours them in a last pass. Fonts open on first use
 * and stay open until the rasterizer goes. RenderedText hands the pixels to the renderer, while
 * MeasuredText stops at the size and gives out numbers in place of textures.
 */
#include "platform/text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace sw {
namespace {

// Rounds to the nearest pixel and turns negatives into 0: 2.5 gives 3, -4 gives 0.
int RoundPx(float px) { return std::max(0, static_cast<int>(std::lround(px))); }

float Unit(float channel) { return std::clamp(channel, 0.f, 1.f); }

int WidthOf(TTF_Font* font, const std::string& utf8) {
  int width = 0, height = 0;
  if (!utf8.empty()) TTF_SizeUTF8(font, utf8.c_str(), &width, &height);
  return width;
}

// Breaks a paragraph between words so that each line fits `wrap` pixels; a word wider than
// that gets a line of its own.
void BreakLines(TTF_Font* font, const std::string& paragraph, int wrap,
                std::vector<std::string>& lines) {
  // A wrap of 0 means no wrapping: the paragraph stays one line however wide it is.
  if (wrap <= 0) {
    lines.push_back(paragraph);
    return;
  }
  std::string line;
  bool first = true;
  // The bound includes size() itself, so an empty paragraph still gives one empty word and thus
  // one empty line; blank lines in a text depend on this. Repeated spaces give empty words, which
  // are joined back with their spaces.
  for (std::size_t start = 0; start <= paragraph.size();) {
    const std::size_t space = std::min(paragraph.find(' ', start), paragraph.size());
    const std::string word = paragraph.substr(start, space - start);
    std::string longer = first ? word : fmt::format("{} {}", line, word);
    // The first word is not tested, so no empty line comes before a word that is too wide. With
    // wrap 100, if "aa bb" is 90 wide and "aa bb cc" 130, "aa bb" is finished and "cc" starts the
    // next line without the space.
    if (!first && WidthOf(font, longer) > wrap) {
      lines.push_back(line);
      longer = word;
    }
    line = std::move(longer);
    first = false;
    start = space + 1;
  }
  lines.push_back(line);
}

// Adds the coverage of `utf8` drawn in `font` with its top left at (x, y) into `mask`.
void Stamp(TTF_Font* font, const std::string& utf8, int x, int y, int width, int height,
           std::vector<unsigned char>& mask) {
  if (utf8.empty()) return;
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return;
  SDL_LockSurface(glyphs);
  for (int row = 0; row < glyphs->h; ++row) {
    // The glyph picture may reach past the box; what lies outside is skipped, which keeps the
    // index into the mask in range.
    if (y + row < 0 || y + row >= height) continue;
    // Blended text comes as 32-bit pixels, but pitch counts bytes, so the row's offset is added
    // before the cast.
    const auto* line =
        reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(glyphs->pixels) +
                                        static_cast<std::ptrdiff_t>(row) * glyphs->pitch);
    for (int column = 0; column < glyphs->w; ++column) {
      if (x + column < 0 || x + column >= width) continue;
      Uint8 r, g, b, a;
      SDL_GetRGBA(line[column], glyphs->format, &r, &g, &b, &a);
      unsigned char& covered = mask[(y + row) * width + x + column];
      // Where stamps overlap the stronger coverage stays: 200 and 100 give 200, while a sum could
      // overflow the byte.
      covered = std::max(covered, a);
    }
  }
  SDL_UnlockSurface(glyphs);
  SDL_FreeSurface(glyphs);
}

}  // namespace

// The library's start and the fonts opened with it. TTF_Init and TTF_Quit are counted, so several
// rasterizers can each start and quit the library for themselves.
struct TextRasterizer::Fonts {
  std::string file;
  bool ready = false;  // the font library started
  bool reported = false;
  std::map<std::pair<int, int>, TTF_Font*> open;  // by pixel size and outline

  explicit Fonts(std::string font_file) : file(std::move(font_file)) {
    ready = TTF_Init() == 0;
    if (!ready) log::Error("cannot start the font library: {}", TTF_GetError());
  }
  ~Fonts() {
    // Fonts have to be closed before the library quits. Entries are null for fonts that failed to
    // open.
    for (auto& [key, font] : open)
      if (font) TTF_CloseFont(font);
    if (ready) TTF_Quit();
  }

  // The outline is a setting of the opened font itself, so the fill and the outline need a font
  // each: (24, 0) and (24, 2) are separate entries.
  TTF_Font* Get(int size_px, int outline_px) {
    const auto key = std::make_pair(size_px, outline_px);
    if (auto it = open.find(key); it != open.end()) return it->second;
    TTF_Font* font = ready ? TTF_OpenFont(file.c_str(), size_px) : nullptr;
    if (font) {
      TTF_SetFontOutline(font, outline_px);
    } else if (ready && !reported) {
      log::Error("cannot open the font {}: {}", file, TTF_GetError());
      reported = true;
    }
    // A failure is kept as null too, so the file is not tried again for this size and outline.
    open[key] = font;
    return font;
  }
};

// What Measure and Draw both work from. The fill font is borrowed from Fonts, which closes it, so
// a layout must not outlive the rasterizer.
struct TextRasterizer::Layout {
  struct Line {
    std::string text;
    int x;  // where the line's outline starts
  };
  std::vector<Line> lines;
  int width = 0, height = 0;  // zero when the text shows nothing
  int size = 0, outline = 0, line_skip = 0;
  TTF_Font* fill = nullptr;
};

TextRasterizer::TextRasterizer(std::string font_file)
    : fonts_(std::make_unique<Fonts>(std::move(font_file))) {}

TextRasterizer::~TextRasterizer() = default;

TextRasterizer::Layout TextRasterizer::LayOut(std::string_view utf8,
                                              const TextSource::Style& style) {
  Layout layout;
  layout.size = std::max(1, RoundPx(style.size_px));
  layout.outline = RoundPx(style.outline_px);
  layout.fill = fonts_->Get(layout.size, 0);
  if (!layout.fill || utf8.empty()) return layout;

  const int outlines = 2 * layout.outline;
  // The outline needs room on both sides: a wrap_px of 200 with an outline of 3 breaks lines at
  // 194. The result is kept at 1 or more, because BreakLines takes 0 as no wrapping.
  const int wrap = style.wrap_px > 0 ? std::max(1, RoundPx(style.wrap_px) - outlines) : 0;
  std::vector<std::string> lines;
  for (std::size_t start = 0; start <= utf8.size();) {
    const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
    BreakLines(layout.fill, std::string(utf8.substr(start, end - start)), wrap, lines);
    start = end + 1;
  }
  std::vector<int> widths;
  widths.reserve(lines.size());
  for (const std::string& line : lines) widths.push_back(WidthOf(layout.fill, line));
  // There is at least one line here, since BreakLines adds one for even an empty paragraph, so the
  // iterator can be read.
  const int widest = *std::max_element(widths.begin(), widths.end());
  if (widest == 0) return layout;

  layout.line_skip = TTF_FontLineSkip(layout.fill);
  layout.width = widest + outlines;
  // Three lines with a skip of 30, a font height of 28 and an outline of 2 give 2 * 30 + 28 + 4 =
  // 92.
  layout.height = static_cast<int>(lines.size() - 1) * layout.line_skip +
                  TTF_FontHeight(layout.fill) + outlines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int room = widest - widths[i];
    // Negative aligns left, positive right and zero centres; an odd room of 41 puts 20 pixels on
    // the left.
    const int x = style.align < 0 ? 0 : style.align > 0 ? room : room / 2;
    layout.lines.push_back({std::move(lines[i]), x});
  }
  return layout;
}

Vec2 TextRasterizer::Measure(std::string_view utf8, const TextSource::Style& style) {
  const Layout layout = LayOut(utf8, style);
  return {layout.width, layout.height};
}

Pixels TextRasterizer::Draw(std::string_view utf8, const TextSource::Style& style) {
  const Layout layout = LayOut(utf8, style);
  if (layout.width == 0) return {};
  const int width = layout.width, height = layout.height, o = layout.outline;
  // A transparent outline is not drawn, yet the box keeps its room, so the size still matches
  // Measure. A null font here leaves the outline out.
  TTF_Font* outlined = o > 0 && style.outline.a > 0 ? fonts_->Get(layout.size, o) : nullptr;
  std::vector<unsigned char> fill(static_cast<std::size_t>(width) * height);
  std::vector<unsigned char> outline(outlined ? fill.size() : 0);
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const Layout::Line& line = layout.lines[i];
    const int y = static_cast<int>(i) * layout.line_skip;
    Stamp(layout.fill, line.text, line.x + o, y + o, width, height, fill);
    // The outlined glyphs are 2 * o larger, so the same text drawn from (x, y) surrounds the
    // fill evenly.
    if (outlined) Stamp(outlined, line.text, line.x, y, width, height, outline);
  }

  // The fill over the outline, in premultiplied colour.
  const float fill_alpha = Unit(style.fill.a), outline_alpha = Unit(style.outline.a);
  // Channels are clamped before they are multiplied, so the sums below stay within 0 to 255 and
  // fit a byte.
  const float fill_rgb[3] = {Unit(style.fill.r) * fill_alpha, Unit(style.fill.g) * fill_alpha,
                             Unit(style.fill.b) * fill_alpha};
  const float outline_rgb[3] = {Unit(style.outline.r) * outline_alpha,
                                Unit(style.outline.g) * outline_alpha,
                                Unit(style.outline.b) * outline_alpha};
  Pixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.rgba.resize(fill.size() * 4);
  for (std::size_t p = 0; p < fill.size(); ++p) {
    const float over = static_cast<float>(fill[p]) / 255.f;
    const float under = outline.empty() ? 0.f : static_cast<float>(outline[p]) / 255.f;
    // The share of the outline that shows past the fill. Where an opaque fill covers half a pixel
    // and an opaque outline all of it, alpha is 0.5 + 1 * 0.5 = 1, so no gap shows between them.
    const float cover = 1 - over * fill_alpha;
    unsigned char* out = &pixels.rgba[p * 4];
    for (int c = 0; c < 3; ++c)
      out[c] = static_cast<unsigned char>(
          std::lround((fill_rgb[c] * over + outline_rgb[c] * under * cover) * 255));
    out[3] = static_cast<unsigned char>(
        std::lround((fill_alpha * over + outline_alpha * under * cover) * 255));
  }
  return pixels;
}

RenderedText::RenderedText(Renderer& renderer, std::string font_file)
    : renderer_(renderer), rasterizer_(std::move(font_file)) {}

int RenderedText::Render(std::string_view utf8, const Style& style, Vec2& size_px) {
  const Pixels pixels = rasterizer_.Draw(utf8, style);
  size_px = {pixels.width, pixels.height};
  return pixels.rgba.empty() ? -1 : renderer_.AddTexture(pixels);
}

void RenderedText::Unload(int texture) { renderer_.Unload(texture); }

MeasuredText::MeasuredText(std::string font_file) : rasterizer_(std::move(font_file)) {}

// Counts up from 0 and does not reuse numbers, as Unload does nothing. A text without width gives
// -1, as RenderedText does.
int MeasuredText::Render(std::string_view utf8, const Style& style, Vec2& size_px) {
  size_px = rasterizer_.Measure(utf8, style);
  return size_px.x > 0 ? next_++ : -1;
}

}  // namespace sw
