/*
 * Owns the game's objects and runs them: it builds scenes and prefabs, calls the component steps
 * in order, advances frames and destroys objects. Trees are built with building_ raised, which
 * holds the component steps back; RunAwakeAndEnable then wakes the whole tree, enables it and
 * queues its components for Start. Step drives one frame and leaves queued destruction and scene
 * changes to EndOfFrame. A destroyed object moves from its sibling list to graveyard_, so pointers
 * to it last until that list is cleared.
 */
#include "engine/engine.h"

#include <algorithm>
#include <map>

#include "engine/data_node_impl.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/scene_loader.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/view.h"

namespace sw {
namespace {

// The engine built last. A destructor clears it only when it still points to that engine, so an
// older engine going away does not unset a newer one.
Engine* current_engine = nullptr;

// Lists parents before their children and siblings in order, which sets the order of the component
// steps. Callers walk this list instead of the tree, so a step may change the tree meanwhile.
void CollectTree(Object& top, std::vector<Object*>& out) {
  out.push_back(&top);
  for (const auto& child : top.children()) CollectTree(*child, out);
}

/// Maps the objects and components of an original tree to those of its copy.
class TreeRemap : public RefRemap {
 public:
  std::map<const Object*, Object*> objects;
  std::map<const Component*, Component*> components;
  // Anything outside the copied tree, null included, maps to itself, so the copy goes on sharing
  // it with the original.
  Object* Map(Object* original) const override {
    auto it = objects.find(original);
    return it == objects.end() ? original : it->second;
  }
  Component* Map(Component* original) const override {
    auto it = components.find(original);
    return it == components.end() ? original : it->second;
  }
};

}  // namespace

// With duplicate names the first entry wins.
int BuildList::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i].name == name) return static_cast<int>(i);
  return -1;
}

BuildList BuildList::Read(const std::string& file) {
  const DataNode root = ParseDataFile(file, file);
  if (!root.IsList()) root.Fail("expected a list of scenes: - Name: file");
  BuildList list;
  for (std::size_t i = 0; i < root.size(); ++i) {
    const DataNode entry = root[i];
    const auto keys = entry.Keys();
    // Each entry is a map with a single key: "- Menu: menu.yaml" gives the name Menu and the file
    // menu.yaml. Its place in the list is its build index.
    if (!entry.IsMap() || keys.size() != 1) entry.Fail("expected one scene: Name: file");
    list.scenes.push_back({keys[0], data::ReadString(*entry.Get(keys[0]))});
  }
  return list;
}

// Members are initialised in the order of their declaration, so options_ must stay declared ahead
// of assets_, which reads its root from it.
Engine::Engine(EngineOptions options, TextureSource& textures, AudioBackend& audio)
    : options_(std::move(options)),
      assets_(std::make_unique<Assets>(options_.assets_root, textures, audio)),
      scheduler_(std::make_unique<Scheduler>(time_)) {
  current_engine = this;
  Random::Seed(options_.seed);
  input_ = std::make_unique<Input>(*this);
  physics_ = std::make_unique<Physics>(*this);
  tweens_ = std::make_unique<Tweens>(*this);
  prefs_ = std::make_unique<Prefs>(options_.prefs_file);
  view_ = std::make_unique<View>(*this);
  RegisterEngineComponents(registry_);
  // The build list is optional; a file that does not exist is passed over without an error.
  if (!options_.build_list.empty() && assets_->Exists(options_.build_list))
    build_list_ = BuildList::Read(assets_->File(options_.build_list));
}

Engine::Engine(EngineOptions options, TextureSource& textures, AudioBackend& audio,
               TextSource& text)
    : Engine(std::move(options), textures, audio) {
  view_->set_text_source(&text);
}

Engine::~Engine() {
  // Objects go before the scheduler does, because DestroyNow calls on it to stop what runs under
  // an active object.
  UnloadScene();
  while (!kept_roots_.empty()) DestroyNow(*kept_roots_.back());
  graveyard_.clear();
  kept_roots_.clear();
  scheduler_.reset();
  if (current_engine == this) current_engine = nullptr;
}

