/*
 * Lets tagged pictures be dragged and glide back to returnPosition on release; the second class
 * also swaps between a tray picture and a held one.
 */
#include "levels/heart/surgery/loose_tools.h"

#include "engine/tween.h"
#include "levels/tray/move_tool.h"

namespace sw {

void VALVE_TouchTools1::Describe(Fields& fields) {
  fields.Optional("GameManager", GameManager);
  fields.Required("returnPosition", returnPosition);
}

void VALVE_TouchTools1::Awake() {
  trayImage.Reset(object().Get<Image>());
  movingImage = trayImage;
}

void VALVE_TouchTools1::Drag() {
  if (!object().untagged()) FollowPointer(object());
}

void VALVE_TouchTools1::EndDrag() {
  if (object().untagged()) return;
  MoveTo(object(), {.position = returnPosition, .time = 0.25f, .local = true});
}

void VALVE_TouchTools2::Describe(Fields& fields) {
  VALVE_TouchTools1::Describe(fields);
  fields.Method("ChangeImages", &VALVE_TouchTools2::ChangeImages);
}

// The base Awake is not called, as it would make both pictures the same image; here the held one
// belongs to the first child.
void VALVE_TouchTools2::Awake() {
  trayImage.Reset(object().Get<Image>());
  if (Object* picture = object().child(0)) movingImage.Reset(picture->Get<Image>());
}

void VALVE_TouchTools2::BeginDrag() {
  if (object().untagged()) return;
  // A swap still due from the last release would hide the held picture in mid-drag.
  Cancel(&VALVE_TouchTools2::ChangeImages);
  if (trayImage) trayImage->set_enabled(false);
  if (movingImage) movingImage->set_enabled(true);
}

void VALVE_TouchTools2::EndDrag() {
  if (object().untagged()) return;
  VALVE_TouchTools1::EndDrag();
  Cancel(&VALVE_TouchTools2::ChangeImages);
  // The tray picture returns 0.02 s before the 0.25 s glide ends.
  After(0.23f, &VALVE_TouchTools2::ChangeImages);
}

void VALVE_TouchTools2::ChangeImages() {
  if (movingImage) movingImage->set_enabled(false);
  if (trayImage) trayImage->set_enabled(true);
}

}  // namespace sw
