/*
 * Splits the dropper in two: Dropper is the tool that is dragged, and its moving_tool picture is
 * left on the target to be tapped. Lay tags that picture, which lets DropperPress accept a tap; a
 * tap removes the tag and runs the level's PutDrop, which calls Arm if another drop is due. After
 * the last drop GoHome returns the picture to the tray tool. Blood_DropperClick gives two drops to
 * a target and either rearms the tool for the next one or calls ToolOut.
 */
#include "levels/tray/dropper.h"

#include "engine/engine.h"
#include "engine/sprite_renderer.h"
#include "engine/tween.h"
#include "levels/tray/tools_manager.h"
#include "shell/sound_controller.h"

namespace sw {

void Dropper::Describe(Fields& fields) {
  MoveTool::Describe(fields);
  fields.Optional("pressHint", pressHint);
}

void Dropper::Awake() {
  MoveTool::Awake();
  // Presses count only on a laid dropper, so the picture's own collider starts off.
  if (auto* press_area = moving_tool->Get<Collider>()) press_area->set_enabled(false);
}

// Taken to a further target, the picture that went home into the tray picture shows again.
void Dropper::OnMouseDown() {
  if (!locked())
    if (auto* picture = moving_tool->Get<SpriteRenderer>()) picture->set_enabled(true);
  MoveTool::OnMouseDown();
}

void Dropper::OnTriggerEnter(Collider& other) {
  if (locked() || !held()) return;
  const std::string& scene = engine().scene_name();
  if (other.object().name() == "pearl" && scene == "Eye") {
    Lay(other, {0.5f, 1.5f, 0});
  } else if (other.object().tag() == "DropperColliderTag" &&
             (scene == "BloodCount" || scene == "Throat")) {
    Object& target = other.object();
    Lay(other, {0.55f, 1.5f, 0});
    if (Object* mark = target.child(1))
      if (auto* sprite = mark->Get<SpriteRenderer>()) sprite->set_enabled(false);
    // Blood_DropperClick reads this when a drop is put and fades it; the Eye branch above leaves
    // it unset.
    dropper_obj.Reset(target.child(0));
    if (auto* own = object().Get<BoxCollider>()) own->set_enabled(true);
  } else {
    return;
  }
  if (pressHint) pressHint->SetActive(true);
}

// The picture stays on the target, armed for presses; the tool itself is back on the tray,
// showing nothing until the press script brings the picture home.
void Dropper::Lay(Collider& target, Vec3 pose) {
  // Land is given the picture, not this object, so the two part here: the picture goes to the
  // target and the tool's own position is set back to the tray.
  Land(target, *moving_tool, {.position = pose, .time = 0.05f});
  ShowHints(false);
  moving_tool->set_tag("MoveToolTag");
  object().local_position = returnPosition;
}

// ---- the bulb ----

void DropperPress::Describe(Fields& fields) {
  fields.Required("dropper_pressed", dropper_pressed);
  fields.Required("drop", drop);
  fields.Required("dropPos", dropPos);
  fields.Optional("pressHint", pressHint);
}

void DropperPress::Awake() {
  if (Object* tray_tool = object().parent()) tray_dropper.Reset(tray_tool->Get<SpriteRenderer>());
}

void DropperPress::OnMouseDown() {
  if (object().untagged()) return;
  // The tag is removed after the routine is started, yet this cannot undo Arm: FallDrop waits over
  // a second before PutDrop gets that far. Until then further taps are ignored.
  Run(PutDrop());
  object().set_tag(std::string(Object::kUntagged));
  if (pressHint) pressHint->SetActive(false);
}

// Lets go of the bulb; a dropper already back on the tray stays hidden there.
void DropperPress::OnMouseUp() {
  if (!dropper_pressed->active_self()) return;
  if (auto* own = object().Get<SpriteRenderer>()) own->set_enabled(true);
  dropper_pressed->SetActive(false);
}

Routine DropperPress::FallDrop() {
  SoundController::Do(Sound::PlayDropperSound);
  if (auto* own = object().Get<SpriteRenderer>()) own->set_enabled(false);
  dropper_pressed->SetActive(true);
  ScaleTo(*drop, {.scale = Vec3{1, 1, 1}, .time = 0.2f, .local = true});
  co_await Seconds(0.1f);
  MoveTo(*drop, {.y = -1.45f, .time = 0.05f, .local = true});
  // Slightly longer than the 0.05 s fall, so the drop has landed before it starts to fade.
  co_await Seconds(0.06f);
  auto* drop_sprite = drop->Get<SpriteRenderer>();
  Color c = drop_sprite->color();
  // Ten steps of 0.1 take the drop from alpha 1 to about 0 in one second.
  for (int i = 0; i < 10; ++i) {
    c.a -= 0.1f;
    drop_sprite->set_color(c);
    co_await Seconds(0.1f);
  }
}

void DropperPress::ResetDrop() {
  // Running tweens are stopped first, or they could overwrite the position and scale set here.
  StopTweens(*drop);
  drop->local_position = dropPos;
  drop->local_scale = {0, 0, 0};
  drop->Get<SpriteRenderer>()->set_color({1, 1, 1, 1});
}

void DropperPress::Arm() {
  object().set_tag("MoveToolTag");
  if (pressHint) pressHint->SetActive(true);
}

Routine DropperPress::GoHome() {
  object().SetParent(&tray_dropper->object());
  MoveTo(object(), {.position = Vec3{0, 0, 0}, .time = 0.25f, .local = true});
  // Matches the length of the move. The tray sprite then comes on as the travelling picture goes
  // off, so the dropper is seen once, not twice.
  co_await Seconds(0.25f);
  tray_dropper->set_enabled(true);
  if (auto* own = object().Get<SpriteRenderer>()) own->set_enabled(false);
  if (auto* press_area = object().Get<Collider>()) press_area->set_enabled(false);
}

// ---- two drops a target ----

void Blood_DropperClick::Describe(Fields& fields) {
  DropperPress::Describe(fields);
  fields.Required("total_collisions", total_collisions);
}

void Blood_DropperClick::Awake() {
  DropperPress::Awake();
  _dropper.Reset(engine().FindObjectOfType<Dropper>());
}

Routine Blood_DropperClick::PutDrop() {
  drop_no += 1;
  // Taken before the first wait, so this drop keeps its own target whatever dropper_obj holds
  // later.
  Ref<Object> treated(_dropper ? _dropper->dropper_obj.get() : nullptr);
  co_await FallDrop();
  // The first drop leaves the stain at half alpha, the second takes it to 0.
  if (treated) FadeTo(*treated, {.alpha = drop_no == 1 ? 0.5f : 0.f, .time = 1, .local = true});
  ResetDrop();
  if (drop_no < 2) {
    Arm();
    co_return;
  }
  current_collision += 1;
  Run(&Blood_DropperClick::DropperBack);
  // The treated object is a child of the target, so the particles play on the target itself.
  if (treated && treated->parent() && ToolsManager::instance)
    ToolsManager::instance->PlayFinishParticles(*treated->parent(), {0, 0, 0});
}

Routine Blood_DropperClick::DropperBack() {
  co_await Seconds(1);
  co_await GoHome();
  if (current_collision >= total_collisions) {
    co_await Seconds(1);
    if (ToolsManager::instance) ToolsManager::instance->ToolOut();
    co_return;
  }
  // On the tray again, for the next target.
  // Its picture takes presses again once it is laid on the next target.
  if (_dropper) _dropper->Rearm();
  // Without this the next target's first drop would count as the third, and the dropper would
  // leave after one.
  drop_no = 0;
}

}  // namespace sw
