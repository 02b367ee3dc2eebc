#pragma once
// Builds object trees from scene and prefab files.
//
// A scene file is a map: `orientation: landscape|portrait` and `objects:`, a list of objects.
// An object is a map with `name` and optionally `tag`, `active`, `position`, `rotation`,
// `scale`, canvas layout (`anchor` or `anchor_min`/`anchor_max`, `pivot`, `size`),
// `components` (a list of one-entry maps, Type: {fields}) and `children`. An object may instead
// name a `prefab` (a file under prefabs/ holding one object); its own keys then change the
// prefab's top object, `set:` maps paths inside the prefab to changes, and `children` are added.
// References are paths of names from the top of the file they are written in: from the scene's
// roots ("Tray/Dryer") or, inside a prefab, from the prefab's top ("." is the top itself).

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/fields.h"

namespace sw {

class Assets;
class Component;
class Engine;
class Object;
class Registry;

class LoadContext {
 public:
  LoadContext(Engine& engine, std::vector<Object*>* roots) : engine_(engine), roots_(roots) {}

  Engine& engine() { return engine_; }
  Assets& assets();
  /// Resolves `node`'s path once all objects exist, in the namespace being read now.
  void Defer(const DataNode& node, std::function<void(Object*, const DataNode&)> assign);
  void set_namespace(Object* top) { namespace_ = top; }
  Object* current_namespace() const { return namespace_; }
  /// Resolves every deferred reference; throws DataError for a dangling one.
  void ResolveAll();
  Object* Resolve(const std::string& path, Object* ns, const DataNode& where) const;

 private:
  struct Deferred {
    DataNode node;
    Object* ns;
    std::function<void(Object*, const DataNode&)> assign;
  };
  Engine& engine_;
  std::vector<Object*>* roots_;
  Object* namespace_ = nullptr;  // nullptr: the scene's roots
  std::vector<Deferred> deferred_;
};

class SceneBuilder {
 public:
  SceneBuilder(Engine& engine, std::vector<Object*>& roots);

  /// Builds one object (and its subtree) under `parent`; nullptr parent makes a root.
  Object& Build(const DataNode& node, Object* parent);
  /// Reads every component's fields and resolves the references.
  void Finish();

 private:
  struct PendingFields {
    Component* component;
    std::vector<std::pair<DataNode, Object*>> layers;  // data and the namespace it is written in
    DataNode where;
  };
  Object& BuildPlain(const DataNode& node, Object* parent, bool prefab_top);
  Object& BuildPrefab(const DataNode& node, Object* parent);
  void ApplyObjectKeys(const DataNode& node, Object& object, bool is_override);
  void ApplyComponents(const DataNode& list, Object& object, bool is_override);
  DataNode LoadPrefab(const DataNode& where, const std::string& path);

  Engine& engine_;
  std::vector<Object*>& roots_;
  LoadContext context_;
  std::vector<PendingFields> pending_;
  std::map<Component*, std::size_t> pending_index_;
  std::vector<std::string> prefab_stack_;
};

namespace data {
/// Reads fields from several layers of data (a prefab, then its overrides): later layers win;
/// a required field must be in one of them; every key must name a field.
/// `accepted` names keys that the caller reads itself.
void ReadFields(const std::vector<std::pair<DataNode, Object*>>& layers,
                const std::function<void(Fields&)>& describe, LoadContext& context,
                const DataNode& where, const std::set<std::string, std::less<>>& accepted = {});
}  // namespace data

}  // namespace sw
