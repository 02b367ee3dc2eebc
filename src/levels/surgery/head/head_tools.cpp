/*
 * Plays the head operation's tools, each as a trigger contact followed by a coroutine. The contact
 * switches the target's collider off so that it counts once, and the coroutine does the visible
 * work, sends the tool home and calls HandBack(0). The cotton differs by building up progress over
 * many physics steps, and the needle by repeating its contact for each stitch. The coroutines are
 * kept in step with the tweens by time alone: a wait of 0.36 s covers a glide of 0.35 s, so a
 * change to one needs a change to the other.
 */
#include "levels/surgery/head/head_tools.h"

#include <glm/geometric.hpp>

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "levels/surgery/tools/tool_parts.h"
#include "levels/surgery/tray_manager.h"
#include "levels/tray/switch_scene.h"
#include "shell/panels.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

const std::string kLocked(Object::kUntagged);

using tool_parts::SetImage;

void SetShown(Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The sparkle shows where the target's box is, which may lie off its object's pivot.
Vec3 BoxCentre(const Object& target) {
  const auto* box = target.Get<BoxCollider>();
  return box ? Vec3{box->offset.x, box->offset.y, -10} : Vec3{0, 0, -10};
}

// A tool's trip home from a target: back under the tray, gliding to its place in 0.35 s.
void GlideToTray(Object& tool, Object* tray, Vec3 home, bool turn = false) {
  // The new parent comes first because home is local to the tray. With a null tray the tool glides
  // under the parent it already has.
  if (tray) tool.SetParent(tray);
  MoveTo(tool, {.position = home, .time = 0.35f, .ease = Ease::kLinear, .local = true});
  if (turn) RotateTo(tool, {.z = 0, .time = 0.35f, .ease = Ease::kLinear, .local = true});
}

}  // namespace

// ---- cotton ----

void FSurgery_Cotton::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("fireman_zoom", fireman_zoom);
  fields.Optional("swipeDistance", swipeDistance);
  fields.Optional("cleaningAmount", cleaningAmount);
}

// Every physics step over the graze counts once the cotton has travelled a little since the last
// one that did: a cotton held still washes nothing.
void FSurgery_Cotton::OnTriggerStay(Collider& other) {
  if (!Touches(other, "CottonCollider")) return;
  const Vec3 at = object().position();
  // With the default swipeDistance, a move of 0.1 or less since the last counted step adds
  // nothing.
  if (glm::distance(at, lastPosition) <= swipeDistance) return;
  lastPosition = at;
  ProgressBar* bar = ProgressBar::instance.get();
  if (!Once) {
    Once = true;
    if (bar) bar->BarArrive();
  }
  medicine.Reset(other.object().Get<Image>());
  if (!medicine) return;
  // The image's own alpha holds the progress and is read afresh at each counted step. At the
  // default 0.01 a step, an image that starts at alpha 0 needs about a hundred of them.
  medicine_color = medicine->color();
  progressAmount = cleaningAmount;
  if (bar) bar->FillingBar(cleaningAmount);
  SoundController::Do(Sound::PlayCottonBudrubbingSound);
  medicine_color.a += progressAmount;
  medicine->set_color(medicine_color);
  if (medicine_color.a < 1) return;

  // From here the graze is done: with its collider off and the cotton locked, no later physics
  // step can finish it twice.
  other.set_enabled(false);
  object().set_tag(kLocked);
  DropHold();
  ShowHints(false);
  Finish(other.object(), BoxCentre(other.object()));
  Run(&FSurgery_Cotton::CottonBack, Ref<Object>(&other.object()));
  SetShown(other.object().child(0), false);
  if (bar) bar->BarBack();
  Once = false;
  progressAmount = 0;
}

// The fade starts after 1 s and lasts 1.5 s, but the cotton is handed back at 1.61 s, so
// fireman_zoom appears while the foam is still fading.
Routine FSurgery_Cotton::CottonBack(Ref<Object> target) {
  co_await Seconds(1);
  if (target)
    if (auto* foam = target->Get<Image>()) foam->CrossFadeAlpha(0, 1.5f, false);
  MoveTo(object(),
         {.position = returnPosition, .time = 0.35f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.36f);
  ChangeImages();
  co_await Seconds(0.25f);
  HandBack(0);
  SetShown(fireman_zoom.get(), true);
}

// ---- light pen ----

void FSurgery_laser::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "LaserCollider")) return;
  other.set_enabled(false);
  LandOn(other.object(),
         {.position = Vec3{-90, 240, 0}, .time = 0.3f, .angle = 215.f, .ease = Ease::kLinear});
  SetShown(other.object().child(0), false);
  Run(&FSurgery_laser::LaserAni, Ref<Object>(&other.object()));
}

