/*
 * Adds a second stage to a landed tool: a line drawn by pointer events, then the way home.
 */
#include "levels/surgery/tools/stroke_tool.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "shell/sound_controller.h"

namespace sw {

void CanvasStrokeTool::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Optional("strokeHint", strokeHint);
}

void CanvasStrokeTool::OpenStroke() {
  moving_tool->set_tag("MoveToolTag");
  if (strokeHint) strokeHint->SetActive(true);
}

// True on the event that finishes the line, which also untags the moving picture. A knee cut ends
// at 0.84, below full, so Step's own fill check would not refuse further events.
bool CanvasStrokeTool::StrokeDone(const FillStroke& stroke, Image& line) {
  if (!stroke_.Step(stroke, engine().input().pointer(), stroke_open(), object(), line))
    return false;
  moving_tool->set_tag(std::string(Object::kUntagged));
  if (strokeHint) strokeHint->SetActive(false);
  return true;
}

// The hand-back falls 0.5 s after this starts: 0.2 s here, then 0.3 s in GoHome.
Routine CanvasStrokeTool::StrokeBack() {
  co_await Seconds(0.2f);
  GoHome(0.3f);
}

void CanvasKnife::Describe(Fields& fields) {
  CanvasStrokeTool::Describe(fields);
  fields.Required("cut_image", cut_image);
  fields.Method("PlayCuttingSound", &CanvasKnife::PlayCuttingSound);
  fields.Method("StopCuttingSound", &CanvasKnife::StopCuttingSound);
}

void CanvasKnife::PlayCuttingSound() {
  if (stroke_open()) SoundController::Do(Sound::PlayBodyCuttingSound);
}

void CanvasKnife::StopCuttingSound() { SoundController::Do(Sound::StopBodyCuttingSound); }

}  // namespace sw
