/*
 * Emits, moves and draws the particles of one system. Update passes the frame's time to Simulate,
 * which ages the living particles, then splits the frame into stretches of emission cycles for
 * EmitFor; that calls EmitOne with the age each new particle has by the frame's end. AppendQuads
 * turns the result into coloured corners without changing it. Play, Stop, Clear and is_playing
 * cover the systems on this object and its descendants, while Update and Emit concern this one
 * alone. The run state is shared by all of these, and EmitFor needs the bursts in time order.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/random.h"

namespace sw {
namespace {

constexpr float kRadians = 3.14159265358979f / 180.f;
// A cycle shorter than this would emit nothing between two of its own ends.
constexpr float kShortestCycle = 0.01f;

Vec2 Direction(float degrees) {
  return {std::cos(degrees * kRadians), std::sin(degrees * kRadians)};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A starting point and unit heading in the emitter's own space, before EmitOne applies the
// object's transform.
struct Emission {
  Vec2 position;
  Vec2 direction;
};

Emission Place(const EmissionShape& shape) {
  // The spread is the full width of the fan: angle 90 with spread 30 gives headings from 75 to
  // 105.
  const float heading = shape.angle + Random::Range(-shape.spread, shape.spread) * 0.5f;
  switch (shape.type) {
    case EmitterShape::kPoint:
      return {{0, 0}, Direction(heading)};
    case EmitterShape::kCircle: {
      // The square root spreads them evenly over the disc rather than crowding the centre.
      const float r = shape.edge ? shape.radius : shape.radius * std::sqrt(Random::Value());
      // One heading sets both the place and the direction, so particles leave straight out from
      // the centre, and a spread below 360 fills only a sector.
      return {Direction(heading) * r, Direction(heading)};
    }
    case EmitterShape::kCone: {
      // The base line lies at right angles to the cone's angle: at 90 it runs along x, from
      // -radius to radius.
      const Vec2 across = Direction(shape.angle - 90);
      return {across * Random::Range(-shape.radius, shape.radius), Direction(heading)};
    }
    case EmitterShape::kBox:
      return {
          {Random::Range(-0.5f, 0.5f) * shape.size.x, Random::Range(-0.5f, 0.5f) * shape.size.y},
          Direction(heading)};
  }
  return {{0, 0}, Direction(heading)};
}

}  // namespace

float FloatRange::Pick() const { return min == max ? min : Random::Range(min, max); }

Color ColorChoice::Pick() const {
  if (colors.size() == 1) return colors.front();
  // No colours means the default Color, opaque white, which leaves a sprite's tint unchanged.
  if (colors.empty()) return {};
  return colors[Random::Range(0, static_cast<int>(colors.size()))];
}

void EmissionShape::Describe(Fields& fields) {
  fields.Optional("type", type);
  fields.Optional("radius", radius);
  fields.Optional("size", size);
  fields.Optional("angle", angle);
  fields.Optional("spread", spread);
  fields.Optional("edge", edge);
}

void Burst::Describe(Fields& fields) {
  fields.Optional("time", time);
  fields.Required("count", count);
}

void ParticleSystem::Describe(Fields& fields) {
  fields.Optional("duration", duration);
  fields.Optional("looping", looping);
  fields.Optional("playOnAwake", play_on_awake);
  fields.Optional("startDelay", start_delay);
  fields.Optional("rate", rate);
  fields.Optional("bursts", bursts);
  fields.Optional("lifetime", lifetime);
  fields.Optional("speed", speed);
  fields.Optional("shape", shape);
  fields.Optional("gravity", gravity);
  fields.Optional("drag", drag);
  fields.Optional("startSize", start_size);
  fields.Optional("startRotation", start_rotation);
  fields.Optional("spin", spin);
  fields.Optional("startColor", start_color);
  fields.Optional("sizeOverLifetime", size_over_lifetime);
  fields.Optional("colorOverLifetime", color_over_lifetime);
  fields.Optional("sprites", sprites);
  fields.Optional("space", space);
  fields.Optional("maxParticles", max_particles);
  fields.Optional("sortingOrder", sorting_order);
  fields.Optional("canvas", canvas);
  fields.Optional("realTime", real_time);
  fields.Method("Play", &ParticleSystem::Play);
  fields.Method("Stop", &ParticleSystem::Stop);
  fields.Method("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::OnEnable() {
  // EmitFor stops at the first burst not yet due, so an early burst listed after a late one would
  // be held back. The stable sort keeps bursts of equal time in their listed order.
  std::stable_sort(bursts.begin(), bursts.end(),
                   [](const Burst& a, const Burst& b) { return a.time < b.time; });
  run_.particles.clear();
  run_.emitting = false;
  if (play_on_awake) StartRun();
}

void ParticleSystem::OnDisable() {
  run_.particles.clear();
  run_.emitting = false;
}

void ParticleSystem::Update() {
  Simulate(real_time ? engine().time().unscaled_delta : engine().time().delta);
}

template <class F>
void ParticleSystem::ForEachInTree(F each) {
  // An explicit stack walks the tree from this object down, without checking whether the objects
  // are active.
  std::vector<Object*> pending{&object()};
  while (!pending.empty()) {
    Object* o = pending.back();
    pending.pop_back();
    for (ParticleSystem* system : o->GetAll<ParticleSystem>()) each(*system);
    for (const auto& child : o->children()) pending.push_back(child.get());
  }
}

void ParticleSystem::Play() {
  ForEachInTree([](ParticleSystem& s) {
    // A system still emitting keeps its cycle. One that has finished starts again, even while its
    // old particles live on.
    if (!s.run_.emitting) s.StartRun();
  });
}

void ParticleSystem::Stop() {
  // Only emission ends; living particles run out their lifetimes, and is_playing stays true until
  // they are gone.
  ForEachInTree([](ParticleSystem& s) { s.run_.emitting = false; });
}

void ParticleSystem::Clear() {
  ForEachInTree([](ParticleSystem& s) { s.run_.particles.clear(); });
}

bool ParticleSystem::is_playing() const {
  bool playing = false;
  const_cast<ParticleSystem*>(this)->ForEachInTree(
      [&](ParticleSystem& s) { playing |= s.run_.emitting || !s.run_.particles.empty(); });
  return playing;
}

void ParticleSystem::Emit(int count) {
  // Works whether or not a run is on, but max_particles still applies.
  for (int i = 0; i < count; ++i) EmitOne(0);
}

void ParticleSystem::StartRun() {
  run_.emitting = true;
  run_.delay_left = start_delay;
  run_.cycle_time = 0;
  run_.next_burst = 0;
  run_.rate_debt = 0;
}

void ParticleSystem::Advance(Particle& p, float seconds) const {
  // Velocity changes before position, so a new speed counts in the same step. The exponential
  // makes drag alone slow a particle equally over one long step or several short ones.
  p.velocity += gravity * p.scale * seconds;
  if (drag > 0) p.velocity *= std::exp(-drag * seconds);
  p.position += p.velocity * seconds;
  p.rotation += p.spin * seconds;
  p.age += seconds;
}

void ParticleSystem::EmitOne(float age) {
  if (static_cast<int>(run_.particles.size()) >= max_particles) return;
  const Emission at = Place(shape);
  Particle p;
  p.position = at.position;
  p.velocity = at.direction * speed.Pick();
  p.rotation = start_rotation.Pick();
  p.spin = spin.Pick();
  p.size = start_size.Pick();
  p.color = start_color.Pick();
  p.age = 0;
  p.lifetime = lifetime.Pick();
  p.sprite = sprites.empty() ? -1 : Random::Range(0, static_cast<int>(sprites.size()));
  p.scale = 1;
  if (space == SimulationSpace::kWorld) {
    const Affine m = object().local_to_world();
    p.position = m.Apply(p.position);
    p.velocity = m.ApplyVector(p.velocity);
    // One size factor stands for an uneven scale: (2, 8) gives sqrt(16) = 4. Advance also
    // multiplies gravity by it, though gravity's direction stays along the world axes.
    p.scale = std::sqrt(std::abs(m.determinant()));
    p.size *= p.scale;
    p.rotation += object().rotation().z;
  }
  // Born part-way through the frame: it has already lived the rest of it.
  Advance(p, age);
  // A particle that has outlived its lifetime before the frame ends is dropped here, so
  // AppendQuads never sees it.
  if (p.age < p.lifetime) run_.particles.push_back(p);
}

void ParticleSystem::EmitFor(float start, float seconds, float frame) {
  // A particle born `start + x` seconds into the frame is `frame - start - x` old at its end.
  const float cycle_end = run_.cycle_time + seconds;
  // A burst due exactly at cycle_end waits for the next stretch; next_burst remembers where to go
  // on.
  for (; run_.next_burst < bursts.size() && bursts[run_.next_burst].time < cycle_end;
       ++run_.next_burst) {
    const Burst& burst = bursts[run_.next_burst];
    // A burst time already behind cycle_time, such as a negative one, fires at the start of the
    // stretch.
    const float born = start + std::max(0.f, burst.time - run_.cycle_time);
    const int count = static_cast<int>(std::lround(burst.count.Pick()));
    for (int i = 0; i < count; ++i) EmitOne(frame - born);
  }
  if (!(rate > 0)) return;
  // rate_debt is the share of the next particle already built up. At rate 10 over 0.25 seconds
  // from 0, particles come at 0.1 and 0.2, leaving 0.5, so the next stretch emits its first after
  // 0.05.
  float next = (1 - run_.rate_debt) / rate;
  for (; next <= seconds; next += 1 / rate) EmitOne(frame - start - next);
  run_.rate_debt = std::clamp(1 - (next - seconds) * rate, 0.f, 1.f);
}

void ParticleSystem::Simulate(float seconds) {
  // Older particles move before any are emitted, since EmitOne already advances the new ones to
  // the frame's end.
  for (Particle& p : run_.particles) Advance(p, seconds);
  std::erase_if(run_.particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!run_.emitting) return;
  float t = 0;
  if (run_.delay_left > 0) {
    // Only the rest of the frame emits: a delay of 0.1 in a frame of 0.25 leaves 0.15.
    const float wait = std::min(seconds, run_.delay_left);
    run_.delay_left -= wait;
    t += wait;
  }
  // The lower bound also lets the loop end: with a duration of 0, `left` would be 0 and a looping
  // system would never advance `t`.
  const float cycle = std::max(duration, kShortestCycle);
  while (t < seconds && run_.emitting) {
    const float left = cycle - run_.cycle_time;
    const bool ends = seconds - t >= left;
    // With a cycle of 1, cycle_time 0.9 and a frame of 0.3, the first stretch is 0.1 and the next
    // cycle gets 0.2.
    const float part = ends ? left : seconds - t;
    EmitFor(t, part, seconds);
    t += part;
    run_.cycle_time += part;
    if (!ends) continue;
    // rate_debt is not reset here, so a steady rate runs on evenly across the loop.
    run_.cycle_time = 0;
    run_.next_burst = 0;
    run_.emitting = looping;
  }
}

void ParticleSystem::AppendQuads(std::vector<ParticleQuad>& out) const {
  const Affine m = object().local_to_world();
  const bool local = space == SimulationSpace::kLocal;
  for (const Particle& p : run_.particles) {
    const float life = p.age / p.lifetime;
    // Without keys the size factor is 1 and the colour factor below is white, so both keep their
    // starting values.
    const float size = p.size * Sample(size_over_lifetime, life, 1.f);
    ParticleQuad quad;
    quad.color = Multiply(p.color, Sample(color_over_lifetime, life, Color{}));
    quad.sprite = p.sprite >= 0 ? sprites[p.sprite].get() : nullptr;
    Vec2 half{size * 0.5f, size * 0.5f};
    if (quad.sprite && quad.sprite->size_px.x > 0 && quad.sprite->size_px.y > 0) {
      const Vec2 px = quad.sprite->size_px;
      // The size is the sprite's longer side: 64 by 32 pixels at size 1 gives half extents of 0.5
      // and 0.25.
      if (px.x >= px.y)
        half.y *= px.y / px.x;
      else
        half.x *= px.x / px.y;
    }
    const Vec2 across = Direction(p.rotation) * half.x;
    const Vec2 up = Direction(p.rotation + 90) * half.y;
    quad.corners = {p.position - across - up, p.position + across - up, p.position + across + up,
                    p.position - across + up};
    // World particles got the transform at birth; local ones get it now, so they follow the object
    // as it moves.
    if (local)
      for (Vec2& corner : quad.corners) corner = m.Apply(corner);
    out.push_back(quad);
  }
}

namespace data {

void ReadFloatRange(const DataNode& node, FloatRange& range) {
  if (node.IsScalar()) {
    // Equal ends make Pick return the number itself without a random draw.
    range.min = range.max = ReadFloat(node);
    return;
  }
  if (!node.IsList() || node.size() != 2) node.Fail("expected a number or [min, max]");
  range = {ReadFloat(node[0]), ReadFloat(node[1])};
}

void ReadColorChoice(const DataNode& node, ColorChoice& choice) {
  // One colour is "#rrggbb" or [r, g, b(, a)]; a list of colours holds such colours.
  const bool one = node.IsScalar() || (node.IsList() && node.size() > 0 && node[0].IsScalar() &&
                                       !node[0].scalar().starts_with("#"));
  if (one) {
    choice.colors = {ReadColor(node)};
    return;
  }
  if (!node.IsList() || node.size() == 0) node.Fail("expected a colour or a list of colours");
  choice.colors.clear();
  for (std::size_t i = 0; i < node.size(); ++i) choice.colors.push_back(ReadColor(node[i]));
}

}  // namespace data
}  // namespace sw