// Valid only while an engine exists, as the pointer is not checked.
Engine& Engine::current() { return *current_engine; }

// ---- objects ----

std::vector<std::unique_ptr<Object>>& Engine::SiblingsOf(Object& object) {
  // The list that owns the object: its parent's children or, for a root, the kept or the scene
  // list depending on kept_.
  if (object.parent_) return object.parent_->children_;
  return object.kept_ ? kept_roots_ : scene_roots_;
}

Object& Engine::CreateUnstarted(std::string name, Object* parent) {
  auto object = std::make_unique<Object>(*this, std::move(name));
  // SiblingsOf chooses the owning list by parent_, so this has to be set before the object is
  // added.
  object->parent_ = parent;
  if (parent && parent->rect()) object->EnsureRect();
  Object& created = *object;
  SiblingsOf(created).push_back(std::move(object));
  return created;
}

Object& Engine::Create(std::string name, Object* parent) {
  return CreateUnstarted(std::move(name), parent);  // no components yet: nothing to start
}

// Copies in two passes. The first builds the whole tree and records which copy belongs to which
// original; the second points the copied components' references at the copies. Only then do Awake
// and OnEnable run, so they see finished references. A component type without a clone function is
// logged and left out, and the rest is still copied.
Object& Engine::Instantiate(const Object& original, Object* parent) {
  TreeRemap remap;
  std::vector<std::pair<const Component*, Component*>> cloned;
  std::function<Object&(const Object&, Object*)> copy = [&](const Object& from,
                                                            Object* under) -> Object& {
    Object& to = CreateUnstarted(from.name(), under);
    to.tag_ = from.tag_;
    to.active_self_ = from.active_self_;
    to.local_position = from.local_position;
    to.local_rotation = from.local_rotation;
    to.local_scale = from.local_scale;
    if (from.rect()) to.EnsureRect() = *from.rect();
    remap.objects[&from] = &to;
    // OnComponentAdded does nothing while this is above zero, so no clone wakes before its
    // references are remapped.
    ++building_;
    for (const auto& c : from.components()) {
      const ComponentType* type = registry_.Find(*c);
      if (!type || !type->clone) {
        log::Error("a component of '{}' cannot be copied", from.name());
        continue;
      }
      Component& made = to.Attach(type->clone(*c));
      remap.components[c.get()] = &made;
      cloned.emplace_back(c.get(), &made);
    }
    --building_;
    for (const auto& child : from.children()) copy(*child, &to);
    return to;
  };
  Object& top = copy(original, parent);
  // A copy without a parent becomes a root, so it takes the original's world placement: a child at
  // 1 under a plain parent at 5 is copied to 6. Under a given parent the local values stay as
  // copied.
  if (!parent) {
    top.local_position = original.position();
    top.local_rotation = original.rotation();
    top.local_scale = original.lossy_scale();
  }
  // This waits for the whole tree, since a component may refer to an object that is copied after
  // its own.
  for (const auto& pair : cloned)
    data::RemapRecord([to = pair.second](Fields& f) { to->Describe(f); }, remap);
  if (top.active()) RunAwakeAndEnable({&top});
  return top;
}

// Builds one node or a list of them without running any component step; the caller runs
// RunAwakeAndEnable afterwards. building_ is a count, so builds can nest, and it is lowered on an
// exception too: left raised, it would silence the steps of everything made later.
void Engine::BuildFrom(const DataNode& node, Object* parent, std::vector<Object*>& built) {
  ++building_;
  try {
    SceneBuilder builder(*this, built);
    if (node.IsList()) {
      for (std::size_t i = 0; i < node.size(); ++i) builder.Build(node[i], parent);
    } else {
      builder.Build(node, parent);
    }
    builder.Finish();
  } catch (...) {
    --building_;
    throw;
  }
  --building_;
}

