#pragma once
// The publisher layer's two singleton bases: one for components (found in the scene or created,
// and kept across scene loads) and one for plain objects.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace sw {

/// A component that exists once: the first found is kept, others are destroyed, and one is
/// created on an object of its own when none exists. T names itself with `kFullName`.
template <class T>
class OBSingleton : public Component {
 public:
  static T* Instance() {
    if (T* existing = _instance.get()) return existing;
    Engine& engine = Engine::current();
    std::vector<T*> found = engine.FindObjectsOfType<T>();
    if (!found.empty()) {
      for (std::size_t i = 1; i < found.size(); ++i) engine.Destroy(found[i]->object());
      _instance.Reset(found.front());
      engine.KeepOnLoad(found.front()->object());
      return found.front();
    }
    log::Info("[OBSingleton] An instance of {} has been created.", T::kFullName);
    Object& holder = engine.Create(T::kFullName);
    T& made = holder.Add<T>();
    _instance.Reset(&made);
    return &made;
  }
  /// The instance if there is one, without creating it.
  static T* Existing() { return _instance.get(); }

 protected:
  // The name the publisher's modules use.
  // NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
  static inline Ref<T> _instance;
};

/// A plain object that exists once, made on first use.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!_instance) _instance = std::make_unique<T>();
    return *_instance;
  }
  /// Forgets the instance (a new run of the game in the same process, as in tests).
  static void Reset() { _instance.reset(); }

 private:
  // The name the publisher's modules use.
  // NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
  static inline std::unique_ptr<T> _instance;
};

}  // namespace sw
