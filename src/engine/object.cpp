/*
 * Keeps the scene tree and works out world transforms on demand: nothing is cached, so each query
 * walks up through the parents. Parents own their children through unique_ptr, and sibling moves
 * go through the list the engine gives for an object, roots included. The world setters solve for
 * the local values that give the wanted result under the current parent, which SetParent uses to
 * keep a pose across a move. Changes of effective activity and added components are reported to
 * the engine.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/registry.h"

namespace sw {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.f;

// Scale comes first, then rotation, then translation. For 90 degrees and scale (2, 3) the x axis
// becomes (0, 2) and the y axis (-3, 0).
Affine Compose(Vec2 translation, float degrees, Vec2 scale) {
  const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
  return {c * scale.x, s * scale.x, -s * scale.y, c * scale.y, translation};
}

float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

// Mirroring (an odd number of negative scales) turns angles the other way.
float Handedness(Vec3 scale) { return scale.x * scale.y < 0 ? -1.f : 1.f; }

}  // namespace

// The product applies `o` first and this transform second, so parent * local takes local points to
// the parent's outer space.
Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
          Apply(o.offset)};
}

Affine Affine::Inverse() const {
  const float det = determinant();
  if (det != 0) {
    Affine inv{d / det, -b / det, -c / det, a / det, {0, 0}};
    inv.offset = -inv.ApplyVector(offset);
    return inv;
  }
  // Singular: invert each axis that still has a length, drop the others.
  const float lx = a * a + b * b, ly = c * c + d * d;
  // Each local coordinate is the dot product with its axis over that axis's squared length. With
  // scale (2, 0) and no rotation, x is multiplied by 2 / 4 = 0.5 and y becomes 0.
  Affine inv{SafeDivide(a, lx), SafeDivide(c, ly), SafeDivide(b, lx), SafeDivide(d, ly), {0, 0}};
  inv.offset = -inv.ApplyVector(offset);
  return inv;
}

Object::Object(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Object::~Object() {
  // Members are freed only after this body, so the object and its components are all marked before
  // any of them goes.
  MarkDestroyed();
  for (auto& c : components_) c->MarkDestroyed();
}

bool Object::active() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_self_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (active_self_ == active) return;
  const bool was = this->active();
  active_self_ = active;
  // Compares effective activity, not the object's own flag: under a hidden parent the flag changes
  // but the engine is not told.
  if (was != this->active()) engine_->OnActiveChanged(*this, was);
}

Object* Object::child(int index) const {
  return index >= 0 && index < child_count() ? children_[index].get() : nullptr;
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

Object& Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

void Object::SetParent(Object* parent, bool keep_world_pose) {
  // Moving an object under itself or its own descendant would close a loop in the tree, so the
  // call does nothing.
  if (parent == this || (parent && parent->IsChildOf(*this))) return;
  const Vec3 world_position = position();
  const Vec3 world_rotation = rotation();
  const Vec3 world_scale = lossy_scale();
  const bool was_active = active();

  auto& from = engine_->SiblingsOf(*this);
  auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<Object> self = std::move(*it);
  from.erase(it);
  // Must change between the two SiblingsOf calls, the first finding the old list and the second
  // the new one. Meanwhile `self` keeps the object alive while it is in neither.
  parent_ = parent;
  engine_->SiblingsOf(*this).push_back(std::move(self));

  if (keep_world_pose) {
    set_lossy_scale(world_scale);
    set_rotation(world_rotation);
    set_position(world_position);
  }
  if (was_active != active()) engine_->OnActiveChanged(*this, was_active);
}

Object* Object::FindChild(std::string_view path) const {
  const Object* at = this;
  // "Arm/Hand" looks for "Arm" here, then "Hand" inside it. Only the first match at each level is
  // followed, and an empty path gives this object.
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Object* next = nullptr;
    for (const auto& c : at->children_)
      if (c->name_ == name && !c->destroying_) {
        next = c.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(at);
}

int Object::sibling_index() const {
  const auto& list = engine_->SiblingsOf(const_cast<Object&>(*this));
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Object::SetSiblingIndex(int index) {
  auto& list = engine_->SiblingsOf(*this);
  const int from = sibling_index();
  // The index counts places after the object has been taken out: in [A, B, C], moving A to 1 gives
  // [B, A, C].
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() {
  // The size is one past the last place; SetSiblingIndex clamps it.
  SetSiblingIndex(static_cast<int>(engine_->SiblingsOf(*this).size()));
}

// ---- transform ----

Affine Object::local_to_world() const {
  Vec2 origin{local_position.x, local_position.y};
  if (rect_ && parent_) {
    // A canvas child sits relative to its anchor point in the parent's rectangle.
    const Rect parent_rect = parent_->local_rect();
    // The pivot picks a point between the anchors. With anchors 0 and 1, pivot 0.25 and a parent
    // spanning -100 to 100, the origin is -100 + 0.25 * 200 = -50.
    const Vec2 anchor = rect_->anchor_min + (rect_->anchor_max - rect_->anchor_min) * rect_->pivot;
    origin += parent_rect.min + anchor * parent_rect.size;
  }
  Affine local = Compose(origin, local_rotation.z, {local_scale.x, local_scale.y});
  return parent_ ? parent_->local_to_world() * local : local;
}

Vec3 Object::position() const {
  const Vec2 p = local_to_world().offset;
  float z = local_position.z;
  // Depth is a plain sum up the tree, untouched by scale or rotation.
  for (const Object* o = parent_; o; o = o->parent_) z += o->local_position.z;
  return {p.x, p.y, z};
}

void Object::set_position(Vec3 world) {
  float parent_z = 0;
  for (const Object* o = parent_; o; o = o->parent_) parent_z += o->local_position.z;
  // Solve for the local position: the anchor offset and the parent's transform stay as they are.
  const Vec3 saved = local_position;
  local_position = {0, 0, 0};
  const Affine at_zero = local_to_world();
  local_position = saved;
  Affine parent_world = parent_ ? parent_->local_to_world() : Affine{};
  // The distance still missing from the zero position is turned back into the parent's axes. An
  // axis the parent scales to 0 gets 0, as no local value could move the object along it.
  const Vec2 delta = parent_world.Inverse().ApplyVector(Vec2{world.x, world.y} - at_zero.offset);
  local_position = {delta.x, delta.y, world.z - parent_z};
}

Vec3 Object::rotation() const {
  if (!parent_) return local_rotation;
  // Under a parent at 30 degrees with scale (-1, 1), a local 10 gives 30 - 10 = 20.
  const float z = parent_->rotation().z + Handedness(parent_->lossy_scale()) * local_rotation.z;
  return {local_rotation.x, local_rotation.y, z};
}

void Object::set_rotation(Vec3 world) {
  if (!parent_) {
    local_rotation = world;
    return;
  }
  const float parent_z = parent_->rotation().z;
  const float hand = Handedness(parent_->lossy_scale());
  // The sign is its own inverse: -1 * (20 - 30) gives back the local 10.
  local_rotation = {world.x, world.y, hand * (world.z - parent_z)};
}

Vec3 Object::lossy_scale() const {
  Vec3 s = local_scale;
  for (const Object* o = parent_; o; o = o->parent_) s *= o->local_scale;
  return s;
}

void Object::set_lossy_scale(Vec3 world) {
  const Vec3 parent = parent_ ? parent_->lossy_scale() : Vec3{1, 1, 1};
  local_scale = {SafeDivide(world.x, parent.x), SafeDivide(world.y, parent.y),
                 parent.z == 0 ? world.z : world.z / parent.z};
}

Vec3 Object::TransformPoint(Vec3 local) const {
  const Vec2 p = local_to_world().Apply({local.x, local.y});
  return {p.x, p.y, position().z + local.z};
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  const Vec2 p = local_to_world().Inverse().Apply({world.x, world.y});
  return {p.x, p.y, world.z - position().z};
}

RectLayout& Object::EnsureRect() {
  if (!rect_) rect_ = std::make_unique<RectLayout>();
  return *rect_;
}

Vec2 Object::rect_size() const {
  if (!rect_) return {0, 0};
  const Vec2 parent_size = parent_ ? parent_->rect_size() : Vec2{0, 0};
  // With anchors 0 and 1, a parent 200 wide and a size_delta of -20, the width is 180.
  return (rect_->anchor_max - rect_->anchor_min) * parent_size + rect_->size_delta;
}

Rect Object::local_rect() const {
  const Vec2 size = rect_size();
  const Vec2 pivot = rect_ ? rect_->pivot : Vec2{0.5f, 0.5f};
  return {-pivot * size, size};
}

// ---- components ----

Component& Object::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  components_.push_back(std::move(component));
  Component& added = *components_.back();
  // `added` refers to the component itself, not its slot in the vector, so it stays valid if the
  // engine attaches more here.
  engine_->OnComponentAdded(added);
  return added;
}

void Object::SendMessage(std::string_view method, const Arg& arg) {
  // Copy: a handler may add or remove components.
  std::vector<Ref<Component>> targets;
  for (auto& c : components_) targets.emplace_back(c.get());
  for (auto& target : targets)
    if (Component* c = target.get())
      if (const MethodBinding* binding = FindMethod(*c, method)) binding->call(*c, arg);
}

}  // namespace sw