Routine FSurgery_laser::LaserAni(Ref<Object> target) {
  // Lets the 0.3 s landing finish before the sound and the glow start.
  co_await Seconds(0.31f);
  SoundController::Do(Sound::PlayLaserSound);
  if (moving_tool)
    if (auto* glow = moving_tool->Get<Animation>()) glow->Queue("Laser");
  Ref<Image> line(target ? target->Get<Image>() : nullptr);
  // From an empty line, 28 steps would stop at 0.98; the 29th passes 1 and closes it. The drawing
  // takes 2.9 s, and line is tested at each step because it may go away during the waits.
  for (int i = 0; i < 29; ++i) {
    if (line) line->set_fill_amount(line->fill_amount() + 0.035f);
    co_await Seconds(0.1f);
  }
  SoundController::Do(Sound::StopLaserSound);
  if (moving_tool)
    if (auto* glow = moving_tool->Get<Animation>()) glow->Stop();
  co_await Seconds(0.5f);
  if (target) Finish(*target, BoxCentre(*target));
  GlideToTray(object(), bottom_tray.get(), returnPosition, true);
  co_await Seconds(0.36f);
  ChangeImages();
  co_await Seconds(0.25f);
  HandBack(0);
}

// ---- tweezers ----

void F_Surgery_Tweezer::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("laser_cut", laser_cut);
  fields.Required("damaged_tissue", damaged_tissue);
  fields.Required("tissue_underneath", tissue_underneath);
}

void F_Surgery_Tweezer::Start() {
  CanvasTool::Start();
  // The gripping picture is a child of the moving one, which decides how TweezerAnimation may hide
  // the latter.
  if (moving_tool) tweezer_inposition.Reset(moving_tool->child(0));
}

void F_Surgery_Tweezer::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "TweezerCollider")) return;
  other.set_enabled(false);
  SetOwnCollider(false);
  LandOn(other.object(), {.position = Vec3{-173, 10, 0}, .time = 0.1f, .ease = Ease::kLinear});
  Run(&F_Surgery_Tweezer::TweezerAnimation);
  SetShown(other.object().child(2), false);
  SoundController::Do(Sound::PlayTweezerHoldingGerms);
}

Routine F_Surgery_Tweezer::TweezerAnimation() {
  co_await Seconds(0.11f);
  if (damaged_tissue) {
    // Finish needs the patch's old parent, so it runs before SetParent makes the tweezers the
    // parent.
    if (Object* patch = damaged_tissue->parent()) Finish(*patch, BoxCentre(*patch));
    // The patch goes with the tweezers, gripped between their tips.
    damaged_tissue->SetParent(&object());
    damaged_tissue->SetAsFirstSibling();
    damaged_tissue->SetActive(true);
  }
  // Only the picture is switched off here. Deactivating the whole object would hide the gripping
  // picture inside it as well.
  SetImage(moving_tool.get(), false);
  SetImage(tweezer_inposition.get(), true);
  SetShown(laser_cut.get(), false);
  SetShown(tissue_underneath.get(), true);
  // Both moves below are given in tray coordinates, so the tweezers leave the wound's object
  // first.
  if (bottom_tray) object().SetParent(bottom_tray.get());
  co_await Seconds(0.5f);
  MoveTo(object(),
         {.position = Vec3{10, -500, 0}, .time = 0.4f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.5f);
  // The patch disappears and the tray picture returns while the tweezers are at the far end of
  // their trip, before they glide back.
  SetShown(damaged_tissue.get(), false);
  SetShown(moving_tool.get(), false);
  if (tray_img) tray_img->set_enabled(true);
  MoveTo(object(),
         {.position = returnPosition, .time = 0.3f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.5f);
  HandBack(0);
}

// ---- skin patch ----

void F_Surgery_Skin::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "SkinCollider")) return;
  other.set_enabled(false);
  SetOwnCollider(false);
  // This tool does not call LandOn, so it locks itself, drops the hold and hides the hints step by
  // step.
  object().set_tag(kLocked);
  DropHold();
  ShowHints(false);
  // The patch leaves the hand for the wound: the tray keeps nothing to show.
  SetShown(moving_tool.get(), false);
  SetShown(other.object().child(1), true);
  SetShown(other.object().child(0), false);
  Finish(other.object(), BoxCentre(other.object()));
  Run(&F_Surgery_Skin::NextTool);
}

Routine F_Surgery_Skin::NextTool() {
  co_await Seconds(0.25f);
  MoveTo(object(),
         {.position = returnPosition, .time = 0.1f, .ease = Ease::kLinear, .local = true});
  // Called without waiting for the 0.1 s glide, since the moving picture was hidden at the
  // contact.
  HandBack(0);
}

// ---- glue ----

void F_Surgery_Glue::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("glue", glue);
}

void F_Surgery_Glue::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "GlueCollider")) return;
  // Kept for GlueBack, which finishes the spot only after the glue has gone home.
  this_collider.Reset(&other.object());
  other.set_enabled(false);
  SetOwnCollider(false);
  LandOn(other.object(), {.position = Vec3{0, 140, 0}, .time = 0.1f, .ease = Ease::kLinear});
  if (glue)
    ScaleTo(*glue, {.scale = Vec3{1, 1, 1},
                    .time = 0.3f,
                    .delay = 0.2f,
                    .ease = Ease::kLinear,
                    .local = true});
  SetShown(other.object().child(1), false);
  SoundController::Do(Sound::PlayMedicineSound);
  Run(&F_Surgery_Glue::GlueBack);
}

