#pragma once
// Canvas images: a picture (or plain colour) over the object's rectangle, whole, nine-sliced or
// partly filled.

#include <algorithm>
#include <array>

#include "engine/assets.h"
#include "engine/graphic.h"

namespace sw {

enum class ImageType { kSimple, kSliced, kFilled };
enum class FillMethod { kHorizontal, kVertical, kRadial };
/// Where a fill starts: horizontal fills use left or right, vertical ones bottom or top, radial
/// ones any side (the sweep starts at that side's midpoint).
enum class FillOrigin { kLeft, kRight, kBottom, kTop };

template <>
struct EnumNames<ImageType> {
  static constexpr std::pair<std::string_view, ImageType> kNames[] = {
      {"simple", ImageType::kSimple},
      {"sliced", ImageType::kSliced},
      {"filled", ImageType::kFilled}};
};
template <>
struct EnumNames<FillMethod> {
  static constexpr std::pair<std::string_view, FillMethod> kNames[] = {
      {"horizontal", FillMethod::kHorizontal},
      {"vertical", FillMethod::kVertical},
      {"radial", FillMethod::kRadial}};
};
template <>
struct EnumNames<FillOrigin> {
  static constexpr std::pair<std::string_view, FillOrigin> kNames[] = {
      {"left", FillOrigin::kLeft},
      {"right", FillOrigin::kRight},
      {"bottom", FillOrigin::kBottom},
      {"top", FillOrigin::kTop}};
};

/// A picture on a canvas; without a picture, a plain colour rectangle.
class Image : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawContext& context) override;

  Sprite sprite;
  ImageType type = ImageType::kSimple;
  FillMethod fill_method = FillMethod::kHorizontal;
  FillOrigin fill_origin = FillOrigin::kLeft;
  /// Radial fills sweep clockwise (or the other way).
  bool fill_clockwise = true;
  /// Simple and filled images keep the picture's proportions, centred in the rectangle.
  bool preserve_aspect = false;
  /// Nine-slice borders in canvas units: left, bottom, right, top. Corners keep this size.
  std::array<float, 4> border{0, 0, 0, 0};

  /// How much of a filled image shows, 0..1.
  float fill_amount() const { return std::clamp(fill_amount_, 0.f, 1.f); }
  void set_fill_amount(float amount);

 private:
  void DrawSliced(DrawContext& context, const Affine& to_world, Rect rect, Color color);
  void DrawFilled(DrawContext& context, const Affine& to_world, Rect rect, Color color);
  void DrawRadial(DrawContext& context, const Affine& to_world, Rect rect, Color color);
  Rect AspectRect(Rect rect) const;
  int texture() const { return sprite ? sprite->texture : -1; }

  float fill_amount_ = 1;
};

}  // namespace sw
