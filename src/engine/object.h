#pragma once
// Objects: named, tagged nodes of a scene tree with a 2D transform (z is depth only) and
// components. Objects are created and destroyed by the engine; hold them through Ref<Object>.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace sw {

class Component;
class Engine;

/// The layout of an object on a canvas. Its local position is the offset of its pivot from the
/// anchor point in the parent's rectangle, so anchored things follow the parent when it resizes.
struct RectLayout {
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  /// The size where the anchors meet; added to the stretched span where they differ.
  Vec2 size_delta{100, 100};
};

/// A 2D affine transform: world = linear * local + offset.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1;  // column-major 2x2: x axis (a, b), y axis (c, d)
  Vec2 offset{0, 0};
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + offset.x, b * p.x + d * p.y + offset.y}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float determinant() const { return a * d - b * c; }
  Affine operator*(const Affine& o) const;
  /// The inverse; where the transform is singular (a zero scale) the lost axes map to 0.
  Affine Inverse() const;
};

class Object final : public Lifetime {
 public:
  static constexpr std::string_view kUntagged = "Untagged";

  Object(Engine& engine, std::string name);
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  bool untagged() const { return tag_ == kUntagged; }

  // ---- activity ----
  bool active_self() const { return active_self_; }
  /// Active itself and all its ancestors.
  bool active() const;
  /// Shows or hides the object; its components get their enable or disable steps.
  void SetActive(bool active);
  /// Destruction has been asked for (it takes effect at the end of the frame).
  bool destroying() const { return destroying_; }

  // ---- hierarchy ----
  Object* parent() const { return parent_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Object* child(int index) const;
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  /// Moves the object under `parent` (nullptr: a root of its scene), as its last child.
  void SetParent(Object* parent, bool keep_world_pose = true);
  /// Finds a descendant by a path of names, "Arm/Hand"; includes hidden ones.
  Object* FindChild(std::string_view path) const;
  int sibling_index() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Object& ancestor) const;
  /// The root of this object's tree.
  Object& root();

  // ---- transform ----
  Vec3 local_position{0, 0, 0};
  /// Euler angles in degrees; drawing uses z.
  Vec3 local_rotation{0, 0, 0};
  Vec3 local_scale{1, 1, 1};

  Vec3 position() const;
  void set_position(Vec3 world);
  /// World z angle in degrees (x and y angles pass through unchanged).
  Vec3 rotation() const;
  void set_rotation(Vec3 world);
  /// Product of the scales up the tree.
  Vec3 lossy_scale() const;
  void set_lossy_scale(Vec3 world);
  Affine local_to_world() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // ---- canvas layout (present on objects under a canvas) ----
  RectLayout* rect() { return rect_.get(); }
  const RectLayout* rect() const { return rect_.get(); }
  RectLayout& EnsureRect();
  /// The size of this object's rectangle in its own units (0 without a layout).
  Vec2 rect_size() const;
  /// The rectangle in local units, around the pivot.
  Rect local_rect() const;

  // ---- components ----
  // Searches by type; defined with Component. Destroyed components are skipped.
  template <class T>
  T* Get() const;
  template <class T>
  std::vector<T*> GetAll() const;
  /// First T on this object or a descendant, in tree order.
  template <class T>
  T* GetInChildren(bool include_hidden = false) const;
  template <class T>
  T* GetInParent() const;
  template <class T, class... A>
  T& Add(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& added = *owned;
    Attach(std::move(owned));
    return added;
  }
  Component& Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls the method of that name on every component that has one; no such method does nothing.
  void SendMessage(std::string_view method, const Arg& arg = {});

 private:
  friend class Engine;
  friend class SceneBuilder;

  Engine* engine_;
  std::string name_;
  std::string tag_{kUntagged};
  bool active_self_ = true;
  bool destroying_ = false;
  bool kept_ = false;  // a root that survives scene loads
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::unique_ptr<RectLayout> rect_;
};

}  // namespace sw
