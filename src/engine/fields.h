#pragma once
// How a component tells the engine about itself: the fields that scene data sets and the methods
// that scene data (buttons, event bindings, messages) may call by name.
//
//   void Describe(Fields& fields) override {
//     fields.Required("returnPosition", return_position_);
//     fields.Optional("hints", hints_);
//     fields.Method("ToolBack", &MoveTool::ToolBack);
//   }

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace sw {

class Component;
class Object;
class LoadContext;

/// A fault in a data file: the loader reports it as "file:line: message".
struct DataError : std::runtime_error {
  DataError(std::string file, int line, const std::string& message);
  std::string file;
  int line;
};

/// One node of a data file (a map, a list or a scalar), with where it came from.
class DataNode {
 public:
  DataNode();
  ~DataNode();
  DataNode(const DataNode&);
  DataNode& operator=(const DataNode&);

  bool IsMap() const;
  bool IsList() const;
  bool IsScalar() const;
  bool IsNull() const;
  std::size_t size() const;
  DataNode operator[](std::size_t index) const;
  std::optional<DataNode> Get(std::string_view key) const;
  std::vector<std::string> Keys() const;
  const std::string& scalar() const;
  const std::string& file() const;
  int line() const;
  /// Throws a DataError located at this node.
  [[noreturn]] void Fail(const std::string& message) const;

  struct Impl;
  explicit DataNode(std::shared_ptr<Impl> impl);
  const Impl& impl() const { return *impl_; }

 private:
  std::shared_ptr<Impl> impl_;
};

/// Parses a YAML data file; throws DataError for a missing file or a syntax fault. `shown_name`
/// is how faults name the file.
DataNode ParseDataFile(const std::string& path, const std::string& shown_name);

/// An argument passed to a method called by name.
using Arg = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

/// A method that data may call by name, with its one optional argument.
struct MethodBinding {
  enum class ArgKind { kNone, kBool, kInt, kFloat, kString, kObject };
  std::string name;
  ArgKind arg = ArgKind::kNone;
  std::function<void(Component&, const Arg&)> call;
};

/// Maps each referenced object of an original to its copy, for copies of object trees.
class RefRemap {
 public:
  virtual ~RefRemap() = default;
  virtual Object* Map(Object* original) const = 0;
  virtual Component* Map(Component* original) const = 0;
};

/// How one field type is read from data and how its references follow a copy.
struct FieldOps {
  void (*read)(const DataNode&, void* value, LoadContext& context);
  void (*remap)(void* value, const RefRemap& remap);
};

template <class T, class Enable = void>
struct FieldCodec;

/// The first component of type T on an object (defined with Object).
template <class T>
T* FindComponentOn(Object* object);

/// Names of an enum's values in data files: specialise with a `static constexpr` array of pairs.
template <class E>
struct EnumNames;

class Fields {
 public:
  virtual ~Fields() = default;

  template <class T>
  void Required(std::string_view name, T& value) {
    Visit(name, &value, &OpsOf<T>(), true);
  }
  template <class T>
  void Optional(std::string_view name, T& value) {
    Visit(name, &value, &OpsOf<T>(), false);
  }
  template <class C, class R, class... A>
  void Method(std::string_view name, R (C::*method)(A...));
  /// A method without argument given by a closure (for families of operations kept in tables).
  template <class C>
  void Action(std::string_view name, std::function<void(C&)> action) {
    VisitMethod(
        {std::string(name), MethodBinding::ArgKind::kNone,
         [action = std::move(action)](Component& c, const Arg&) { action(static_cast<C&>(c)); }});
  }

  template <class T>
  static const FieldOps& OpsOf() {
    static const FieldOps kOps{
        [](const DataNode& n, void* v, LoadContext& c) {
          FieldCodec<T>::Read(n, *static_cast<T*>(v), c);
        },
        [](void* v, const RefRemap& r) { FieldCodec<T>::Remap(*static_cast<T*>(v), r); }};
    return kOps;
  }

 protected:
  virtual void Visit(std::string_view name, void* value, const FieldOps* ops, bool required) = 0;
  // By value: a sink, which the registry moves into its list.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  virtual void VisitMethod(MethodBinding /*binding*/) {}
};

// ---- primitive readers (defined in fields.cpp) ----
namespace data {
bool ReadBool(const DataNode& node);
int ReadInt(const DataNode& node);
float ReadFloat(const DataNode& node);
std::string ReadString(const DataNode& node);
Vec2 ReadVec2(const DataNode& node);
Vec3 ReadVec3(const DataNode& node);
Color ReadColor(const DataNode& node);
/// Reads an enum value given by name (or by number) from a table of names.
int ReadEnum(const DataNode& node, const std::pair<std::string_view, int>* names,
             std::size_t count);
/// Reads a record (any type with Describe) from a map node, rejecting unknown and missing keys.
void ReadRecord(const DataNode& node, const std::function<void(Fields&)>& describe,
                LoadContext& context);
void RemapRecord(const std::function<void(Fields&)>& describe, const RefRemap& remap);
/// Asks the context to resolve a path to an object once all objects of the file exist.
void DeferRef(const DataNode& node, LoadContext& context,
              std::function<void(Object*, const DataNode&)> assign);
}  // namespace data

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                                      std::is_same_v<T, float> || std::is_same_v<T, std::string> ||
                                      std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                                      std::is_same_v<T, Color>>> {
  static void Read(const DataNode& node, T& value, LoadContext&) {
    if constexpr (std::is_same_v<T, bool>) value = data::ReadBool(node);
    if constexpr (std::is_same_v<T, int>) value = data::ReadInt(node);
    if constexpr (std::is_same_v<T, float>) value = data::ReadFloat(node);
    if constexpr (std::is_same_v<T, std::string>) value = data::ReadString(node);
    if constexpr (std::is_same_v<T, Vec2>) value = data::ReadVec2(node);
    if constexpr (std::is_same_v<T, Vec3>) value = data::ReadVec3(node);
    if constexpr (std::is_same_v<T, Color>) value = data::ReadColor(node);
  }
  static void Remap(T&, const RefRemap&) {}
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const DataNode& node, E& value, LoadContext&) {
    const auto& names = EnumNames<E>::kNames;
    std::array<std::pair<std::string_view, int>, std::size(EnumNames<E>::kNames)> table;
    for (std::size_t i = 0; i < table.size(); ++i)
      table[i] = {names[i].first, static_cast<int>(names[i].second)};
    value = static_cast<E>(data::ReadEnum(node, table.data(), table.size()));
  }
  static void Remap(E&, const RefRemap&) {}
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const DataNode& node, std::vector<T>& value, LoadContext& context) {
    if (!node.IsList()) node.Fail("expected a list");
    value.clear();
    value.resize(node.size());
    for (std::size_t i = 0; i < node.size(); ++i) FieldCodec<T>::Read(node[i], value[i], context);
  }
  static void Remap(std::vector<T>& value, const RefRemap& remap) {
    for (T& item : value) FieldCodec<T>::Remap(item, remap);
  }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
  static void Read(const DataNode& node, std::array<T, N>& value, LoadContext& context) {
    if (!node.IsList() || node.size() != N)
      node.Fail("expected a list of " + std::to_string(N) + " entries");
    for (std::size_t i = 0; i < N; ++i) FieldCodec<T>::Read(node[i], value[i], context);
  }
  static void Remap(std::array<T, N>& value, const RefRemap& remap) {
    for (T& item : value) FieldCodec<T>::Remap(item, remap);
  }
};

