/*
 * Turns scene and prefab data into object trees in two phases. Building creates objects and
 * attaches components, but merely queues each component's data as layers, together with the
 * namespace its paths belong to. Finish then reads the layers into the components and resolves the
 * object references gathered on the way. The split lets an override add to a prefab's component
 * before it is read, and lets a path name an object that is built later.
 */
#include "engine/scene_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/component.h"
#include "engine/data_node_impl.h"
#include "engine/engine.h"
#include "engine/registry.h"

namespace sw {
namespace {

const std::set<std::string, std::less<>> kObjectKeys = {
    "name",       "tag",   "active", "position",   "rotation", "scale",  "anchor", "anchor_min",
    "anchor_max", "pivot", "size",   "components", "children", "prefab", "set"};

bool HasRectKeys(const DataNode& node) {
  for (const char* key : {"anchor", "anchor_min", "anchor_max", "pivot", "size"})
    if (node.Get(key)) return true;
  return false;
}

// Looks for layout keys first, then for a listed component whose type is placed on a canvas.
// Unknown component names are passed over here; ApplyComponents reports them.
bool MakesRect(const DataNode& node, const Registry& registry) {
  if (HasRectKeys(node)) return true;
  auto list = node.Get("components");
  if (!list || !list->IsList()) return false;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const DataNode entry = (*list)[i];
    for (const std::string& key : entry.Keys())
      if (const ComponentType* type = registry.Find(key);
          type && type->placement == Placement::kCanvas)
        return true;
  }
  return false;
}

// A single number scales all axes: 2 gives {2, 2, 2}. Unless the list has three entries, z becomes
// 1, so [2, 3] gives {2, 3, 1} and depth is not flattened.
Vec3 ReadScale(const DataNode& node) {
  if (node.IsScalar()) {
    const float s = data::ReadFloat(node);
    return {s, s, s};
  }
  const Vec3 v = data::ReadVec3(node);
  return {v.x, v.y, node.size() == 3 ? v.z : 1.f};
}

}  // namespace

Assets& LoadContext::assets() { return engine_.assets(); }

void LoadContext::Defer(const DataNode& node,
                        std::function<void(Object*, const DataNode&)> assign) {
  // The namespace is stored now because it will have changed by the time ResolveAll runs.
  deferred_.push_back({node, namespace_, std::move(assign)});
}

// Inside a prefab, "./Lid" and "Lid" mean the same object, searched from the prefab's top. In a
// scene, "Tray/Dryer" picks the root "Tray" and searches "Dryer" below it; a path without a slash
// is the root itself.
Object* LoadContext::Resolve(const std::string& path, Object* ns, const DataNode& where) const {
  if (ns) {
    if (path == ".") return ns;
    const std::string_view rest = path.starts_with("./") ? std::string_view(path).substr(2) : path;
    if (Object* found = ns->FindChild(rest)) return found;
    where.Fail("no object '" + path + "' inside this prefab");
  }
  const auto slash = path.find('/');
  const std::string first = path.substr(0, slash);
  Object* root = nullptr;
  for (Object* candidate : *roots_)
    if (candidate->name() == first) {
      // The loop goes on after a match so that a second root of the same name is reported instead
      // of silently losing to the first.
      if (root)
        where.Fail(
            fmt::format("the path '{}' is ambiguous: two roots are named '{}'", path, first));
      root = candidate;
    }
  if (root && slash != std::string::npos) root = root->FindChild(path.substr(slash + 1));
  if (!root) where.Fail("no object '" + path + "' in this scene");
  return root;
}

void LoadContext::ResolveAll() {
  for (Deferred& d : deferred_) d.assign(Resolve(d.node.scalar(), d.ns, d.node), d.node);
  deferred_.clear();
}

SceneBuilder::SceneBuilder(Engine& engine, std::vector<Object*>& roots)
    : engine_(engine), roots_(roots), context_(engine, &roots) {}

Object& SceneBuilder::Build(const DataNode& node, Object* parent) {
  if (!node.IsMap()) node.Fail("expected an object (a map with a name)");
  Object& built = node.Get("prefab") ? BuildPrefab(node, parent) : BuildPlain(node, parent, false);
  // Roots are listed here and not in BuildPlain, which BuildPrefab also calls, so a prefab used as
  // a root is listed once.
  if (!parent) roots_.push_back(&built);
  return built;
}

Object& SceneBuilder::BuildPlain(const DataNode& node, Object* parent, bool prefab_top) {
  auto name = node.Get("name");
  if (!name) node.Fail("an object needs a name");
  Object& object = engine_.CreateUnstarted(data::ReadString(*name), parent);
  // Prefabs nest, so the outer namespace is put back once this object and its subtree are built.
  Object* saved_ns = context_.current_namespace();
  if (prefab_top) context_.set_namespace(&object);
  // Must come before the keys are applied: children are built there and look at their parent's
  // rectangle to decide on their own.
  if ((parent && parent->rect()) || MakesRect(node, engine_.registry())) object.EnsureRect();
  ApplyObjectKeys(node, object, false);
  context_.set_namespace(saved_ns);
  return object;
}

