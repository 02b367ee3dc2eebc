#pragma once
// Texts in the game's font: lines broken between words to fit a width, aligned, filled and
// outlined; as textures of the window's renderer, or only measured.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "platform/renderer.h"

namespace sw {

/// Lays texts out and draws their pixels, with the font opened once per pixel size.
class TextRasterizer {
 public:
  explicit TextRasterizer(std::string font_file);
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  /// The size of the text's box in pixels, as Draw makes it: the widest line and every line's
  /// height, with the outline around them.
  Vec2 Measure(std::string_view utf8, const TextSource::Style& style);
  /// The text's premultiplied pixels; empty for a text that shows nothing.
  Pixels Draw(std::string_view utf8, const TextSource::Style& style);

 private:
  struct Fonts;
  struct Layout;
  Layout LayOut(std::string_view utf8, const TextSource::Style& style);

  std::unique_ptr<Fonts> fonts_;
};

/// Texts as textures of the window's renderer.
class RenderedText : public TextSource {
 public:
  RenderedText(Renderer& renderer, std::string font_file);
  int Render(std::string_view utf8, const Style& style, Vec2& size_px) override;
  void Unload(int texture) override;

 private:
  Renderer& renderer_;
  TextRasterizer rasterizer_;
};

/// Texts that are only measured, for playing without a window: the sizes are those that
/// RenderedText gives.
class MeasuredText : public TextSource {
 public:
  explicit MeasuredText(std::string font_file);
  int Render(std::string_view utf8, const Style& style, Vec2& size_px) override;
  void Unload(int /*texture*/) override {}

 private:
  TextRasterizer rasterizer_;
  int next_ = 0;
};

}  // namespace sw
