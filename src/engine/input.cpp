/*
 * Turns recorded pointer, wheel and key input into calls on components. The platform's calls just
 * store what happened; Dispatch then replays the pointer queue in order through BeginPress and
 * Release, and afterwards sends the drag and wheel steps. press_ describes the single press in
 * progress, which belongs to a canvas part or, if none is hit, to a sprite's collider. Its targets
 * are held as Ref and fetched again around handler calls, because a handler may make them go away.
 */
#include "engine/input.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <initializer_list>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/drawable.h"
#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/view.h"

namespace sw {
namespace {

using Type = PointerEventType;

// A component takes part in an event by inheriting that event's handler interface, which the cast
// looks for.
bool Implements(Component& c, Type type) {
  switch (type) {
    case Type::kDown:
      return dynamic_cast<PointerDownHandler*>(&c);
    case Type::kUp:
      return dynamic_cast<PointerUpHandler*>(&c);
    case Type::kClick:
      return dynamic_cast<PointerClickHandler*>(&c);
    case Type::kBeginDrag:
      return dynamic_cast<BeginDragHandler*>(&c);
    case Type::kDrag:
      return dynamic_cast<DragHandler*>(&c);
    case Type::kEndDrag:
      return dynamic_cast<EndDragHandler*>(&c);
    case Type::kScroll:
      return dynamic_cast<ScrollHandler*>(&c);
  }
  return false;
}

bool Takes(Component& c, Type type) {
  if (!Implements(c, type)) return false;
  const auto* filter = dynamic_cast<const PointerEventFilter*>(&c);
  // The filter is optional: a component without one takes the types it implements.
  return !filter || filter->TakesPointerEvent(type);
}

/// The nearest object, from `from` up through its parents, with a shown handler of those types.
Object* NearestTaking(Object* from, std::initializer_list<Type> types) {
  // Stops at the first match, so a text without handlers inside a button passes the press up to
  // the button, and the button in turn keeps it from a list around it.
  for (Object* o = from; o; o = o->parent())
    for (const auto& c : o->components())
      if (c->alive() && c->active_and_enabled())
        for (Type type : types)
          if (Takes(*c, type)) return o;
  return nullptr;
}

// The reference casts throw when the interface is missing, so Takes has to be checked first, as
// Deliver does.
void Call(Component& c, Type type, const PointerEvent& event) {
  switch (type) {
    case Type::kDown:
      dynamic_cast<PointerDownHandler&>(c).OnPointerDown(event);
      break;
    case Type::kUp:
      dynamic_cast<PointerUpHandler&>(c).OnPointerUp(event);
      break;
    case Type::kClick:
      dynamic_cast<PointerClickHandler&>(c).OnPointerClick(event);
      break;
    case Type::kBeginDrag:
      dynamic_cast<BeginDragHandler&>(c).OnBeginDrag(event);
      break;
    case Type::kDrag:
      dynamic_cast<DragHandler&>(c).OnDrag(event);
      break;
    case Type::kEndDrag:
      dynamic_cast<EndDragHandler&>(c).OnEndDrag(event);
      break;
    case Type::kScroll:
      dynamic_cast<ScrollHandler&>(c).OnScroll(event);
      break;
  }
}

// A handler that changes the object's component list would upset a loop running over it. The copy
// stays valid, and its references are tested for null before use.
std::vector<Ref<Component>> Snapshot(const Object& object) {
  std::vector<Ref<Component>> components;
  for (const auto& c : object.components()) components.emplace_back(c.get());
  return components;
}

/// Delivers an event to the enabled handlers on an object. Events after the press reach the
/// object that took it even if it has since been hidden or moved.
void Deliver(Object* object, Type type, const PointerEvent& event) {
  if (!object || !object->alive()) return;
  for (const Ref<Component>& ref : Snapshot(*object))
    if (Component* c = ref.get(); c && c->enabled() && Takes(*c, type)) Call(*c, type, event);
}

// Mouse steps need no handler interface and pass no filter: every enabled component in the
// snapshot gets the call.
void SendMouse(Object* object, void (Component::*step)()) {
  if (!object || !object->alive()) return;
  for (const Ref<Component>& ref : Snapshot(*object))
    if (Component* c = ref.get(); c && c->enabled()) (c->*step)();
}

int SortingOrderOf(const Object& object) {
  const Drawable* drawable = object.Get<Drawable>();
  return drawable ? drawable->sorting_order : 0;
}

}  // namespace

Input::Input(Engine& engine) : engine_(engine) {}
Input::~Input() = default;

// ---- fed by the platform ----

void Input::PointerDown(Vec2 p) { queue_.push_back({Queued::Kind::kDown, p}); }
void Input::PointerMove(Vec2 p) { queue_.push_back({Queued::Kind::kMove, p}); }
void Input::PointerUp(Vec2 p) { queue_.push_back({Queued::Kind::kUp, p}); }
void Input::PointerCancel() { queue_.push_back({Queued::Kind::kCancel, {}}); }
// Steps add up until Dispatch sends them as one scroll event.
void Input::Wheel(float steps) { wheel_ += steps; }

void Input::KeyDown(Key key) {
  const int i = static_cast<int>(key);
  // A held key may report down again through auto-repeat; the test keeps that from counting as a
  // new press.
  if (!keys_held_[i]) keys_pending_[i] = true;
  keys_held_[i] = true;
}

void Input::KeyUp(Key key) { keys_held_[static_cast<int>(key)] = false; }

// ---- read by game code ----

bool Input::GetKey(Key key) const {
  const int i = static_cast<int>(key);
  // Including keys_down_ lets a key pressed and released between two dispatches still read as held
  // for one of them.
  return keys_held_[i] || keys_down_[i];
}

bool Input::GetKeyDown(Key key) const { return keys_down_[static_cast<int>(key)]; }

float Input::Axis(std::string_view name) const {
  // Opposite keys cancel out, and an arrow pressed together with its letter counts once. Virtual
  // axes are added before the clamp: the right key with a stick at 0.5 gives 1, the left key with
  // it gives -0.5.
  float value = 0;
  auto key = [this](Key k) { return GetKey(k) ? 1.f : 0.f; };
  if (name == "Horizontal")
    value = std::max(key(Key::kRight), key(Key::kD)) - std::max(key(Key::kLeft), key(Key::kA));
  if (name == "Vertical")
    value = std::max(key(Key::kUp), key(Key::kW)) - std::max(key(Key::kDown), key(Key::kS));
  for (const auto& [axis, v] : virtual_axes_)
    if (axis == name) value += v;
  return std::clamp(value, -1.f, 1.f);
}

void Input::SetVirtualAxis(std::string_view name, float value) {
  for (auto& [axis, v] : virtual_axes_)
    if (axis == name) {
      v = value;
      return;
    }
  // Entries stay once made, so a control that is let go has to set its axis back to 0.
  virtual_axes_.emplace_back(std::string(name), value);
}

// ---- hits ----

Vec2 Input::ToScreen(Vec2 window_px) const {
  const View& view = engine_.view();
  // A pointer outside the screen counts as being on its nearest edge.
  return glm::clamp(view.WindowToScreen(window_px), Vec2{0, 0}, view.screen_size());
}

Vec2 Input::WorldAt(Vec2 screen_px) const {
  const Vec3 world = engine_.view().ScreenToWorld(screen_px);
  return {world.x, world.y};
}

Collider* Input::SpriteColliderAt(Vec2 world) const {
  struct Best {
    Collider* collider = nullptr;
    float z = 0;
    int sorting = 0;
  } best;
  // Tree order: a later candidate with the same depth and sorting order is drawn later.
  auto visit = [&](auto& self, Object& o) -> void {
    // Returning here skips the children too, so an inactive object hides its whole subtree.
    if (!o.active_self() || !o.alive() || o.rect()) return;  // canvas parts take no sprite presses
    for (const auto& c : o.components()) {
      auto* collider = dynamic_cast<Collider*>(c.get());
      if (!collider || !collider->alive() || !collider->enabled() || !collider->OverlapPoint(world))
        continue;
      const float z = o.position().z;
      const int sorting = SortingOrderOf(o);
      // Lower z wins whatever the sorting orders: z 0 with order 0 beats z 1 with order 5. The
      // order decides between equal depths, and >= gives a full tie to the later candidate.
      if (!best.collider || z < best.z || (z == best.z && sorting >= best.sorting))
        best = {collider, z, sorting};
    }
    for (const auto& child : o.children()) self(self, *child);
  };
  for (Object* root : engine_.roots()) visit(visit, *root);
  return best.collider;
}

// Tells what a press at this point would reach, without pressing. It looks in the same order as
// BeginPress, and falls back to the hit part itself because that part still blocks the sprites
// behind it. It relies on the layout as it stands, since it does not call Layout.
Object* Input::PressTargetAt(Vec2 window_px) const {
  const Vec2 world = WorldAt(ToScreen(window_px));
  if (Graphic* hit = engine_.view().CanvasHitAt(world)) {
    Object* over = &hit->object();
    if (Object* o = NearestTaking(over, {Type::kDown, Type::kUp, Type::kClick})) return o;
    if (Object* o = NearestTaking(over, {Type::kDrag})) return o;
    return over;
  }
  Collider* collider = SpriteColliderAt(world);
  return collider ? &collider->object() : nullptr;
}

// ---- dispatch ----

void Input::Dispatch() {
  // Comes first, so that the hit tests below see up-to-date rectangles.
  engine_.view().Layout();
  keys_down_ = std::exchange(keys_pending_, {});
  pressed_this_frame_ = false;
  // Handlers may feed events (the playtest tool does not, but tests might): take this frame's.
  const std::vector<Queued> events = std::exchange(queue_, {});
  for (const Queued& e : events) {
    // A cancel carries no position, so the pointer stays where it last was.
    if (e.kind != Queued::Kind::kCancel) pointer_ = ToScreen(e.window_px);
    switch (e.kind) {
      case Queued::Kind::kDown:
        // A second down during a press, as from another finger, is ignored, and so is an up
        // without a press.
        if (!held_) BeginPress();
        break;
      case Queued::Kind::kMove:
        break;
      case Queued::Kind::kUp:
        if (held_) Release(true);
        break;
      case Queued::Kind::kCancel:
        if (held_) Release(false);
        break;
    }
  }
  // OnMouseDrag starts with the Dispatch after the press and then comes once in each while held,
  // whether or not the pointer moved. Queued moves merely update pointer_, so several of them make
  // one drag step.
  if (held_ && press_.kind == PressKind::kSprite && !pressed_this_frame_)
    SendMouse(press_.sprite_target.get(), &Component::OnMouseDrag);
  if (held_ && press_.kind == PressKind::kCanvas) CanvasDragStep();
  if (wheel_ != 0) {
    PointerEvent event = MakeEvent();
    // The wheel is emptied even if nothing under the pointer takes the scroll, so old steps do not
    // pile up.
    event.scroll = std::exchange(wheel_, 0.f);
    if (Graphic* hit = engine_.view().CanvasHitAt(WorldAt(pointer_)))
      Deliver(NearestTaking(&hit->object(), {Type::kScroll}), Type::kScroll, event);
  }
}

PointerEvent Input::MakeEvent() const {
  PointerEvent event;
  event.position = pointer_;
  event.press_position = press_.position;
  return event;
}

void Input::BeginPress() {
  // Set before anything is hit, so a press on empty space also counts as held until its up
  // arrives.
  held_ = true;
  press_ = {};
  press_.position = press_.last_drag_position = pointer_;
  const Vec2 world = WorldAt(pointer_);
  if (Graphic* hit = engine_.view().CanvasHitAt(world)) {
    Object* over = &hit->object();
    press_.kind = PressKind::kCanvas;
    press_.press_target = NearestTaking(over, {Type::kDown, Type::kUp, Type::kClick});
    // Looked up apart from the press target, since a button may take the press while the list
    // around it takes the drag.
    press_.drag_target = NearestTaking(over, {Type::kDrag});
    Deliver(press_.press_target.get(), Type::kDown, MakeEvent());
  } else if (Collider* collider = SpriteColliderAt(world)) {
    press_.kind = PressKind::kSprite;
    press_.collider = collider;
    press_.sprite_target = &collider->object();
    pressed_this_frame_ = true;
    SendMouse(press_.sprite_target.get(), &Component::OnMouseDown);
  }
}

void Input::CanvasDragStep() {
  Object* target = press_.drag_target.get();
  if (!target) return;
  PointerEvent event = MakeEvent();
  if (!press_.dragging) {
    // The threshold is in canvas units and the pointer in screen pixels, so at 2 pixels per unit
    // the distance to cover doubles.
    const float threshold = kDragThreshold * engine_.view().pixels_per_canvas_unit();
    if (glm::length(pointer_ - press_.position) < threshold) return;
    press_.dragging = true;
    // A drag taken by another part (a list around a button) ends the press without a click.
    if (press_.press_target && press_.press_target.get() != target) {
      Deliver(press_.press_target.get(), Type::kUp, event);
      press_.press_target.Reset();
      press_.eligible_for_click = false;
    }
    // OnBeginDrag gets the whole way from the press. last_drag_position still holds the press
    // point, so the first OnDrag covers that way as well.
    event.delta = pointer_ - press_.position;
    Deliver(target, Type::kBeginDrag, event);
  }
  const float now = engine_.time().real_time;
  // Spaces drag events out to about kDragStepsPerSecond, with a millisecond of slack for a frame
  // that comes slightly early. Movement skipped here goes into the delta of the next event, as
  // last_drag_position advances only on sending.
  const bool due = now - press_.last_drag_time >= 1 / kDragStepsPerSecond - 1e-3f;
  if (pointer_ == press_.last_drag_position || !due) return;
  event.delta = pointer_ - press_.last_drag_position;
  press_.last_drag_position = pointer_;
  press_.last_drag_time = now;
  // Fetched again because OnBeginDrag may have made the target go away.
  Deliver(press_.drag_target.get(), Type::kDrag, event);
}

void Input::Release(bool as_tap) {
  held_ = false;
  if (press_.kind == PressKind::kCanvas) {
    // A move and a lift can arrive in one Dispatch. Running the step first lets the drag begin,
    // and take the press away from a button, before a click is considered.
    CanvasDragStep();
    const PointerEvent event = MakeEvent();
    Object* pressed = press_.press_target.get();
    Deliver(pressed, Type::kUp, event);
    if (as_tap && pressed && press_.eligible_for_click) {
      Graphic* hit = engine_.view().CanvasHitAt(WorldAt(pointer_));
      Object* over =
          hit ? NearestTaking(&hit->object(), {Type::kDown, Type::kUp, Type::kClick}) : nullptr;
      // The release must find the same handler object, not the same graphic: down on a button's
      // text and up on its background still clicks.
      if (over == pressed) Deliver(pressed, Type::kClick, event);
    }
    // Also sent after a cancel, which skips just the click, so a drag that began gets its end.
    if (press_.dragging) Deliver(press_.drag_target.get(), Type::kEndDrag, event);
  } else if (press_.kind == PressKind::kSprite) {
    Object* pressed = press_.sprite_target.get();
    Collider* collider = press_.collider.get();
    // Decided before OnMouseUp, so a handler that moves or hides the collider does not change the
    // answer.
    const bool over_same = as_tap && collider && SpriteColliderAt(WorldAt(pointer_)) == collider;
    SendMouse(pressed, &Component::OnMouseUp);
    if (over_same) SendMouse(pressed, &Component::OnMouseUpAsButton);
  }
  press_ = {};
}

}  // namespace sw
