/*
 * Runs the stomach tools, which share one pattern: a trigger accepts a target while the drag is
 * held, the job plays as timed coroutines, and the tool then goes back to the tray. The knife and
 * the glue work in passing, over a row of spots; the tube and the plaster land on one target; the
 * laser works for as long as it stays on a bug. A tool hands over to the tools manager either
 * through MoveTool::ToolBack or, for the knife and the tube, through a return routine of its own
 * that ends in ToolOut.
 */
#include "levels/tray/stomach/stomach_tools.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/tween_components.h"
#include "levels/tray/stomach/stomach_cotton.h"
#include "levels/tray/stomach/tissue_stick.h"
#include "levels/tray/tools_manager.h"
#include "shell/panels.h"
#include "shell/sound_controller.h"

namespace sw {

// ---- tracing a row of spots ----

// Only the tool in the player's hand traces: one gliding home marks nothing.
void TracingTool::OnTriggerEnter(Collider& other) {
  if (other.object().tag() != SpotTag() || object().untagged() || !drag().held()) return;
  // The collider goes off before the count, so passing over the same spot again adds nothing and
  // the exact comparison with SpotCount below holds.
  other.set_enabled(false);
  if (auto* mark = other.object().Get<SpriteRenderer>()) mark->set_enabled(true);
  if (Object* guide = other.object().child(0))
    if (auto* picture = guide->Get<SpriteRenderer>()) picture->set_enabled(false);
  Traced();
  traced_ += 1;
  if (traced_ == SpotCount()) Finished(other);
}

// The alpha is for the closed picture alone: the knife passes 0 to open the tummy and the glue 1
// to close it, while the row's spots fade to 0 both times.
void TracingTool::FadeRow(SpriteRenderer& closed, Object& row, float alpha) {
  FadeTo(closed.object(), {.alpha = alpha, .time = 1, .local = true, .include_children = false});
  for (const auto& spot : row.children()) FadeTo(*spot, {.alpha = 0, .time = 1, .local = true});
}

void Stomach_Knife::Describe(Fields& fields) {
  fields.Required("total_collision", total_collision);
  fields.Required("stomach_full", stomach_full);
  fields.Required("knife_colliders", knife_colliders);
}

void Stomach_Knife::Finished(Collider& last) {
  // The lock calls off a return or picture swap that a release has left pending, so KnifeBack
  // alone moves the knife.
  drag().Lock();
  Run(&Stomach_Knife::KnifeBack);
  if (ToolsManager* m = manager()) m->PlayFinishParticles(last.object(), {});
}

// Home to the tray; the tummy's outer wall fades away along with the cut, showing the flaps.
Routine Stomach_Knife::KnifeBack() {
  co_await Seconds(0.5f);
  MoveTo(object(), {.position = Vec3{0, 1, 0}, .time = 0.25f, .local = true});
  // The tray picture comes back 0.02 s before the 0.25 s glide ends, so the swap happens with the
  // knife practically at rest.
  co_await Seconds(0.23f);
  if (auto* tray_picture = object().Get<SpriteRenderer>()) tray_picture->set_enabled(true);
  drag().moving_tool->SetActive(false);
  FadeRow(*stomach_full, *knife_colliders, 0);
  if (ToolsManager* m = manager()) m->ToolOut();
}

void Stomach_Glue::Describe(Fields& fields) {
  fields.Required("stomach_full", stomach_full);
  fields.Required("glue_colliders", glue_colliders);
}

void Stomach_Glue::Awake() { _switchScene.Reset(engine().FindObjectOfType<SwitchScene>()); }

void Stomach_Glue::Traced() { SoundController::Do(Sound::PlayMedicineSound); }

void Stomach_Glue::Finished(Collider& last) {
  if (ToolsManager* m = manager()) m->PlayFinishParticles(last.object(), {});
  StomachFadeIn();
}

// The tummy is whole again: the glue dries into it and the view goes back to the patient.
void Stomach_Glue::StomachFadeIn() {
  // Lock has to come before ToolBack is started, because it calls off any return that is pending.
  drag().Lock();
  drag().Run(&MoveTool::ToolBack, 0.2f);
  FadeRow(*stomach_full, *glue_colliders, 1);
  // The delay of 1.1 s lets the 1 s fade of the row finish before the view starts to change.
  if (_switchScene) _switchScene->Run(&SwitchScene::SwitchToCharScene, 1.1f);
}

// ---- the laser ----

void Stomach_Laser::Describe(Fields& fields) {
  fields.Required("beam", beam);
  fields.Required("total_collisions", total_collisions);
  fields.Method("StartBeamAnimation", &Stomach_Laser::StartBeamAnimation);
  fields.Method("StartInsectAnimation", &Stomach_Laser::StartInsectAnimation);
}

// A target without a picture clears current_insect, and the stay handler then does nothing. The
// colour is read afresh from the picture, so a bug left half zapped goes on from the alpha it had.
void Stomach_Laser::ReadInsect(const Collider& other) {
  Object* picture = other.object().child(0);
  current_insect.Reset(picture ? picture->Get<SpriteRenderer>() : nullptr);
  if (current_insect) insect_color = current_insect->color();
}

// Once keeps the bar from being called in again for each further bug; it is cleared when the last
// one is gone.
void Stomach_Laser::OnTriggerEnter(Collider& other) {
  if (!IsInsect(other) || object().untagged() || !drag().held()) return;
  if (!Once) {
    Once = true;
    if (ProgressBar* bar = ProgressBar::instance.get()) bar->BarArrive();
  }
  ReadInsect(other);
}

// The first accepted stay starts the two repeating calls and the sound. Later stays only watch the
// alpha that InsectAnimation lowers, until it reaches 0 and the bug is counted.
void Stomach_Laser::OnTriggerStay(Collider& other) {
  if (!IsInsect(other) || object().untagged()) return;
  // Let go over a bug, it stops zapping: only the laser in the hand works.
  if (!drag().held()) {
    if (isCollided) StopWorking();
    return;
  }
  ReadInsect(other);
  if (!current_insect) return;
  if (!isCollided) {
    Every(0.1f, 0.2f, &Stomach_Laser::StartBeamAnimation);
    Every(0.1f, 0.2f, &Stomach_Laser::StartInsectAnimation);
    isCollided = true;
    SoundController::Do(Sound::PlayLaserSound);
    return;
  }
  if (insect_color.a > 0) return;
  // Gone: it is counted once, its collider stays off.
  total_killed += 1;
  isCollided = false;
  other.set_enabled(false);
  // CancelAll ends the repeating calls and StopAll the routines they have already started. Without
  // the second, a zap still in its 0.1 s wait would fill the bar once more.
  CancelAll();
  StopAll();
  // A stopped BeamAnimation may have left the beam lit, so it is put out by hand.
  beam->set_enabled(false);
  if (Object* marker = other.object().child(1)) marker->SetActive(false);
  SoundController::Do(Sound::StopLaserSound);
  if (ToolsManager* m = manager()) m->PlayFinishParticles(other.object(), {});
  // With bugs left, the tool stays unlocked and isCollided is false, so the next bug starts the
  // zapping anew.
  if (total_killed != total_collisions) return;
  drag().Lock();
  drag().Run(&MoveTool::ToolBack, 0.1f);
  if (ProgressBar* bar = ProgressBar::instance.get()) bar->BarBack();
  Once = false;
  progressAmount = 0;
}

void Stomach_Laser::OnTriggerExit(Collider& other) {
  if (IsInsect(other)) StopWorking();
}

// Leaves the bug's alpha and the bar as they are: the work done so far is kept when the laser
// moves off or is let go.
void Stomach_Laser::StopWorking() {
  isCollided = false;
  CancelAll();
  StopAll();
  beam->set_enabled(false);
  SoundController::Do(Sound::StopLaserSound);
}

void Stomach_Laser::StartBeamAnimation() { Run(&Stomach_Laser::BeamAnimation); }
void Stomach_Laser::StartInsectAnimation() { Run(&Stomach_Laser::InsectAnimation); }

Routine Stomach_Laser::BeamAnimation() {
  co_await Seconds(0.1f);
  beam->set_enabled(true);
  co_await Seconds(0.1f);
  beam->set_enabled(false);
}

// Ten zaps take a bug from alpha 1 to just below 0; each fills the bar by its share.
Routine Stomach_Laser::InsectAnimation() {
  co_await Seconds(0.1f);
  // With 4 bugs each zap adds 0.025, so ten zaps make a quarter of the bar and 40 fill it.
  progressAmount = 0.1f / static_cast<float>(total_collisions);
  if (ProgressBar* bar = ProgressBar::instance.get()) bar->FillingBar(progressAmount);
  insect_color.a -= 0.1f;
  if (current_insect) current_insect->set_color(insect_color);
  // The zap stays quiet when the player has switched the effects off.
  SoundController::Do(Sound::PlayInsectShootingSound);
}

// ---- the suction tube ----

void Stomach_Sucker::Describe(Fields& fields) {
  fields.Required("bulge", bulge);
  fields.Required("bulge2", bulge2);
}

namespace {

// A tool without a RotationTween is left as it is.
void SetWobble(Object& tool, bool on) {
  if (auto* wobble = tool.Get<RotationTween>()) {
    wobble->set_enabled(on);
    if (on) wobble->PlayForward();
  }
}

}  // namespace

void Stomach_Sucker::OnTriggerEnter(Collider& other) {
  if (other.object().name() != "SuckerCollider" || object().untagged() || !drag().held()) return;
  Object& target = other.object();
  drag().Land(other, object(), {.position = {0.38f, -1, 0}, .time = 0.25f});
  SetWobble(object(), true);
  liquid.Reset(target.child(0));
  // Shrinking ends 2.5 s after the landing: 0.5 s of delay and 2 s of scaling.
  if (liquid)
    ScaleTo(
        *liquid,
        {.scale = Vec3{0, 0, 0}, .time = 2, .delay = 0.5f, .ease = Ease::kLinear, .local = true});
  Run(&Stomach_Sucker::BulgeAnimation);
  if (Object* marker = target.child(1)) marker->SetActive(false);
}

// Two gulps run down the tube while the puddle shrinks.
Routine Stomach_Sucker::BulgeAnimation() {
  SoundController::Do(Sound::PlaySuckSound);
  co_await Seconds(0.3f);
  for (Object* gulp : {bulge.get(), bulge2.get()}) {
    ScaleTo(*gulp, {.scale = Vec3{1, 1, 1}, .time = 0.5f, .ease = Ease::kLinear, .local = true});
    // The gulp sets off 0.1 s before it has fully grown, so growing and moving overlap.
    co_await Seconds(0.4f);
    MoveTo(*gulp, {.y = -2, .time = 1, .local = true});
    co_await Seconds(gulp == bulge.get() ? 0.7f : 0.5f);
  }
  // The particles play on the puddle's parent, the target, because the puddle itself is being
  // scaled away.
  if (ToolsManager* m = manager(); m && liquid && liquid->parent())
    m->PlayFinishParticles(*liquid->parent(), {0.1f, 0.5f, 0});
  SetWobble(object(), false);
  SoundController::Do(Sound::stopSuckSound);
  // The routine has run 2.3 s by now; this wait takes it to 2.8 s, past the end of the shrinking,
  // before the tube leaves.
  co_await Seconds(0.5f);
  Run(&Stomach_Sucker::SuckerBack);
}

Routine Stomach_Sucker::SuckerBack() {
  // The tray becomes the parent first, since the glide and the turn below are in local units.
  object().SetParent(drag().tray());
  MoveTo(object(), {.position = Vec3{0, 1, 0}, .time = 0.25f, .local = true});
  RotateTo(object(), {.z = 0, .time = 0.25f, .local = true});
  co_await Seconds(0.23f);
  if (auto* tray_picture = object().Get<SpriteRenderer>()) tray_picture->set_enabled(true);
  // The moving picture goes off in the same step as the tray picture comes on, so the two are not
  // seen together.
  drag().moving_tool->SetActive(false);
  co_await Seconds(0.2f);
  if (ToolsManager* m = manager()) m->ToolOut();
}

// ---- the plaster ----

void Stomach_Bandage::Describe(Fields& fields) {
  fields.Required("bandage", bandage);
  fields.Optional("worriedFace", worriedFace);
  fields.Optional("happyFace", happyFace);
}

void Stomach_Bandage::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other, "BandageCollider")) return;
  drag().Land(other, object(), {.position = {0.15f, -0.64f, 0}, .time = 0.25f});
  Run(&Stomach_Bandage::BandageAnimation);
  if (Object* marker = other.object().child(1)) marker->SetActive(false);
}