// Serves both a first build and an override. A key that is absent leaves the object's value as it
// was, which is what lets overrides be partial.
void SceneBuilder::ApplyObjectKeys(const DataNode& node, Object& object, bool is_override) {
  // Checked before anything is applied, so a misspelled key fails instead of being ignored.
  for (const std::string& key : node.Keys())
    if (!kObjectKeys.contains(key)) node.Get(key)->Fail("unknown object key '" + key + "'");
  if (is_override)
    if (auto name = node.Get("name")) object.set_name(data::ReadString(*name));
  if (auto v = node.Get("tag")) object.set_tag(data::ReadString(*v));
  if (auto v = node.Get("active")) object.active_self_ = data::ReadBool(*v);
  if (auto v = node.Get("position")) object.local_position = data::ReadVec3(*v);
  if (auto v = node.Get("rotation")) {
    object.local_rotation = v->IsScalar() ? Vec3{0, 0, data::ReadFloat(*v)} : data::ReadVec3(*v);
  }
  if (auto v = node.Get("scale")) object.local_scale = ReadScale(*v);
  if (HasRectKeys(node)) {
    RectLayout& rect = object.EnsureRect();
    // The shorthand goes first so that the specific keys can refine it: anchor [0, 0] with
    // anchor_max [1, 0] stretches from 0 to 1 along x.
    if (auto v = node.Get("anchor")) rect.anchor_min = rect.anchor_max = data::ReadVec2(*v);
    if (auto v = node.Get("anchor_min")) rect.anchor_min = data::ReadVec2(*v);
    if (auto v = node.Get("anchor_max")) rect.anchor_max = data::ReadVec2(*v);
    if (auto v = node.Get("pivot")) rect.pivot = data::ReadVec2(*v);
    if (auto v = node.Get("size")) rect.size_delta = data::ReadVec2(*v);
  }
  if (auto list = node.Get("components")) ApplyComponents(*list, object, is_override);
  if (auto children = node.Get("children")) {
    if (!children->IsList()) children->Fail("expected a list of objects");
    // Children are added in an override too; they do not replace or merge with those of the
    // prefab.
    for (std::size_t i = 0; i < children->size(); ++i) Build((*children)[i], &object);
  }
}

// Attaches components but leaves their fields unread. In a plain object two entries of one type
// make two components. In an override an entry goes to the first component of its type, and a new
// one is attached if there is none.
void SceneBuilder::ApplyComponents(const DataNode& list, Object& object, bool is_override) {
  if (!list.IsList()) list.Fail("expected a list of components");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DataNode entry = list[i];
    const auto keys = entry.Keys();
    if (!entry.IsMap() || keys.size() != 1) entry.Fail("expected one component: Type: {fields}");
    const ComponentType* type = engine_.registry().Find(keys[0]);
    if (!type) entry.Fail("unknown component '" + keys[0] + "'");
    const DataNode fields = *entry.Get(keys[0]);
    Component* target = nullptr;
    if (is_override)
      for (const auto& c : object.components())
        if (engine_.registry().Find(*c) == type) {
          target = c.get();
          break;
        }
    if (!target) {
      target = &object.Attach(type->create());
      pending_index_[target] = pending_.size();
      pending_.push_back({target, {}, entry});
    }
    // Layers keep the order in which they were written, prefab before override, because later ones
    // win when read. Each carries its own namespace, as a prefab and its user may write paths from
    // different tops.
    pending_[pending_index_[target]].layers.emplace_back(fields, context_.current_namespace());
  }
}

// The stack holds the prefabs being built right now, so A inside B inside A fails, while two
// copies of A side by side are fine.
DataNode SceneBuilder::LoadPrefab(const DataNode& where, const std::string& path) {
  if (std::find(prefab_stack_.begin(), prefab_stack_.end(), path) != prefab_stack_.end())
    where.Fail("the prefab '" + path + "' contains itself");
  const std::string relative = "prefabs/" + path + ".yaml";
  if (!engine_.assets().Exists(relative)) where.Fail("no prefab '" + path + "'");
  return ParseKeptDataFile(engine_.assets().File(relative), relative);
}

Object& SceneBuilder::BuildPrefab(const DataNode& node, Object* parent) {
  const std::string path = data::ReadString(*node.Get("prefab"));
  const DataNode prefab = LoadPrefab(node, path);
  if (!prefab.IsMap()) prefab.Fail("a prefab file holds one object");
  prefab_stack_.push_back(path);
  Object& top = BuildPlain(prefab, parent, true);
  prefab_stack_.pop_back();

  // By now the namespace and the stack are back to those of the file that names the prefab, so
  // paths in these changes start from that file's top. Applying them before `set` also lets `set`
  // reach children added here.
  ApplyObjectKeys(node, top, true);
  if (auto set = node.Get("set")) {
    if (!set->IsMap()) set->Fail("expected a map of paths inside the prefab to changes");
    for (const std::string& key : set->Keys()) {
      Object* target = key == "." ? &top : top.FindChild(key);
      if (!target)
        set->Get(key)->Fail(fmt::format("no object '{}' inside the prefab '{}'", key, path));
      ApplyObjectKeys(*set->Get(key), *target, true);
    }
  }
  return top;
}

// Call once all objects are built. Reading comes before resolving, since reading fields is what
// defers references.
void SceneBuilder::Finish() {
  // Every component also takes `enabled`: a switched-off part waits for code to switch it on.
  static const std::set<std::string, std::less<>> kComponentKeys = {"enabled"};
  for (PendingFields& p : pending_) {
    Component* c = p.component;
    data::ReadFields(
        p.layers, [c](Fields& f) { c->Describe(f); }, context_, p.where, kComponentKeys);
    // The last layer that has the key decides: false in the prefab and true in the override gives
    // an enabled component.
    for (const auto& [layer, ns] : p.layers)
      if (auto enabled = layer.Get("enabled")) c->enabled_ = data::ReadBool(*enabled);
  }
  context_.ResolveAll();
}

}  // namespace sw
