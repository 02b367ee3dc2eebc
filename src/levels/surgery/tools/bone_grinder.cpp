/*
 * Drives the disc's sprites and the tool's shake from one repeating call, which cutting starts and
 * stops.
 */
#include "levels/surgery/tools/bone_grinder.h"

#include "engine/engine.h"
#include "engine/tween_components.h"
#include "levels/surgery/tools/tool_parts.h"

namespace sw {

void BoneGrinder::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("cutter_location", cutter_location);
  fields.Required("boneParticles", boneParticles);
  fields.Method("CutterAnimation", &BoneGrinder::CutterAnimation);
}

// The base Start comes first because it finds moving_tool, whose first child carries the disc's
// image.
void BoneGrinder::Start() {
  CanvasTool::Start();
  if (Object* disc = moving_tool ? moving_tool->child(0) : nullptr)
    cutter.Reset(disc->Get<Image>());
}

// Five frames at 0.1 s each take 0.5 s, the same as the repeat, so one turn ends as the next is
// due; change the two together.
void BoneGrinder::StartSpinning() { Every(0.02f, 0.5f, &BoneGrinder::CutterAnimation); }

void BoneGrinder::StopSpinning() {
  Cancel(&BoneGrinder::CutterAnimation);
  Vibrate(false);
}

void BoneGrinder::Vibrate(bool on) { tool_parts::SetTween<ScaleTween>(moving_tool.get(), on); }

void BoneGrinder::CutterAnimation() {
  Vibrate(true);
  Run(&BoneGrinder::CutterAnimation_E);
}

Routine BoneGrinder::CutterAnimation_E() {
  // The disc's frames 2 to 6 make it spin; frame 1 is the disc at rest.
  for (int n = 2; n <= 6; ++n) {
    co_await Seconds(0.1f);
    if (cutter) cutter->sprite = engine().assets().LoadSprite(cutter_location + std::to_string(n));
  }
}

}  // namespace sw