Object& Engine::InstantiatePrefab(std::string_view path, Object* parent) {
  YAML::Node node;
  // Builds the same node that "prefab: path" would give in a data file, so prefabs made from code
  // take the scene builder's path.
  node["prefab"] = std::string(path);
  std::vector<Object*> built;
  BuildFrom(WrapNode(node, std::make_shared<const std::string>("(code)")), parent, built);
  // A new child is appended last, so with a parent the copy is the last child.
  Object& top = parent ? *parent->children().back() : *built.front();
  if (top.active()) RunAwakeAndEnable({&top});
  return top;
}

// Only queues the object; EndOfFrame destroys it. The delay counts in scaled game time, so called
// at time 10 with a delay of 2 it is due at 12, and a time scale of zero holds it back. Without a
// delay the object is marked at once but still lives out the frame.
void Engine::Destroy(Object& object, float delay) {
  if (delay <= 0) object.destroying_ = true;
  to_destroy_.push_back({Ref<Object>(&object), time_.time + delay});
}

void Engine::Destroy(Component& component) { components_to_destroy_.emplace_back(&component); }

void Engine::DestroyImmediate(Object& object) { DestroyNow(object); }

// Keeps the whole tree the object belongs to, since only roots sit in the kept list. A second call
// does nothing.
void Engine::KeepOnLoad(Object& object) {
  Object& root = object.root();
  if (root.kept_) return;
  // Detach finds the list through kept_, so it has to run before the flag changes.
  auto owned = Detach(root);
  root.kept_ = true;
  kept_roots_.push_back(std::move(owned));
}

// Takes the object out of its sibling list and hands ownership to the caller. The object must be
// in that list, as the search result is used unchecked.
std::unique_ptr<Object> Engine::Detach(Object& object) {
  auto& list = SiblingsOf(object);
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
  std::unique_ptr<Object> owned = std::move(*it);
  list.erase(it);
  return owned;
}

// Runs OnDisable over the tree, then OnDestroy, then marks everything destroyed and parks the tree
// in graveyard_. A second call on the same object returns at once.
void Engine::DestroyNow(Object& object) {
  if (!object.alive()) return;
  std::vector<Object*> tree;
  CollectTree(object, tree);
  const bool was_active = object.active();
  if (was_active) {
    object.active_self_ = false;  // run the disable steps as if hidden
    RunDisable(object);
  }
  // Nothing in the tree is marked yet, so an OnDestroy step can still reach its other parts.
  // Components that never awoke are skipped.
  for (Object* o : tree)
    for (auto& c : o->components())
      if (c->awoken_ && c->alive()) c->OnDestroy();
  for (Object* o : tree) {
    o->MarkDestroyed();
    for (auto& c : o->components()) c->MarkDestroyed();
  }
  // The memory stays until EndOfFrame, UnloadScene or the destructor clears the list, as a step of
  // this very object may be the caller.
  graveyard_.push_back(Detach(object));
}

// ---- steps ----

void Engine::RunAwakeAndEnable(const std::vector<Object*>& tops) {
  std::vector<Object*> objects;
  for (Object* top : tops) CollectTree(*top, objects);
  // Every Awake in these trees runs before the first OnEnable, so an OnEnable step can count on
  // its neighbours being awake. Both passes check each object again, since an earlier step may
  // have destroyed or hidden it.
  for (Object* o : objects) {
    if (!o->alive() || !o->active()) continue;
    // By index: an Awake step may add components to the object.
    for (std::size_t i = 0; i < o->components().size(); ++i) {  // NOLINT(modernize-loop-convert)
      Component& c = *o->components()[i];
      if (c.awoken_ || !c.alive()) continue;
      // Set before the call, so a step that leads back here does not wake the component twice.
      c.awoken_ = true;
      c.Awake();
    }
  }
  for (Object* o : objects) {
    if (!o->alive() || !o->active()) continue;
    // By index: an OnEnable step may add components to the object.
    for (std::size_t i = 0; i < o->components().size(); ++i) {  // NOLINT(modernize-loop-convert)
      Component& c = *o->components()[i];
      if (!c.awoken_ || !c.enabled_ || c.enabled_step_done_ || !c.alive()) continue;
      c.enabled_step_done_ = true;
      c.OnEnable();
      // Start is queued for RunStarts, not called here. A component hidden and shown again before
      // it starts is queued twice; started_ keeps it to one Start.
      if (!c.started_) to_start_.emplace_back(&c);
    }
  }
}

