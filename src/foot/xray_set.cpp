/*
 * Leads from the camera's touch on the spot to the close-up of the break. The touch shows the
 * x-ray picture and parks the camera on the spot; the scan head then visits its points and sends
 * the tool a message by name, which opens the panel behind a fade. The two classes are tied only
 * by that object and method name from the scene data.
 */
#include "foot/xray_set.h"

#include "engine/image.h"
#include "engine/tween.h"
#include "foot/foot_sound_controller.h"
#include "foot/move_tool_controller.h"
#include "shell/fades.h"

namespace sw::foot {

void XRayToolScript::Describe(Fields& fields) {
  DescribeContact(fields);
  fields.Required("xRayDirt", xRayDirt);
  fields.Required("boneBreakPanel", boneBreakPanel);
  fields.Method("EnableBreakPanel", &XRayToolScript::EnableBreakPanel);
}

void XRayToolScript::OnTriggerEnter(Collider& other) {
  if (!Touches(other)) return;
  Object& spot = other.object();
  spot.SetAsLastSibling();
  other.set_enabled(false);
  // Only the camera's picture is hidden. The object itself stays active, as EnableBreakPanel is
  // still to run on it.
  if (auto* image = object().Get<Image>()) image->set_enabled(false);
  xRayDirt->SetActive(true);
  own_collider().set_enabled(false);
  controller().Lock();
  object().SetParent(&spot);
  controller().isOnDirt = true;
  if (auto* support = spot.Get<ToolDirtSupportScript>()) support->DisableHint();
}

void XRayToolScript::EnableBreakPanel() {
  if (Fade* fade = Fade::_Fade.get()) fade->FadeIn();
  // Half a second lets the fade cover the screen before the pictures are swapped. Without a Fade
  // the swap still happens, only in plain sight.
  After(0.5f, &XRayToolScript::ShowPanel);
}

void XRayToolScript::ShowPanel() {
  boneBreakPanel->SetActive(true);
  // The close-up takes the x-ray picture's place; when it closes, the foot shows again.
  xRayDirt->SetActive(false);
  object().SetActive(false);
  if (Fade* fade = Fade::_Fade.get()) fade->FadeOut();
}

void XRayToolSupportScript::Describe(Fields& fields) {
  fields.Optional("TweenPositions", TweenPositions);
  fields.Required("circleHint", circleHint);
  fields.Required("thisTool", thisTool);
  fields.Required("functionToCallFromTool", functionToCallFromTool);
}

void XRayToolSupportScript::Start() { Run(&XRayToolSupportScript::Scan); }

Routine XRayToolSupportScript::Scan() {
  SoundControllerScript::Do(FootSound::Play_XRay);
  const int count = static_cast<int>(TweenPositions.size());
  for (int i = 0; i < count; ++i) {
    MoveTo(object(),
           {.position = TweenPositions[i], .time = 3, .ease = Ease::kLinear, .local = true});
    co_await Seconds(3);
    // With four points, the hint shows after the third move, at about 9 s, and the buzzer sounds
    // after the fourth, at 12 s. A single point brings both together; an empty list brings
    // neither, and the tool is called after the 1 s below.
    if (i >= count - 2) circleHint->SetActive(true);
    if (i >= count - 1) SoundControllerScript::Do(FootSound::Buzzer);
  }
  co_await Seconds(1);
  if (Object* tool = thisTool.get()) tool->SendMessage(functionToCallFromTool);
  // No wait follows, so the last sound call still runs in this same step although the object is
  // now inactive.
  object().SetActive(false);
  SoundControllerScript::Do(FootSound::Stop_XRay);
}

}  // namespace sw::foot