Routine F_Surgery_Glue::GlueBack() {
  // The coat starts after 0.2 s and grows for 0.3 s, so it is complete at 0.5 s, before the tool
  // pulses and leaves.
  co_await Seconds(0.6f);
  if (SurgeryTrayManager* tray = manager())
    tray->Run(&SurgeryTrayManager::Pop, Ref<Object>(&object()));
  co_await Seconds(0.31f);
  GlideToTray(object(), bottom_tray.get(), returnPosition);
  co_await Seconds(0.36f);
  ChangeImages();
  if (this_collider) Finish(*this_collider, BoxCentre(*this_collider));
  co_await Seconds(0.25f);
  HandBack(0);
}

// ---- needle ----

void F_Surgery_Stitch::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("sew_collider", sew_collider);
  fields.Required("bandageCollider", bandageCollider);
  fields.Required("head_injury", head_injury);
  fields.Required("new_skin", new_skin);
}

void F_Surgery_Stitch::Start() {
  CanvasTool::Start();
  _switchScene.Reset(engine().FindObjectOfType<SwitchScene>());
}

// OnTriggerStay forwards here too, so this can run on any physics step. Switching off both the
// dot's collider and the needle's own keeps one dot from being counted twice.
void F_Surgery_Stitch::OnTriggerEnter(Collider& other) {
  if (!TouchesTag(other, "StitchColliderTag")) return;
  Object& spot = other.object();
  other.set_enabled(false);
  SetOwnCollider(false);
  // The hints stay up between stitches; SewBack hides them after the last one.
  LandOn(spot,
         {.position = Vec3{125, -15, 0}, .time = 0.1f, .ease = Ease::kLinear, .keep_hints = true});
  SetImage(spot.child(0), false);
  SetImage(spot.child(1), true);
  ++sewed;
  Run(&F_Surgery_Stitch::SewBack);
  SoundController::Do(Sound::PlayStitchesSound);
}

Routine F_Surgery_Stitch::SewBack() {
  RotateTo(object(), {.z = -15, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.21f);
  RotateTo(object(), {.z = 0, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.21f);
  if (bottom_tray) object().SetParent(bottom_tray.get());
  // After stitches one to nine the needle is ready again 0.92 s after the contact: 0.42 s of
  // tilting and 0.5 s of rest. The tenth makes sewed equal to kStitches and falls through to the
  // ending.
  if (sewed < kStitches) {
    co_await Seconds(0.5f);
    Rearm();
    SetOwnCollider(true);
    co_return;
  }
  ShowHints(false);
  // The needle was already put back under the tray above, so no parent is passed.
  GlideToTray(object(), nullptr, returnPosition);
  co_await Seconds(0.36f);
  ChangeImages();
  if (sew_collider) Finish(*sew_collider, {0, 0, -10});
  co_await Seconds(0.2f);
  // The bandage's target is shown before HandBack, so it is in place by the time this tool gives
  // up its turn.
  SetShown(bandageCollider.get(), true);
  SetShown(head_injury.get(), false);
  SetShown(new_skin.get(), true);
  HandBack(0);
  if (_switchScene) _switchScene->Run(&SwitchScene::SwitchToChar_E);
}

// ---- bandage ----

void F_Surgery_Bandage::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("bandage", bandage);
  fields.Optional("showWhenDone", showWhenDone);
  fields.Optional("hideWhenDone", hideWhenDone);
}

void F_Surgery_Bandage::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "BandageCollider")) return;
  LandOn(other.object(), {.position = Vec3{-40, 40, 0}, .time = 0.5f});
  other.set_enabled(false);
  SetOwnCollider(false);
  SetShown(other.object().child(1), false);
  Run(&F_Surgery_Bandage::BandageAni);
}

Routine F_Surgery_Bandage::BandageAni() {
  // The landing takes 0.5 s, so the needle's successor rests for another half second before it
  // starts to roll.
  co_await Seconds(1);
  SoundController::Do(Sound::PlayBandageSound);
  MoveTo(object(), {.x = 155, .time = 1.2f, .ease = Ease::kLinear, .local = true});
  // Ten steps of 0.1 take an empty bandage to full in one second, while the tool slides along x.
  for (int i = 0; i < 10; ++i) {
    if (bandage) bandage->set_fill_amount(bandage->fill_amount() + 0.1f);
    co_await Seconds(0.1f);
  }
  tool_parts::ShowInstead(showWhenDone, hideWhenDone);
  if (SurgeryTrayManager* tray = manager(); tray && bandage)
    tray->Run(&SurgeryTrayManager::Pop, Ref<Object>(&bandage->object()));
  GlideToTray(object(), bottom_tray.get(), returnPosition);
  co_await Seconds(0.36f);
  ChangeImages();
  // The sparkle goes to the bandage itself, not to the contact's object, which this routine is not
  // given.
  if (bandage) Finish(bandage->object(), {0, 0, -10});
  co_await Seconds(0.5f);
  HandBack(0);
}

}  // namespace sw