void Engine::RunDisable(Object& top) {
  std::vector<Object*> objects;
  CollectTree(top, objects);
  for (Object* o : objects)
    // By index: an OnDisable step may add components to the object.
    for (std::size_t i = 0; i < o->components().size(); ++i) {  // NOLINT(modernize-loop-convert)
      Component& c = *o->components()[i];
      // Only a component whose OnEnable ran gets OnDisable, so the two steps stay paired.
      if (!c.enabled_step_done_ || !c.alive()) continue;
      c.enabled_step_done_ = false;
      c.OnDisable();
    }
  scheduler_->StopUnder(top);
}

void Engine::OnActiveChanged(Object& object, bool was_active) {
  // During a build the flags just change; the RunAwakeAndEnable call after it acts on the final
  // state.
  if (building_ > 0) return;
  if (!was_active) {
    RunAwakeAndEnable({&object});
  } else {
    RunDisable(object);
  }
}

void Engine::OnComponentAdded(Component& component) {
  // On an inactive object the component waits until RunAwakeAndEnable reaches it when the object
  // is shown.
  if (building_ > 0 || !component.object().active()) return;
  component.awoken_ = true;
  component.Awake();
  // Awake may have disabled, destroyed or already enabled the component, so its state is read
  // afresh.
  if (component.enabled_ && component.alive() && !component.enabled_step_done_) {
    component.enabled_step_done_ = true;
    component.OnEnable();
    to_start_.emplace_back(&component);
  }
}

void Engine::OnComponentEnabled(Component& component, bool enabled) {
  // A component that has not awoken needs nothing here: RunAwakeAndEnable reads enabled_ when its
  // turn comes.
  if (building_ > 0 || !component.awoken_ || !component.object().active()) return;
  if (enabled && !component.enabled_step_done_) {
    component.enabled_step_done_ = true;
    component.OnEnable();
    if (!component.started_) to_start_.emplace_back(&component);
  } else if (!enabled && component.enabled_step_done_) {
    component.enabled_step_done_ = false;
    component.OnDisable();
  }
}

void Engine::RunStarts() {
  // Start steps may show objects whose components then join the queue, so this goes by index.
  for (std::size_t i = 0; i < to_start_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component* c = to_start_[i].get();
    // One that is disabled or hidden by now is dropped without a Start; since started_ stays
    // false, enabling it again puts it back in the queue.
    if (!c || c->started_ || !c->active_and_enabled()) continue;
    c->started_ = true;
    c->Start();
  }
  to_start_.clear();
}

template <class F>
void Engine::ForEachComponent(const F& step, std::optional<Component::Handler> handler) {
  // The list is complete before the first step runs, so components added by a step wait for the
  // next pass.
  std::vector<Component*> list;
  VisitActive([&](Object& o) {
    for (const auto& c : o.components())
      if (c->enabled_ && c->started_ && (!handler || c->handles(*handler))) list.push_back(c.get());
    return true;
  });
  // Checked again because an earlier step in this pass may have destroyed, disabled or hidden this
  // one.
  for (Component* c : list)
    if (c->alive() && c->active_and_enabled()) step(*c);
}

