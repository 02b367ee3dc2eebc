#pragma once
// Components: the behaviours and parts attached to objects. The engine calls their steps:
//   Awake (created), OnEnable, Start (before the first frame), FixedUpdate (50 Hz), Update,
//   LateUpdate, OnDisable, OnDestroy, OnApplicationPause, OnApplicationQuit,
// and their pointer and contact handlers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/fields.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace sw {

class Collider;
class Engine;
struct Collision;

/// Identifies a member function, so that delayed calls and routines can be cancelled by method.
struct MethodKey {
  std::array<unsigned char, 16> bytes{};
  const std::type_info* type = nullptr;

  template <class M>
  static MethodKey Of(M method) {
    static_assert(sizeof(M) <= 16);
    MethodKey key;
    std::memcpy(key.bytes.data(), &method, sizeof(M));
    key.type = &typeid(M);
    return key;
  }
  bool operator==(const MethodKey& other) const {
    return bytes == other.bytes &&
           (type == other.type || (type && other.type && *type == *other.type));
  }
};

class Component : public Lifetime {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  Object& object() const { return *object_; }
  Engine& engine() const { return object_->engine(); }
  /// The behaviour's own switch; a disabled component gets no frame steps.
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  /// Enabled, and its object is active.
  bool active_and_enabled() const { return enabled_ && object_ && object_->active(); }
  bool started() const { return started_; }

  /// Declares the fields that scene data sets and the methods it may call by name.
  virtual void Describe(Fields& /*fields*/) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { Unhandled(Handler::kFixedUpdate); }
  virtual void Update() { Unhandled(Handler::kUpdate); }
  virtual void LateUpdate() { Unhandled(Handler::kLateUpdate); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Pointer on a sprite collider of this object: the object that took the press gets the drag
  // and the release, whatever has since happened to its collider.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  /// Released over the same collider that took the press.
  virtual void OnMouseUpAsButton() {}

  // Contacts, reported to the collider's object and to the ancestor that carries the body.
  virtual void OnTriggerEnter(Collider& /*other*/) { Unhandled(Handler::kTriggerEnter); }
  virtual void OnTriggerStay(Collider& /*other*/) { Unhandled(Handler::kTriggerStay); }
  virtual void OnTriggerExit(Collider& /*other*/) { Unhandled(Handler::kTriggerExit); }
  virtual void OnCollisionEnter(const Collision& /*collision*/) {
    Unhandled(Handler::kCollisionEnter);
  }
  virtual void OnCollisionStay(const Collision& /*collision*/) {
    Unhandled(Handler::kCollisionStay);
  }
  virtual void OnCollisionExit(const Collision& /*collision*/) {
    Unhandled(Handler::kCollisionExit);
  }

  /// The frame steps and contact handlers above that are often left empty.
  enum class Handler : std::uint8_t {
    kFixedUpdate,
    kUpdate,
    kLateUpdate,
    kTriggerEnter,
    kTriggerStay,
    kTriggerExit,
    kCollisionEnter,
    kCollisionStay,
    kCollisionExit
  };
  /// False once this component's handler has turned out to be the empty one above: the
  /// engine need not call it again. Its type cannot change, so neither can the answer. (An
  /// override that called the empty one by name would be skipped too: none should.)
  bool handles(Handler handler) const {
    return (unhandled_ & (1u << static_cast<unsigned>(handler))) == 0;
  }

  // ---- delayed calls, on game time; they fire even while the object is hidden ----
  template <class T, class... P, class... A>
  void After(float delay, void (T::*method)(P...), A&&... args) {
    T* self = static_cast<T*>(this);
    Schedule(delay, -1, MethodKey::Of(method),
             [self, method, ... a = std::forward<A>(args)]() { (self->*method)(a...); });
  }
  /// Calls `method` after `first` seconds and then every `period` seconds.
  template <class T>
  void Every(float first, float period, void (T::*method)()) {
    T* self = static_cast<T*>(this);
    Schedule(first, period, MethodKey::Of(method), [self, method]() { (self->*method)(); });
  }
  template <class M>
  void Cancel(M method) {
    CancelKey(MethodKey::Of(method));
  }
  void CancelAll();
  template <class M>
  bool IsPending(M method) const {
    return IsPendingKey(MethodKey::Of(method));
  }
  /// Calls a method named in data after a delay; an unknown name does nothing.
  void Invoke(std::string_view method, float delay = 0, const Arg& arg = {});

  // ---- routines ----
  void Run(Routine routine);
  template <class T, class... P, class... A>
  void Run(Routine (T::*method)(P...), A&&... args) {
    RunKeyed(MethodKey::Of(method), (static_cast<T*>(this)->*method)(std::forward<A>(args)...));
  }
  /// Stops every running copy of that routine.
  template <class T, class... P>
  void Stop(Routine (T::*method)(P...)) {
    StopKey(MethodKey::Of(method));
  }
  void StopAll();
  void RunKeyed(MethodKey key, Routine routine);

 private:
  friend class Object;
  friend class Engine;
  friend class SceneBuilder;
  void Schedule(float delay, float period, MethodKey key, std::function<void()> call);
  void CancelKey(const MethodKey& key);
  bool IsPendingKey(const MethodKey& key) const;
  void StopKey(const MethodKey& key);
  void Unhandled(Handler handler) {
    unhandled_ |= static_cast<std::uint16_t>(1u << static_cast<unsigned>(handler));
  }

  Object* object_ = nullptr;
  std::uint16_t unhandled_ = 0;  // a bit for each Handler
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabled_step_done_ = false;  // OnEnable ran and OnDisable has not since
  bool started_ = false;
};

namespace detail {
/// dynamic_cast<T*>, remembered for each type of component met: the cast itself compares type
/// names, too slow for searches made every frame. Components live on the main thread only.
template <class T>
T* CastTo(Component* component) {
  struct Known {
    const std::type_info* type;
    bool is_t;
    std::ptrdiff_t offset;  // of the T inside that type
  };
  static std::vector<Known> known;
  const std::type_info* type = &typeid(*component);
  char* bytes = reinterpret_cast<char*>(component);
  for (const Known& k : known)
    if (k.type == type) return k.is_t ? reinterpret_cast<T*>(bytes + k.offset) : nullptr;
  T* t = dynamic_cast<T*>(component);
  known.push_back({type, t != nullptr, t ? reinterpret_cast<char*>(t) - bytes : 0});
  return t;
}
}  // namespace detail

template <class T>
T* Object::Get() const {
  for (const auto& c : components_)
    if (auto* t = detail::CastTo<T>(c.get()); t && c->alive()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetAll() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = detail::CastTo<T>(c.get()); t && c->alive()) out.push_back(t);
  return out;
}

template <class T>
T* Object::GetInChildren(bool include_hidden) const {
  if (!include_hidden && !active()) return nullptr;
  if (T* t = Get<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->GetInChildren<T>(include_hidden)) return t;
  return nullptr;
}

template <class T>
T* Object::GetInParent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (T* t = o->Get<T>()) return t;
  return nullptr;
}

template <class T>
T* FindComponentOn(Object* object) {
  return object->Get<T>();
}

/// Finds the one binding of that name among a component's methods (nullptr when none).
const MethodBinding* FindMethod(const Component& component, std::string_view name);

}  // namespace sw
