#pragma once
// The knife and the marker of both levels land, then take a stroke over their landed picture:
// the stroke opens with a moving hand that shows it, fills its line event by event, and once done
// sends the tool home.

#include "engine/image.h"
#include "levels/surgery/tools/canvas_tool.h"

namespace sw {

/// A tool that lands, then draws or cuts its line with one stroke of the finger.
class CanvasStrokeTool : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  /// The stroke opens: the landed picture follows the finger, and the moving hand shows how.
  void OpenStroke();

 protected:
  /// The landed picture takes the stroke.
  bool stroke_open() const { return moving_tool && !moving_tool->untagged(); }
  /// One pointer event of the stroke over `line`; true on the event that completes it, which
  /// also closes the stroke and hides the hand.
  bool StrokeDone(const FillStroke& stroke, Image& line);
  /// Home a moment after the stroke.
  Routine StrokeBack();

 private:
  /// The moving hand that shows the stroke while it is open.
  Ref<Object> strokeHint;
  FillDrag stroke_;
};

/// A knife: the cut sounds while its open stroke is held.
class CanvasKnife : public CanvasStrokeTool {
 public:
  void Describe(Fields& fields) override;
  void PlayCuttingSound();
  void StopCuttingSound();

 protected:
  Ref<Image> cut_image;
};

}  // namespace sw