void Engine::Step(float real_seconds) {
  ++time_.frame;
  // A long stall counts as kMaxFrame at most and a negative time as zero, which also bounds the
  // fixed steps below at a given time scale.
  time_.unscaled_delta = std::clamp(real_seconds, 0.f, Time::kMaxFrame);
  time_.real_time += time_.unscaled_delta;
  // The scale affects delta, time and the fixed steps, while real_time and audio run on the
  // unscaled value.
  time_.delta = time_.unscaled_delta * time_.scale;
  time_.time += time_.delta;
  assets_->audio().Advance(time_.unscaled_delta);

  RunStarts();
  time_.fixed_accumulator += time_.delta;
  // What is left over carries into the next frame. If the fixed step were 0.02, an accumulated
  // 0.05 would run two steps and keep 0.01; a short frame may run none.
  while (time_.fixed_accumulator >= Time::kFixedStep) {
    time_.fixed_accumulator -= Time::kFixedStep;
    ForEachComponent([](Component& c) { c.FixedUpdate(); }, Component::Handler::kFixedUpdate);
    physics_->Step(Time::kFixedStep);
  }
  input_->Dispatch();
  // Fixed steps and input may have made new components. Starting them here lets them take part in
  // this frame's Update, which visits only started ones.
  RunStarts();
  ForEachComponent([](Component& c) { c.Update(); }, Component::Handler::kUpdate);
  scheduler_->FireCalls(time_);
  scheduler_->ResumeRoutines(time_);
  tweens_->Update();
  // Comes after calls, routines and tweens, so LateUpdate sees what they changed this frame.
  ForEachComponent([](Component& c) { c.LateUpdate(); }, Component::Handler::kLateUpdate);
  EndOfFrame();
}

void Engine::EndOfFrame() {
  // Due entries are moved out first, because an OnDestroy step may call Destroy and so change
  // to_destroy_ during the loop.
  std::vector<DelayedDestroy> due;
  std::erase_if(to_destroy_, [&](const DelayedDestroy& d) {
    // The small margin absorbs rounding in the summed time, which could otherwise put destruction
    // off by a frame.
    if (d.due > time_.time + 1e-6f) return false;
    due.push_back(d);
    return true;
  });
  for (auto& d : due)
    if (Object* o = d.object.get()) DestroyNow(*o);
  for (auto& ref : components_to_destroy_) {
    Component* c = ref.get();
    if (!c) continue;
    // The flags tell which steps the component has had, so one that never awoke goes without
    // OnDisable or OnDestroy.
    if (c->enabled_step_done_) c->OnDisable();
    if (c->awoken_) c->OnDestroy();
    auto& list = c->object().components_;
    std::erase_if(list, [c](auto& p) { return p.get() == c; });
  }
  components_to_destroy_.clear();
  graveyard_.clear();

  for (auto& load : async_loads_)
    if (load->allow_activation && !load->done) {
      SwitchScene(load->name);
      load->done = true;
    }
  std::erase_if(async_loads_, [](auto& l) { return l->done; });
  // The name is cleared before the switch, so a LoadScene call made while the new scene wakes is
  // kept for the end of the next frame.
  if (!next_scene_.empty()) SwitchScene(std::exchange(next_scene_, {}));
  prefs_->FlushIfDirty();
}

// ---- scenes ----

bool Engine::LoadScene(std::string_view name) {
  if (build_list_.IndexOf(name) < 0) {
    log::Error("no scene named '{}'; staying in '{}'", name, scene_name_);
    return false;
  }
  // Only noted here; EndOfFrame makes the switch. A later call in the same frame replaces this
  // one.
  next_scene_ = std::string(name);
  return true;
}

bool Engine::LoadScene(int build_index) {
  if (build_index < 0 || build_index >= static_cast<int>(build_list_.scenes.size())) {
    log::Error("no scene at build index {}; staying in '{}'", build_index, scene_name_);
    return false;
  }
  next_scene_ = build_list_.scenes[build_index].name;
  return true;
}

// Nothing loads in the background: the request waits for allow_activation, and EndOfFrame then
// loads the scene in one go. An unknown name gives a load that is already done, so a caller
// waiting on it does not hang.
std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->name = std::string(name);
  if (build_list_.IndexOf(name) < 0) {
    log::Error("no scene named '{}'; staying in '{}'", name, scene_name_);
    load->done = true;
    return load;
  }
  async_loads_.push_back(load);
  return load;
}

void Engine::SwitchScene(const std::string& name) {
  const int index = build_list_.IndexOf(name);
  if (index < 0) return;
  LoadSceneFile(assets_->File(build_list_.scenes[index].file), name);
}

