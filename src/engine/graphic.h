#pragma once
// Canvas parts drawn with a colour (images and texts): their colour, their alpha cross-fade and
// whether they take pointer hits.

#include "engine/drawable.h"
#include "engine/math.h"
#include "engine/tinted.h"

namespace sw {

/// A canvas part with a colour that can take pointer hits.
class Graphic : public Drawable, public Tinted {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("color", color_);
    fields.Optional("raycastTarget", raycast_target);
  }

  Color color() const override { return color_; }
  void set_color(Color color) override { color_ = color; }

  /// Fades an alpha kept apart from the colour (and multiplied with its alpha) to `alpha` over
  /// `duration` seconds, of real time or of game time; from where it is now.
  void CrossFadeAlpha(float alpha, float duration, bool real_time);
  float cross_fade_alpha() const;
  /// A colour that multiplies the colour as drawn; buttons show their state with it.
  void set_tint(Color tint) { tint_ = tint; }
  /// The colour as drawn: the colour times the tint, its alpha also times the cross-fade alpha.
  Color shown_color() const;

  /// Whether a world point falls on this part for the pointer (it must also be shown and enabled).
  virtual bool Hit(Vec2 world) const { return raycast_target && Covers(world); }

  /// Whether the part takes pointer hits at all; hidden and disabled parts never do.
  bool raycast_target = true;

 protected:
  /// Whether a world point lies in the object's rectangle.
  bool Covers(Vec2 world) const;

 private:
  struct Fade {
    float from = 1, to = 1;
    float start = 0, duration = 0;
    bool real_time = true;
  };
  Color color_{1, 1, 1, 1};
  Color tint_{1, 1, 1, 1};
  Fade fade_;
};

}  // namespace sw
