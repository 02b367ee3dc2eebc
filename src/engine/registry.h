#pragma once
// The component types that scene data may name. Each area of the game registers its own types in
// one function (`RegisterShellComponents(registry)` and so on).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace sw {

/// Whether objects that carry a type are laid out on a canvas (and so get a rectangle).
enum class Placement { kAnywhere, kCanvas };

struct ComponentType {
  std::string name;
  Placement placement = Placement::kAnywhere;
  std::function<std::unique_ptr<Component>()> create;
  /// A copy of a component of this type (nullptr when the type cannot be copied).
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  std::vector<MethodBinding> methods;
  const std::type_info* type = nullptr;
};

class Registry {
 public:
  template <class T>
  void Add(std::string name, Placement placement = Placement::kAnywhere) {
    ComponentType type;
    type.name = std::move(name);
    type.placement = placement;
    type.create = [] { return std::make_unique<T>(); };
    if constexpr (std::is_copy_constructible_v<T>) {
      type.clone = [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); };
    }
    type.type = &typeid(T);
    T prototype;
    type.methods = CollectMethods(prototype);
    Insert(std::move(type));
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(const Component& component) const;
  std::vector<std::string> Names() const;

 private:
  static std::vector<MethodBinding> CollectMethods(Component& prototype);
  void Insert(ComponentType type);

  std::map<std::string, ComponentType, std::less<>> by_name_;
  std::map<std::string, const ComponentType*, std::less<>> by_type_;
};

/// Registers the engine's own components (sprites, images, colliders, audio sources, ...).
void RegisterEngineComponents(Registry& registry);

}  // namespace sw