// The roll goes down the cut and the plaster unrolls behind it.
Routine Stomach_Bandage::BandageAnimation() {
  // Landing takes 0.25 s, so the roll has settled before it starts down; two moves at once would
  // pull against each other.
  co_await Seconds(0.5f);
  SoundController::Do(Sound::PlayBandageSound);
  // The roll moves from y -0.64 to -2.22 under the target. The plaster's scaling has the same time
  // and linear ease, which keeps its edge in step with the roll.
  MoveTo(object(), {.y = -2.22f, .time = 1, .ease = Ease::kLinear, .local = true});
  ScaleTo(*bandage, {.y = 1, .time = 1, .ease = Ease::kLinear, .local = true});
  // ToolBack waits on its own beside this routine: the roll stops after 1 s, the particles and the
  // smile come at 1.1 s and the return at 1.2 s.
  drag().Run(&MoveTool::ToolBack, 1.2f);
  co_await Seconds(1.1f);
  if (ToolsManager* m = manager(); m && bandage->parent())
    m->PlayFinishParticles(*bandage->parent(), {0, -0.8f, 0});
  // All better: she smiles.
  for (auto& face : worriedFace)
    if (face) face->SetActive(false);
  // Both face fields are optional, so a scene without them just skips the change.
  if (happyFace) happyFace->SetActive(true);
}

// The strings are the names the scene data uses, so they must stay as they are even if a class is
// renamed.
void RegisterStomachComponents(Registry& registry) {
  registry.Add<Stomach_Knife>("Stomach_Knife");
  registry.Add<Stomach_Glue>("Stomach_Glue");
  registry.Add<Stomach_Laser>("Stomach_Laser");
  registry.Add<Stomach_Sucker>("Stomach_Sucker");
  registry.Add<Stomach_Bandage>("Stomach_Bandage");
  registry.Add<Stomach_Stick>("Stomach_Stick");
  registry.Add<StickDrag>("StickDrag");
  registry.Add<Stomach_Cotton>("Stomach_Cotton");
  registry.Add<Stomach_CottonCollision>("Stomach_CottonCollision");
}

}  // namespace sw
