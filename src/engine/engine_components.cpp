#include "engine/animation.h"
#include "engine/audio_source.h"
#include "engine/collider.h"
#include "engine/particles.h"
#include "engine/registry.h"
#include "engine/rigidbody.h"
#include "engine/tween_components.h"

namespace sw {

void RegisterEngineComponents(Registry& registry) {
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<CircleCollider>("CircleCollider");
  registry.Add<PolygonCollider>("PolygonCollider");
  registry.Add<EdgeCollider>("EdgeCollider");
  registry.Add<Rigidbody>("Rigidbody");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<FrameAnimation>("FrameAnimation");
  registry.Add<Animation>("Animation");
  registry.Add<AudioSource>("AudioSource");
  registry.Add<ScaleTween>("ScaleTween");
  registry.Add<PositionTween>("PositionTween");
  registry.Add<RotationTween>("RotationTween");
  registry.Add<PanelTween>("PanelTween");
}

}  // namespace sw
