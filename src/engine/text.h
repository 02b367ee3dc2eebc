#pragma once
// Texts on canvases and in the world.

#include <string>
#include <string_view>

#include "engine/graphic.h"
#include "engine/pointer_events.h"
#include "engine/text_block.h"

namespace sw {

/// A text on a canvas, in its object's rectangle; its size is in canvas units. A tap on a link
/// (<link=id>text</link>) sends "OnLinkClicked" with the link's id to the text's object.
class Text : public Graphic, public PointerClickHandler, public PointerEventFilter {
 public:
  /// Texts take no hits unless they hold links or are made to, and wrap in their rectangle.
  Text() {
    raycast_target = false;
    look.wrap = true;
  }
  void Describe(Fields& fields) override;
  void Draw(DrawContext& context) override;
  bool Hit(Vec2 world) const override;
  bool TakesPointerEvent(PointerEventType type) const override;
  void OnPointerClick(const PointerEvent& event) override;

  const std::string& text() const { return look.text; }
  void set_text(std::string text) { look.text = std::move(text); }
  /// The id of the link shown at a world point ("" for none).
  std::string_view LinkAt(Vec2 world) const;
  bool has_links() const { return block_.has_links(look.text); }

  TextLook look;

 private:
  mutable TextBlock block_;
};

/// A text placed in the world among the sprites; its size is in world units.
class WorldText : public Drawable, public Tinted {
 public:
  WorldText() { look.size = 0.5f; }
  void Describe(Fields& fields) override;
  void Draw(DrawContext& context) override;
  Color color() const override { return color_; }
  void set_color(Color color) override { color_ = color; }

  const std::string& text() const { return look.text; }
  void set_text(std::string text) { look.text = std::move(text); }

  TextLook look;
  /// Lines break at this width; 0 keeps one line.
  float wrap_width = 0;

 private:
  Color color_{1, 1, 1, 1};
  TextBlock block_;
};

}  // namespace sw