/// References: a path of object names in the same file, or null for none.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const DataNode& node, Ref<T>& value, LoadContext& context) {
    value.Reset();
    if (node.IsNull()) return;
    data::DeferRef(node, context, [&value](Object* object, const DataNode& at) {
      if constexpr (std::is_same_v<T, Object>) {
        value.Reset(object);
      } else {
        T* found = FindComponentOn<T>(object);
        if (!found) at.Fail("the object '" + at.scalar() + "' has no such component");
        value.Reset(found);
      }
    });
  }
  static void Remap(Ref<T>& value, const RefRemap& remap) {
    if (!value) return;
    if constexpr (std::is_same_v<T, Object>) {
      value.Reset(remap.Map(value.get()));
    } else {
      value.Reset(dynamic_cast<T*>(remap.Map(static_cast<Component*>(value.get()))));
    }
  }
};

/// Records: any struct with a `void Describe(Fields&)` member.
template <class T>
struct FieldCodec<T, std::void_t<decltype(std::declval<T&>().Describe(std::declval<Fields&>()))>> {
  static void Read(const DataNode& node, T& value, LoadContext& context) {
    data::ReadRecord(
        node, [&value](Fields& f) { value.Describe(f); }, context);
  }
  static void Remap(T& value, const RefRemap& remap) {
    data::RemapRecord([&value](Fields& f) { value.Describe(f); }, remap);
  }
};

// ---- methods ----
namespace detail {
template <class A>
constexpr MethodBinding::ArgKind KindOf() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, bool>)
    return MethodBinding::ArgKind::kBool;
  else if constexpr (std::is_same_v<D, int>)
    return MethodBinding::ArgKind::kInt;
  else if constexpr (std::is_same_v<D, float>)
    return MethodBinding::ArgKind::kFloat;
  else if constexpr (std::is_same_v<D, std::string>)
    return MethodBinding::ArgKind::kString;
  else {
    static_assert(std::is_same_v<D, Ref<Object>>,
                  "methods called by name take bool, int, float, "
                  "std::string or Ref<Object>");
    return MethodBinding::ArgKind::kObject;
  }
}
/// Runs a routine-returning method as a routine of its component (defined in component.cpp).
void RunRoutine(Component& component, Routine routine);
}  // namespace detail

template <class C, class R, class... A>
void Fields::Method(std::string_view name, R (C::*method)(A...)) {
  static_assert(sizeof...(A) <= 1, "methods called by name take at most one argument");
  MethodBinding binding;
  binding.name = std::string(name);
  if constexpr (sizeof...(A) == 1) binding.arg = detail::KindOf<A...>();
  binding.call = [method](Component& component, const Arg& arg) {
    C& self = static_cast<C&>(component);
    auto invoke = [&]() -> R {
      if constexpr (sizeof...(A) == 0) {
        return (self.*method)();
      } else {
        using D = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
        const D* value = std::get_if<D>(&arg);
        return (self.*method)(value ? *value : D{});
      }
    };
    if constexpr (std::is_same_v<R, Routine>) {
      detail::RunRoutine(component, invoke());
    } else {
      invoke();
    }
  };
  VisitMethod(std::move(binding));
}

}  // namespace sw
