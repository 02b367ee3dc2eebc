/*
 * Connects a component to the engine: delayed calls and routines go to the scheduler with the
 * component as their owner, and methods named in data are looked up in the registry. These calls
 * reach the engine through the object, so the component must be attached first.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/scheduler.h"

namespace sw {

// Only the switch is copied here; the object pointer and step flags start afresh, so a copy is
// unattached and not yet started.
Component::Component(const Component& other) : Lifetime(other), enabled_(other.enabled_) {}

Component::~Component() = default;

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before attachment there is no engine to tell, so only the flag changes.
  if (object_) engine().OnComponentEnabled(*this, enabled);
}

void Component::Schedule(float delay, float period, MethodKey key, std::function<void()> call) {
  engine().scheduler().Schedule(*this, delay, period, key, std::move(call));
}

// A key limits the cancel to one method; CancelAll passes null instead.
void Component::CancelKey(const MethodKey& key) { engine().scheduler().Cancel(*this, &key); }
void Component::CancelAll() { engine().scheduler().Cancel(*this, nullptr); }
bool Component::IsPendingKey(const MethodKey& key) const {
  return engine().scheduler().IsPending(*this, key);
}

void Component::Invoke(std::string_view method, float delay, const Arg& arg) {
  const MethodBinding* binding = FindMethod(*this, method);
  if (!binding) return;
  // The key's type stays null, so it never equals one from MethodKey::Of: Cancel with a member
  // function does not match a call made by name.
  MethodKey key;  // by-name calls are keyed by their name's binding
  // The key holds the pointer value itself.
  std::memcpy(key.bytes.data(), &binding, sizeof(binding));  // NOLINT(bugprone-sizeof-expression)
  Schedule(delay, -1, key, [this, binding, arg] { binding->call(*this, arg); });
}

void Component::Run(Routine routine) {
  engine().scheduler().Run(*this, nullptr, std::move(routine));
}
void Component::RunKeyed(MethodKey key, Routine routine) {
  engine().scheduler().Run(*this, &key, std::move(routine));
}
void Component::StopKey(const MethodKey& key) { engine().scheduler().Stop(*this, &key); }
void Component::StopAll() { engine().scheduler().Stop(*this, nullptr); }

namespace detail {
void RunRoutine(Component& component, Routine routine) { component.Run(std::move(routine)); }
}  // namespace detail

const MethodBinding* FindMethod(const Component& component, std::string_view name) {
  const ComponentType* type = component.engine().registry().Find(component);
  if (!type) return nullptr;
  for (const MethodBinding& m : type->methods)
    if (m.name == name) return &m;
  return nullptr;
}

}  // namespace sw
