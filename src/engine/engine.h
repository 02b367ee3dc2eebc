#pragma once
// The engine: one scene at a time, its objects and their steps, game and real time, delayed
// calls and routines, and the modules (input, contacts, tweens, drawing, preferences).
//
// A frame (Step): input is dispatched; fixed steps and contacts catch up at 50 Hz; start steps,
// then Update; delayed calls and routines that are due; tweens; LateUpdate; then, at the end of
// the frame, destruction and a scene change that was asked for.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/time.h"

namespace sw {

class Input;
class Physics;
class Prefs;
class Tweens;
class View;
class Audio;
class Scheduler;

/// The scenes of the game by name and build index.
struct BuildList {
  struct Entry {
    std::string name;
    std::string file;  // under the assets folder
  };
  std::vector<Entry> scenes;
  int IndexOf(std::string_view name) const;
  /// Reads a list file: a YAML list of one-entry maps, name: file.
  static BuildList Read(const std::string& file);
};

/// A scene loading in the background; it becomes the scene once activation is allowed.
struct SceneLoad {
  std::string name;
  bool allow_activation = true;
  bool done = false;
  /// 0.9 while activation is held back, 1 once the scene is active.
  float progress() const { return done ? 1.f : 0.9f; }
};

struct EngineOptions {
  std::string assets_root;
  std::string build_list = "scenes/build.yaml";
  /// The preference file; empty keeps preferences in memory only.
  std::string prefs_file;
  std::uint64_t seed = 1;
  /// The window's size in pixels until the platform reports it.
  float width = 1280, height = 720;
};

class Engine {
 public:
  Engine(EngineOptions options, TextureSource& textures, AudioBackend& audio);
  /// Also renders the texts that the view draws through `text`, which must outlive the engine.
  Engine(EngineOptions options, TextureSource& textures, AudioBackend& audio, TextSource& text);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine (there is one at a time).
  static Engine& current();

  Registry& registry() { return registry_; }
  Assets& assets() { return *assets_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return *input_; }
  Physics& physics() { return *physics_; }
  Tweens& tweens() { return *tweens_; }
  Prefs& prefs() { return *prefs_; }
  View& view() { return *view_; }
  Scheduler& scheduler() { return *scheduler_; }
  const EngineOptions& options() const { return options_; }

  // ---- scenes ----
  const BuildList& build_list() const { return build_list_; }
  void set_build_list(BuildList list) { build_list_ = std::move(list); }
  /// Asks for a scene change at the end of this frame. An unknown name logs an error, returns
  /// false and leaves the current scene as it is.
  bool LoadScene(std::string_view name);
  bool LoadScene(int build_index);
  /// Loads in the background; with allow_activation false the scene waits until it is set.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
  /// Replaces the scene at once (start-up and tests). Throws DataError for a faulty file.
  void LoadSceneNow(std::string_view name);
  /// Builds a scene from a file that is not on the build list (fixtures).
  void LoadSceneFile(const std::string& file, std::string name);
  const std::string& scene_name() const { return scene_name_; }
  /// How many scenes have been loaded so far: it changes with each load, also of the same scene.
  int scene_loads() const { return scene_loads_; }
  int scene_index() const { return build_list_.IndexOf(scene_name_); }
  /// The root objects: the scene's, then those that survive scene loads.
  std::vector<Object*> roots() const;

  // ---- frames ----
  void Step(float real_seconds);
  /// The application was sent to the background (true) or came back (false).
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  /// Runs the quit steps and writes the preferences.
  void Quit();
  bool quit_requested() const { return quit_requested_; }

  // ---- objects ----
  Object& Create(std::string name, Object* parent = nullptr);
  /// A copy of an object tree; references inside the tree point into the copy.
  Object& Instantiate(const Object& original, Object* parent = nullptr);
  /// A new object tree from prefabs/<path>.yaml.
  Object& InstantiatePrefab(std::string_view path, Object* parent = nullptr);
  /// Destroys at the end of the frame, or after a delay in game seconds.
  void Destroy(Object& object, float delay = 0);
  void Destroy(Component& component);
  void DestroyImmediate(Object& object);
  /// Marks a root object to survive scene loads.
  void KeepOnLoad(Object& object);

  // ---- search: active objects only ----
  /// By name, or by a path "Root/Child" from a root.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    VisitActive([&](Object& o) {
      if (!found) found = o.Get<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    VisitActive([&](Object& o) {
      for (T* t : o.GetAll<T>()) found.push_back(t);
      return true;
    });
    return found;
  }
  /// Visits active objects in tree order until `visit` (bool(Object&)) returns false.
  template <class F>
  void VisitActive(F&& visit) const {
    for (const auto& root : scene_roots_)
      if (!VisitTree(*root, visit)) return;
    for (const auto& root : kept_roots_)
      if (!VisitTree(*root, visit)) return;
  }

  // ---- used by objects, components and the loader ----
  /// A new object whose steps wait until the loader has finished its tree.
  Object& CreateUnstarted(std::string name, Object* parent);
  void OnActiveChanged(Object& object, bool was_active);
  void OnComponentAdded(Component& component);
  void OnComponentEnabled(Component& component, bool enabled);
  std::vector<std::unique_ptr<Object>>& SiblingsOf(Object& object);

 private:
  struct Pending;
  void RunAwakeAndEnable(const std::vector<Object*>& tops);
  void RunDisable(Object& top);
  void BuildFrom(const DataNode& node, Object* parent, std::vector<Object*>& built);
  void RunStarts();
  template <class F>
  static bool VisitTree(Object& object, F& visit) {
    if (!object.active_self() || !object.alive()) return true;
    if (!visit(object)) return false;
    for (const auto& child : object.children())
      if (!VisitTree(*child, visit)) return false;
    return true;
  }
  /// Runs `step` on each enabled, started component, in tree order; with a handler, only on
  /// those that may have their own.
  template <class F>
  void ForEachComponent(const F& step, std::optional<Component::Handler> handler = {});
  void EndOfFrame();
  void SwitchScene(const std::string& name);
  void UnloadScene();
  void DestroyNow(Object& object);
  std::unique_ptr<Object> Detach(Object& object);

  EngineOptions options_;
  Registry registry_;
  std::unique_ptr<Assets> assets_;
  Time time_;
  BuildList build_list_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<View> view_;

  std::string scene_name_;
  int scene_loads_ = 0;
  std::vector<std::unique_ptr<Object>> scene_roots_;
  std::vector<std::unique_ptr<Object>> kept_roots_;
  std::vector<std::unique_ptr<Object>> graveyard_;  // destroyed at once, freed at frame end
  struct DelayedDestroy {
    Ref<Object> object;
    float due;
  };
  std::vector<DelayedDestroy> to_destroy_;
  std::vector<Ref<Component>> components_to_destroy_;
  std::vector<Ref<Component>> to_start_;
  std::string next_scene_;
  std::vector<std::shared_ptr<SceneLoad>> async_loads_;
  bool paused_ = false;
  bool quit_requested_ = false;
  int building_ = 0;
  std::string orientation_ = "landscape";

 public:
  /// "landscape" or "portrait", from the scene file.
  const std::string& orientation() const { return orientation_; }
};

}  // namespace sw
