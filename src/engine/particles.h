#pragma once
// Particle systems: sparkles, confetti, puffs of air and spray mist, all set in data.
//
//   - ParticleSystem:
//       looping: false
//       bursts: [{time: 0, count: 30}]
//       lifetime: [0.6, 1.2]          # a number, or [min, max] picked per particle
//       speed: [2, 4]
//       shape: {type: circle, radius: 0.2}
//       gravity: [0, -6]
//       startSize: [0.15, 0.3]
//       startColor: ["#ffd34d", "#ff7eb6", "#7ed6ff"]   # one colour, or several to pick from
//       sizeOverLifetime: [[0, 0.3], [0.2, 1], [1, 0]]
//       colorOverLifetime: [[0, "#ffffff"], [0.7, "#ffffff"], [1, "#ffffff00"]]
//       sprites: [shell/parts/star, shell/parts/dot]
//
// Play, Stop and Clear act on the system and on the systems of its children, so one object can
// hold a whole effect. The drawing module asks each system for its quads (AppendQuads) and draws
// them among the sprites by sorting order, or with the canvas parts when `canvas` is set.

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/keyframes.h"
#include "engine/math.h"

namespace sw {

/// A number picked at random between two bounds; one number in data fixes both.
struct FloatRange {
  float min = 0, max = 0;
  float Pick() const;
};

/// Colours to pick from at random, one per particle.
struct ColorChoice {
  std::vector<Color> colors{Color{}};
  Color Pick() const;
};

enum class EmitterShape {
  /// From one point, in directions within `spread` degrees around `angle`.
  kPoint,
  /// From a disc (or its rim, with `edge`) on an arc of `spread` degrees, outwards.
  kCircle,
  /// From a line `radius` to either side of the centre, across `angle`, within `spread`.
  kCone,
  /// From anywhere in a box of `size`, within `spread` around `angle`.
  kBox,
};

template <>
struct EnumNames<EmitterShape> {
  static constexpr std::pair<std::string_view, EmitterShape> kNames[] = {
      {"point", EmitterShape::kPoint},
      {"circle", EmitterShape::kCircle},
      {"cone", EmitterShape::kCone},
      {"box", EmitterShape::kBox},
  };
};

/// Where new particles appear and which way they go, in the system's own units and axes.
struct EmissionShape {
  EmitterShape type = EmitterShape::kPoint;
  float radius = 0;
  Vec2 size{1, 1};
  /// Degrees, counter-clockwise from +x: 90 is up.
  float angle = 90;
  float spread = 360;
  bool edge = false;
  void Describe(Fields& fields);
};

/// A number of particles all at once, `time` seconds into each cycle.
struct Burst {
  float time = 0;
  FloatRange count{1, 1};
  void Describe(Fields& fields);
};

enum class SimulationSpace {
  /// Particles move with the system's object.
  kLocal,
  /// Particles stay where they were emitted when the object moves.
  kWorld,
};

template <>
struct EnumNames<SimulationSpace> {
  static constexpr std::pair<std::string_view, SimulationSpace> kNames[] = {
      {"local", SimulationSpace::kLocal},
      {"world", SimulationSpace::kWorld},
  };
};

/// One particle as drawn: a picture on four corners, in the space of the system's transform
/// (world units for sprites, canvas units on a canvas).
struct ParticleQuad {
  /// Bottom-left, bottom-right, top-right, top-left of the picture.
  std::array<Vec2, 4> corners;
  /// Straight alpha.
  Color color;
  /// nullptr: a plain square of colour. Valid until the system next changes.
  const SpriteAsset* sprite = nullptr;
};

/// An emitter of small pictures that fly, turn, grow, shrink and fade.
class ParticleSystem : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Starts a run (its bursts come again); does nothing while the system is emitting.
  void Play();
  /// Stops emitting; the live particles finish their lives.
  void Stop();
  /// Removes the live particles.
  void Clear();
  /// Emitting, or particles of this system or of its children still alive.
  bool is_playing() const;
  bool is_emitting() const { return run_.emitting; }
  int particle_count() const { return static_cast<int>(run_.particles.size()); }
  /// Emits at once, whatever the system is doing.
  void Emit(int count);

  /// Adds one quad per live particle, oldest first.
  void AppendQuads(std::vector<ParticleQuad>& out) const;

  // ---- settings, from data ----
  /// Seconds of one cycle.
  float duration = 1;
  bool looping = true;
  bool play_on_awake = true;
  float start_delay = 0;
  /// Particles per second while emitting.
  float rate = 10;
  std::vector<Burst> bursts;
  FloatRange lifetime{1, 1};
  FloatRange speed{1, 1};
  EmissionShape shape;
  /// Units per second squared, in the system's axes (the world's in world space).
  Vec2 gravity{0, 0};
  /// Share of speed lost per second.
  float drag = 0;
  /// The longer side of the picture, in the system's units.
  FloatRange start_size{0.2f, 0.2f};
  FloatRange start_rotation{0, 0};
  /// Degrees per second.
  FloatRange spin{0, 0};
  ColorChoice start_color;
  /// Multiply the start size and colour over the particle's life (0 to 1).
  std::vector<Keyed<float>> size_over_lifetime;
  std::vector<Keyed<Color>> color_over_lifetime;
  /// One picked at random per particle; none draws plain squares.
  std::vector<Sprite> sprites;
  SimulationSpace space = SimulationSpace::kLocal;
  int max_particles = 500;
  int sorting_order = 0;
  /// Drawn with the canvas parts, over the sprites.
  bool canvas = false;
  /// Runs on real time, so it goes on while the game's time is frozen.
  bool real_time = false;

 private:
  struct Particle {
    Vec2 position, velocity;
    float rotation, spin;
    float size;
    Color color;
    float age, lifetime;
    int sprite;
    float scale;  // of the system's transform at emission (world space)
  };
  template <class F>
  void ForEachInTree(F each);
  void StartRun();
  void EmitOne(float age);
  void EmitFor(float start, float seconds, float frame);
  void Advance(Particle& p, float seconds) const;
  void Simulate(float seconds);

  /// What the current run has done; a copy of the system starts without it.
  struct Run {
    Run() = default;
    Run(const Run&) {}
    Run& operator=(const Run&) = delete;
    std::vector<Particle> particles;
    bool emitting = false;
    float delay_left = 0;
    float cycle_time = 0;
    std::size_t next_burst = 0;
    float rate_debt = 0;  // the share of the next particle that the rate has built up
  };
  Run run_;
};

namespace data {
void ReadFloatRange(const DataNode& node, FloatRange& range);
void ReadColorChoice(const DataNode& node, ColorChoice& choice);
}  // namespace data

template <>
struct FieldCodec<FloatRange> {
  static void Read(const DataNode& node, FloatRange& value, LoadContext&) {
    data::ReadFloatRange(node, value);
  }
  static void Remap(FloatRange&, const RefRemap&) {}
};

template <>
struct FieldCodec<ColorChoice> {
  static void Read(const DataNode& node, ColorChoice& value, LoadContext&) {
    data::ReadColorChoice(node, value);
  }
  static void Remap(ColorChoice&, const RefRemap&) {}
};

}  // namespace sw
