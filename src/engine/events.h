#pragma once
// Event lists set in scene data: buttons, pointer bindings and tween callbacks call methods by
// name on components of other objects.
//
//   onClick:
//     - {target: Menu, call: ManagerScript.Play}
//     - {target: Menu, call: SoundController.PlayButtonTap, arg: 2}

#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/ref.h"

namespace sw {

struct EventCall {
  Ref<Object> target;
  std::string component;  // the type's registered name
  std::string method;
  Arg arg;
};

class EventList {
 public:
  /// Calls every listener in order; a listener whose object is gone is skipped.
  void Invoke() const;
  bool empty() const { return calls.empty(); }
  std::vector<EventCall> calls;
};

namespace data {
void ReadEventList(const DataNode& node, EventList& list, LoadContext& context);
}  // namespace data

template <>
struct FieldCodec<EventList> {
  static void Read(const DataNode& node, EventList& value, LoadContext& c) {
    data::ReadEventList(node, value, c);
  }
  static void Remap(EventList& value, const RefRemap& remap) {
    for (EventCall& call : value.calls) FieldCodec<Ref<Object>>::Remap(call.target, remap);
  }
};

}  // namespace sw
