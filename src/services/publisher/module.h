#pragma once
// The publisher layer's modules: a manager per service family, with a hub of callbacks through
// which the game's entry points and the concrete service modules talk, and a fixed lifecycle of
// initialisation with a watchdog.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "services/publisher/singletons.h"

namespace sw {

/// An event: handlers in the order they were added.
template <class... A>
class Event {
 public:
  void operator+=(std::function<void(A...)> handler) { handlers_.push_back(std::move(handler)); }
  bool has_handlers() const { return !handlers_.empty(); }
  void Raise(A... args) const {
    const auto copy = handlers_;  // a handler may subscribe more
    for (const auto& h : copy) h(args...);
  }
  void Clear() { handlers_.clear(); }

 private:
  std::vector<std::function<void(A...)>> handlers_;
};

/// Base of every hub.
struct OBModuleCallbacks {
  Event<> Initialization;
  Event<bool> OnInitialized;
};

class IOBModule {
 public:
  virtual ~IOBModule() = default;
  virtual std::string ModuleName() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool MustBeInitialized() const = 0;
  virtual void Initialize() = 0;
};

class IOBModuleParent {
 public:
  virtual ~IOBModuleParent() = default;
  virtual void ChildModuleInitialized(IOBModule& module) = 0;
};

/// Tells analytics that a module has begun to initialise ("InitialisationStart:" + its name).
void ReportInitialisationStart(const std::string& module_name);

/// Each module has a remote switch under its name. Modules start before remote values arrive,
/// so the switches of the values applied last are kept for the next launch.
struct ModuleSwitches {
  static constexpr const char* kFileName = "module_switches.json";
  /// Off only when the kept values say false under the module's name.
  static bool Allowed(const std::string& module_name);
  /// Keeps the switches (true or false values) among applied remote values.
  static void Keep(const std::map<std::string, bool>& switches);
};

/// A module of type T with hub N.
template <class T, class N>
class OBModuleTemplate : public OBSingleton<T>, public IOBModule {
 public:
  N& Callbacks() { return _callbacks; }
  bool IsInitialized() const override { return _isInitialized; }
  bool MustBeInitialized() const override { return ModuleSwitches::Allowed(ModuleName()); }
  void InitWithoutTimer() { _useCheckInit = false; }
  void SetMaxInitTime(float seconds) { _maxInitTime = seconds; }
  void set_parent(IOBModuleParent* parent) { parent_ = parent; }

  void Awake() override {
    // The module already serving stays, wherever a search by type happens to list it.
    T* kept = OBSingleton<T>::Existing();
    if (!kept) {
      auto found = Engine::current().template FindObjectsOfType<T>();
      if (found.size() >= 2) kept = found.front();
    }
    if (kept && kept != static_cast<T*>(this)) {
      Log("Module has already been instantiated.", log::Level::kWarning);
      this->engine().Destroy(this->object());
      return;
    }
    this->engine().KeepOnLoad(this->object());
    InitializeCallbacks();
    OnAwake();
  }

  void Initialize() override {
    if (!MustBeInitialized()) {
      Log("Module disabled by Config !");
      Clear();
      // A parent waits for each child's report, a switched-off one's too.
      if (parent_) parent_->ChildModuleInitialized(*this);
      return;
    }
    if (_isInitialized) {
      Log("Module already initialized !");
      return;
    }
    Log("Initialization started...");
    _timer = this->engine().time().time;
    if (_useCheckInit) this->Run(Watchdog());
    InitializeModule();
    _callbacks.Initialization.Raise();
    ReportInitialisationStart(ModuleName());
  }

  void InitializationComplete(bool success) {
    if (_isInitialized) {
      Log("End of initialization has already been triggered !", log::Level::kWarning);
      return;
    }
    _totalInitTime = this->engine().time().time - _timer;
    Log(fmt::format("...initialization {} after {} secs !", success ? "succeeded" : "failed",
                    _totalInitTime));
    _isInitialized = true;
    _callbacks.OnInitialized.Raise(success);
    if (parent_) parent_->ChildModuleInitialized(*this);
  }

 protected:
  virtual void InitializeCallbacks() {}
  virtual void OnAwake() {}
  virtual void InitializeModule() = 0;
  /// Whether the module is ready, as the watchdog reports it when time runs out.
  virtual bool Ready() const { return false; }
  virtual void Clear() {}

  void Log(const std::string& text, log::Level level = log::Level::kInfo) const {
    log::Write(level, "[OB " + ModuleName() + "] " + text);
  }

  bool _isInitialized = false;
  float _timer = 0;
  float _totalInitTime = 0;
  N _callbacks;
  bool _useCheckInit = true;
  float _maxInitTime = 5.0f;

 private:
  Routine Watchdog() {
    while (!_isInitialized) {
      if (this->engine().time().time - _timer > _maxInitTime) {
        InitializationComplete(Ready());
        co_return;
      }
      co_await Seconds(0.2f);
    }
  }
  IOBModuleParent* parent_ = nullptr;
};

/// A module that groups child modules and is initialised once all of them have reported.
template <class T, class N>
class OBModuleParent : public OBModuleTemplate<T, N>, public IOBModuleParent {
 public:
  /// Adds a child that this module initialises and waits for.
  template <class C>
  void AddModule(C& child) {
    _childModules.push_back(&child);
    child.set_parent(this);
  }
  void ChildModuleInitialized(IOBModule& child) override {
    _childrenToInitialize -= 1;
    if (!child.IsInitialized() && child.MustBeInitialized()) _initializationSucceeded = false;
    if (_childrenToInitialize > 0) return;
    for (IOBModule* m : _childModules)
      if (!m->IsInitialized()) this->Log(m->ModuleName() + " module initialization failed !");
    this->InitializationComplete(_initializationSucceeded);
  }

 protected:
  /// Initialises the children; with none the parent is initialised at once.
  void InitializeModule() override {
    _childrenToInitialize = static_cast<float>(_childModules.size());
    if (_childModules.empty()) this->InitializationComplete(true);
    const auto children = _childModules;
    for (IOBModule* child : children) child->Initialize();
  }

  float _childrenToInitialize = 0;
  bool _initializationSucceeded = true;
  std::vector<IOBModule*> _childModules;
};

}  // namespace sw
