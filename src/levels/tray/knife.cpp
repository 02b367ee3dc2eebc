/*
 * Lays the scalpel on its spot and turns downward drags into a longer cut. Knife handles the tray
 * part: on a hit it lands the blade, tags it and switches on its press area, and from then on
 * DragKnife takes the drags. When the cut reaches full height, DragKnife untags the blade, brings
 * it back under the tray part and calls ToolOut.
 */
#include "levels/tray/knife.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "levels/tray/tools_manager.h"
#include "shell/sound_controller.h"

namespace sw {

void Knife::Awake() {
  moving_tool.Reset(object().child(0));
  if (auto* press_area = moving_tool->Get<BoxCollider>()) press_area->set_enabled(false);
  _eye.Reset(engine().FindObjectOfType<CharEye_SP>());
  StopEyeAnim();
}

// The stomach's patient keeps still for the scalpel.
void Knife::StopEyeAnim() {
  if (engine().scene_name() == "Stomach" && _eye) _eye->StopEyeAnim();
}

void Knife::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other, "KnifeCollider")) return;
  auto* blade = moving_tool->Get<DragKnife>();
  if (blade && blade->hintChild) blade->hintChild->SetActive(true);
  const KnifeLay lay = Lay();
  drag().Land(other, *moving_tool,
              {.position = lay.blade, .time = 0.1f, .angle = lay.angle, .turn_time = 0.1f});
  moving_tool->local_scale = {1, 1, 1};
  moving_tool->set_tag("MoveToolTag");
  // The laid blade takes the finger; on the tray its press area would catch the tool's lifts.
  if (auto* press_area = moving_tool->Get<BoxCollider>()) press_area->set_enabled(true);
  // The blade already hangs under the spot, so moving the tray part no longer carries it along.
  object().local_position = lay.tray_part;
  if (Object* marker = other.object().child(lay.marker)) marker->SetActive(false);
  SoundController::Do(Sound::PlayCollisionSound);
}

void DragKnife::Describe(Fields& fields) {
  fields.Required("cut", cut);
  fields.Optional("hintChild", hintChild);
}

void DragKnife::Awake() {
  // Noted while the blade is still under its tray part; landing changes the parent, and KnifeBack
  // needs the way home.
  if (Object* tray_tool = object().parent()) tray_knife.Reset(tray_tool->Get<SpriteRenderer>());
}

// Only a step down the screen cuts; the first step has nothing to compare with.
void DragKnife::OnMouseDrag() {
  const Vec2 pointer = engine().input().pointer();
  if (!object().untagged() && pointer.y < LastPosition.y && cut->local_scale.y < 1) {
    const bool blood = engine().scene_name() == "BloodCount";
    const float step = blood ? 0.1f : 0.08f;
    // Each drag call that goes down counts as one step, however far the finger moved. From a
    // height of 0, 0.08 fills the cut in 13 steps (1.04) and 0.0361 in 28 (about 1.01).
    const float growth = blood ? 0.0361f : 0.08f;
    const Vec3 p = object().local_position;
    object().local_position = {p.x, p.y - step, 0};
    const Vec3 s = cut->local_scale;
    cut->local_scale = {s.x, s.y + growth, 0};
    SoundController::Do(Sound::PlayBodyCuttingSound);
    if (cut->local_scale.y >= 1) {
      object().set_tag(std::string(Object::kUntagged));
      SoundController::Do(Sound::StopBodyCuttingSound);
      Run(&DragKnife::KnifeBack);
    }
  }
  LastPosition = pointer;
}

void DragKnife::OnMouseUp() { SoundController::Do(Sound::StopBodyCuttingSound); }

Routine DragKnife::KnifeBack() {
  if (hintChild) hintChild->SetActive(false);
  co_await Seconds(0.1f);
  // Comes before SetParent, while the parent is still the spot where the cut was made.
  if (ToolsManager* m = ToolsManager::instance.get(); m && object().parent())
    m->PlayFinishParticles(*object().parent(), {0, -1, 0});
  object().SetParent(&tray_knife->object());
  MoveTo(object(), {.position = Vec3{0, 0, 0}, .time = 0.25f, .local = true});
  co_await Seconds(0.25f);
  tray_knife->set_enabled(true);
  if (auto* own = object().Get<SpriteRenderer>()) own->set_enabled(false);
  co_await Seconds(0.2f);
  if (ToolsManager* m = ToolsManager::instance.get()) m->ToolOut();
}

}  // namespace sw