// Loads at once instead of at the end of the frame, and throws on an unknown name where LoadScene
// logs and returns false.
void Engine::LoadSceneNow(std::string_view name) {
  const int index = build_list_.IndexOf(name);
  if (index < 0)
    throw DataError(options_.build_list, 0, "no scene named '" + std::string(name) + "'");
  LoadSceneFile(assets_->File(build_list_.scenes[index].file), std::string(name));
}

// Destroys from the back until no scene root is left, including any that an OnDestroy step adds.
// Kept roots are not touched.
void Engine::UnloadScene() {
  while (!scene_roots_.empty()) DestroyNow(*scene_roots_.back());
  graveyard_.clear();
}

void Engine::LoadSceneFile(const std::string& file, std::string name) {
  std::string shown = file;
  // Messages show the path below the assets root: with root "assets", "assets/scenes/a.yaml"
  // becomes "scenes/a.yaml". The 1 skips the slash.
  if (file.starts_with(assets_->root())) shown = file.substr(assets_->root().size() + 1);
  const DataNode root = ParseDataFile(file, shown);
  if (!root.IsMap()) root.Fail("a scene file is a map with 'objects'");
  for (const std::string& key : root.Keys())
    if (key != "objects" && key != "orientation")
      root.Get(key)->Fail("unknown scene key '" + key + "'");
  std::string orientation = "landscape";
  if (auto o = root.Get("orientation")) {
    orientation = data::ReadString(*o);
    if (orientation != "landscape" && orientation != "portrait")
      o->Fail("expected landscape or portrait");
  }
  auto objects = root.Get("objects");
  if (!objects || !objects->IsList()) root.Fail("expected 'objects', a list of objects");

  // The checks above come first, so a file they reject leaves the old scene running. An error
  // inside an object shows up only in BuildFrom, when the old scene is already gone.
  UnloadScene();
  scene_name_ = std::move(name);
  ++scene_loads_;
  orientation_ = orientation;
  std::vector<Object*> built;
  BuildFrom(*objects, nullptr, built);
  // All roots go in together, so every active object of the scene is awake before the first
  // OnEnable.
  RunAwakeAndEnable(built);
  // Comes after the build, so assets that both scenes use are taken up again before unused ones
  // are released.
  assets_->ReleaseUnused();
}

std::vector<Object*> Engine::roots() const {
  std::vector<Object*> out;
  for (const auto& r : scene_roots_) out.push_back(r.get());
  for (const auto& r : kept_roots_) out.push_back(r.get());
  return out;
}

// A name with a slash is a path from a root: "Menu/Panel/Ok" tries each active root called Menu
// and asks it for "Panel/Ok". Scene roots are tried before kept ones. A plain name gives the first
// match among active objects. Hidden objects are not found either way.
Object* Engine::Find(std::string_view name) const {
  Object* found = nullptr;
  const auto slash = name.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view first = name.substr(0, slash);
    for (Object* root : roots())
      if (root->name() == first && root->active())
        if (Object* o = root->FindChild(name.substr(slash + 1)); o && o->active()) return o;
    return nullptr;
  }
  VisitActive([&](Object& o) {
    if (o.name() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

Object* Engine::FindWithTag(std::string_view tag) const {
  Object* found = nullptr;
  VisitActive([&](Object& o) {
    if (o.tag() == tag) found = &o;
    // Returning false ends the visit at the first match.
    return found == nullptr;
  });
  return found;
}

std::vector<Object*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  VisitActive([&](Object& o) {
    if (o.tag() == tag) found.push_back(&o);
    return true;
  });
  return found;
}

// ---- application ----

void Engine::SetPaused(bool paused) {
  // Components hear only of real changes, not of a repeated state.
  if (paused_ == paused) return;
  paused_ = paused;
  ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
  // Saved after the components' pause step, so preferences they write there are included.
  if (paused) prefs_->Flush();
}

// Records the request and tells the components once; the engine itself goes on until its owner
// acts on the flag.
void Engine::Quit() {
  if (quit_requested_) return;
  quit_requested_ = true;
  ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
  prefs_->Flush();
}

}  // namespace sw
