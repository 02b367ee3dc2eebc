/*
 * Turns a list of {target, call, arg} entries into calls on components, and makes those calls when
 * asked. ReadEventList checks type, method and argument against the registry while data loads, but
 * leaves targets and object arguments to callbacks that run once the file's objects exist. Invoke
 * looks up component and method again by name, so a component that has gone since loading is
 * passed over without an error.
 */
#include "engine/events.h"

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/registry.h"
#include "engine/scene_loader.h"

namespace sw {
namespace {

Arg ReadArg(const DataNode& node, MethodBinding::ArgKind kind, LoadContext& context, Arg& out) {
  using Kind = MethodBinding::ArgKind;
  switch (kind) {
    case Kind::kNone:
      node.Fail("this method takes no argument");
    case Kind::kBool:
      out = data::ReadBool(node);
      break;
    case Kind::kInt:
      out = data::ReadInt(node);
      break;
    case Kind::kFloat:
      out = data::ReadFloat(node);
      break;
    case Kind::kString:
      out = data::ReadString(node);
      break;
    case Kind::kObject:
      // The object is written to `out` later, so `out` must still be at the same address when the
      // callback runs.
      data::DeferRef(node, context, [&out](Object* o, const DataNode&) { out = Ref<Object>(o); });
      break;
  }
  return out;
}

}  // namespace

void EventList::Invoke() const {
  const std::vector<EventCall> snapshot = calls;  // a listener may change the list
  for (const EventCall& call : snapshot) {
    Object* target = call.target.get();
    if (!target) continue;
    for (const auto& c : target->components()) {
      if (!c->alive()) continue;
      const ComponentType* type = target->engine().registry().Find(*c);
      // Only the first living component with this registered name gets the call, as the loop ends
      // there even if it has several.
      if (!type || type->name != call.component) continue;
      if (const MethodBinding* m = FindMethod(*c, call.method)) m->call(*c, call.arg);
      break;
    }
  }
}

namespace data {

void ReadEventList(const DataNode& node, EventList& list, LoadContext& context) {
  if (!node.IsList()) node.Fail("expected a list of calls: {target, call, arg}");
  // Sized once before the loop, because the deferred callbacks keep references to these elements;
  // growing the list while reading would leave them dangling.
  list.calls.assign(node.size(), {});
  for (std::size_t i = 0; i < node.size(); ++i) {
    const DataNode entry = node[i];
    for (const std::string& key : entry.Keys())
      if (key != "target" && key != "call" && key != "arg") entry.Fail("unknown key '" + key + "'");
    auto target = entry.Get("target");
    auto call = entry.Get("call");
    if (!target || !call) entry.Fail("a call needs a target and a call: Type.Method");
    const std::string text = ReadString(*call);
    // Splits at the first dot: "ManagerScript.Play" has it at 13, giving the component
    // "ManagerScript" and the method "Play".
    const auto dot = text.find('.');
    if (dot == std::string::npos) call->Fail("expected Type.Method");
    EventCall& out = list.calls[i];
    out.component = text.substr(0, dot);
    out.method = text.substr(dot + 1);
    const ComponentType* type = context.engine().registry().Find(out.component);
    if (!type) call->Fail("unknown component '" + out.component + "'");
    const MethodBinding* binding = nullptr;
    for (const MethodBinding& m : type->methods)
      if (m.name == out.method) binding = &m;
    if (!binding) call->Fail("'" + out.component + "' has no method '" + out.method + "'");
    if (auto arg = entry.Get("arg")) {
      // An object argument may be left out: `arg` then stays empty and the method receives an
      // empty reference. Other kinds must be given.
      ReadArg(*arg, binding->arg, context, out.arg);
    } else if (binding->arg != MethodBinding::ArgKind::kNone &&
               binding->arg != MethodBinding::ArgKind::kObject) {
      entry.Fail("the method '" + out.method + "' takes an argument");
    }
    const std::string component = out.component;
    DeferRef(*target, context, [&out, component](Object* object, const DataNode& at) {
      bool found = false;
      for (const auto& c : object->components())
        if (const ComponentType* t = object->engine().registry().Find(*c);
            t && t->name == component)
          found = true;
      if (!found) at.Fail("the object '" + at.scalar() + "' has no " + component);
      out.target = Ref<Object>(object);
    });
  }
}

}  // namespace data
}  // namespace sw
