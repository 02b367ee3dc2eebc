#pragma once
// Weak handles: a Ref reads as empty once the thing it names has been destroyed by the engine.

#include <memory>
#include <type_traits>

namespace sw {

/// Base of everything the engine can destroy: objects and components.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) : token_(std::make_shared<bool>(true)) {}
  // A copy keeps its own token: handles to it must not follow another object.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  Lifetime& operator=(const Lifetime&) { return *this; }
  virtual ~Lifetime() { *token_ = false; }

  bool alive() const { return *token_; }
  const std::shared_ptr<bool>& token() const { return token_; }

 protected:
  void MarkDestroyed() { *token_ = false; }

 private:
  std::shared_ptr<bool> token_ = std::make_shared<bool>(true);
};

/// A weak handle to an object or component. Never dangles: once its target is destroyed,
/// `get()` returns nullptr and the handle converts to false.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}             // NOLINT(google-explicit-constructor)
  Ref(T* target) { Reset(target); }  // NOLINT(google-explicit-constructor)
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {  // NOLINT(google-explicit-constructor)
    Reset(other.get());
  }

  T* get() const { return (ptr_ && *token_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    token_ = target ? static_cast<const Lifetime*>(target)->token() : nullptr;
  }

 private:
  T* ptr_ = nullptr;
  // Shares the flag, not the target: the flag outlives the target so that reading it is cheap.
  std::shared_ptr<bool> token_;
};

}  // namespace sw
