#pragma once
// Keyed curves set in data: a list of [time, value] pairs, read between keys by straight lines.
//
//   size_over_lifetime: [[0, 0.2], [0.3, 1], [1, 0]]

#include <algorithm>
#include <vector>

#include "engine/fields.h"
#include "engine/math.h"

namespace sw {

template <class T>
struct Keyed {
  float time = 0;
  T value{};
};

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// Where `time` falls among sorted keys: the key before it and the fraction towards the next
/// (0 before the first key and past the last).
struct KeySpan {
  std::size_t index = 0;
  float fraction = 0;
};

template <class T>
KeySpan FindSpan(const std::vector<Keyed<T>>& keys, float time) {
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const Keyed<T>& key) { return t < key.time; });
  if (after == keys.begin()) return {0, 0};
  const std::size_t index = static_cast<std::size_t>(after - keys.begin()) - 1;
  if (after == keys.end()) return {index, 0};
  const float span = after->time - keys[index].time;
  return {index, span > 0 ? (time - keys[index].time) / span : 1.f};
}

/// The curve's value at `time`; `fallback` when it has no keys.
template <class T>
T Sample(const std::vector<Keyed<T>>& keys, float time, T fallback) {
  if (keys.empty()) return fallback;
  const KeySpan span = FindSpan(keys, time);
  if (span.fraction <= 0) return keys[span.index].value;
  return Lerp(keys[span.index].value, keys[span.index + 1].value, span.fraction);
}

template <class T>
struct FieldCodec<Keyed<T>> {
  static void Read(const DataNode& node, Keyed<T>& key, LoadContext& context) {
    if (!node.IsList() || node.size() != 2) node.Fail("expected a key [time, value]");
    key.time = data::ReadFloat(node[0]);
    FieldCodec<T>::Read(node[1], key.value, context);
  }
  static void Remap(Keyed<T>&, const RefRemap&) {}
};

/// Curves are read whole, so their keys can be checked for order.
template <class T>
struct FieldCodec<std::vector<Keyed<T>>> {
  static void Read(const DataNode& node, std::vector<Keyed<T>>& keys, LoadContext& context) {
    if (!node.IsList()) node.Fail("expected a list of keys [time, value]");
    keys.assign(node.size(), {});
    for (std::size_t i = 0; i < node.size(); ++i) {
      FieldCodec<Keyed<T>>::Read(node[i], keys[i], context);
      if (i > 0 && keys[i].time < keys[i - 1].time) node[i].Fail("keys must come in time order");
    }
  }
  static void Remap(std::vector<Keyed<T>>&, const RefRemap&) {}
};

}  // namespace sw
