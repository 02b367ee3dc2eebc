/*
 * Registers the engine's own component types with a Registry, each under the name that data uses
 * for it. An event call in scene data finds its type by the part before the dot, so
 * "Button.Method" needs the entry "Button" here, and data that still uses a renamed entry's old
 * name fails to load.
 */
#include "engine/animation.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/collider.h"
#include "engine/image.h"
#include "engine/particles.h"
#include "engine/pointer_bindings.h"
#include "engine/registry.h"
#include "engine/rigidbody.h"
#include "engine/scroller.h"
#include "engine/sprite_renderer.h"
#include "engine/text.h"
#include "engine/tween_components.h"
#include "engine/virtual_joystick.h"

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
  registry.Add<Camera>("Camera");
  registry.Add<SpriteRenderer>("SpriteRenderer");
  registry.Add<WorldText>("WorldText");
  // The types from here on are registered with Placement::kCanvas, while those above take the
  // default placement of Add. A new type has to go in with the placement that fits it.
  registry.Add<Canvas>("Canvas", Placement::kCanvas);
  registry.Add<RectMask>("RectMask", Placement::kCanvas);
  registry.Add<IgnoreHits>("IgnoreHits", Placement::kCanvas);
  registry.Add<Image>("Image", Placement::kCanvas);
  registry.Add<Text>("Text", Placement::kCanvas);
  registry.Add<Button>("Button", Placement::kCanvas);
  registry.Add<PointerBindings>("PointerBindings", Placement::kCanvas);
  registry.Add<Scroller>("Scroller", Placement::kCanvas);
  registry.Add<VirtualJoystick>("VirtualJoystick", Placement::kCanvas);
}

}  // namespace sw
