/*
 * Keeps component types in two maps: one owns the entries by scene name, the other points into it
 * by runtime type name, so both scene data and a live component lead to the same entry.
 */
#include "engine/registry.h"

#include <typeindex>

namespace sw {
namespace {

class MethodCollector : public Fields {
 public:
  std::vector<MethodBinding> methods;

 protected:
  void Visit(std::string_view, void*, const FieldOps*, bool) override {}
  void VisitMethod(MethodBinding binding) override { methods.push_back(std::move(binding)); }
};

}  // namespace

// Lets the prototype describe itself to a collector that ignores its fields and keeps its method
// bindings.
std::vector<MethodBinding> Registry::CollectMethods(Component& prototype) {
  MethodCollector collector;
  prototype.Describe(collector);
  return std::move(collector.methods);
}

void Registry::Insert(ComponentType type) {
  const std::string name = type.name;
  const std::string key = type.type->name();
  auto [it, inserted] = by_name_.insert_or_assign(name, std::move(type));
  // Map nodes stay in place as others are inserted, so this pointer remains valid.
  by_type_[key] = &it->second;
}

const ComponentType* Registry::Find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : &it->second;
}

const ComponentType* Registry::Find(const Component& component) const {
  auto it = by_type_.find(std::string_view(typeid(component).name()));
  return it == by_type_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, type] : by_name_) names.push_back(name);
  return names;
}

}  // namespace sw
