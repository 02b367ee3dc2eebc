/*
 * Carries the closing steps of an operation: clips, stitches, medicine and bandage. For clips and
 * needles the tray part handles lifting and dropping, while a collision part on the moving piece
 * fills the places it touches and counts them; medicine and bandage do both in one class. Tags act
 * as the shared lock, since an untagged tool ignores the finger and an untagged needle or bandage
 * takes no place. The last place of a step plays the finish particles, and all but the bandage
 * then enable the next tool by number.
 */
#include "levels/heart/surgery/closing_tools.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/engine.h"
#include "engine/particles.h"
#include "engine/tween.h"
#include "engine/tween_components.h"
#include "levels/heart/constans.h"
#include "levels/heart/portrait_sound_controller.h"
#include "levels/heart/step_timer.h"
#include "levels/tray/move_tool.h"

namespace sw {
namespace {

constexpr const char* kUntagged = "Untagged";

// Null and objects without an image are passed over, so callers can hand in child(n) unchecked.
void SetImage(Object* object, bool on) {
  if (object)
    if (auto* image = object->Get<Image>()) image->set_enabled(on);
}

void SetCollider(Object* object, bool on) {
  if (object)
    if (auto* box = object->Get<Collider>()) box->set_enabled(on);
}

void Pulse(Object& object, bool on) {
  if (auto* pulse = object.Get<ScaleTween>()) pulse->set_enabled(on);
}

void SetAlpha(Image& image, float alpha) {
  Color c = image.color();
  c.a = alpha;
  image.set_color(c);
}

/// Fades an image's own colour, on game time or real time.
/// The sibling of `place` nearest to it whose collider still takes a tool.
const Object* NearestOpenPlace(const Object& place) {
  // A filled place has its collider off and is skipped, so the result is null once all the others
  // are filled. At equal distance the earlier sibling wins.
  const Object* nearest = nullptr;
  float best = 0;
  if (!place.parent()) return nullptr;
  for (const auto& other : place.parent()->children()) {
    const auto* box = other->Get<Collider>();
    if (other.get() == &place || !box || !box->enabled()) continue;
    const float d = glm::length(other->position() - place.position());
    if (!nearest || d < best) {
      nearest = other.get();
      best = d;
    }
  }
  return nearest;
}

// Starts from the alpha the image has now and leaves its other colour values alone. The Ref is
// checked at each step, so an image that goes away during the fade is not written to.
void FadeImage(Image& image, float to, float time, bool real_time = false) {
  Ref<Image> target(&image);
  ValueTo(image.object(), image.color().a, to,
          [target](float a) {
            if (target) SetAlpha(*target, a);
          },
          {.time = time, .ease = Ease::kLinear, .real_time = real_time});
}

}  // namespace

// ---- clips ----

void HS_Clips::Describe(Fields& fields) {
  SurgeryTool::Describe(fields);
  fields.Method("ShowClip", &HS_Clips::ShowClip);
}

// The box stays in the tray; only the clip comes out.
void HS_Clips::Lift() {
  if (object().untagged()) return;
  // A ShowClip still waiting from the last drop would hide the clip while it is in the hand.
  Cancel(&HS_Clips::ShowClip);
  StopTweens(*moving_tool, TweenKind::kMove);
  Pulse(object(), false);
  SetImage(moving_tool.get(), true);
  ShowHints();
}

void HS_Clips::Carry() {
  if (!object().untagged()) FollowPointer(*moving_tool);
}

void HS_Clips::Drop() {
  if (object().untagged()) return;
  Pulse(object(), true);
  MoveTo(*moving_tool, {.position = returnPosition, .time = 0.25f, .local = true});
  Cancel(&HS_Clips::ShowClip);
  // Comes shortly before the 0.25 s move ends, so the clip disappears as it reaches the box.
  After(0.21f, &HS_Clips::ShowClip);
  HideHints();
}

void HS_Clips::ShowClip() {
  if (tray_img) tray_img->set_enabled(true);
  SetImage(moving_tool.get(), false);
}

void HS_ClipCollision::Describe(Fields& fields) {
  fields.Required("clipcoll", clipcoll);
  fields.Optional("pliercoll", pliercoll);
  fields.Optional("skeletonParent", skeletonParent);
}

void HS_ClipCollision::Awake() { tray_clip.Reset(object().parent()); }

void HS_ClipCollision::Start() { _manager.Reset(engine().FindObjectOfType<HS_Tools>()); }

// A clip in the box that is not out yet places nothing; the count ends the step once.
void HS_ClipCollision::OnTriggerEnter(Collider& other) {
  if (other.object().tag() != "ClipColliderTag" || clip >= 11) return;
  if (!tray_clip || tray_clip->untagged()) return;
  // clip counts the filled places, from 0 to 11. Switching off the collider of the place below
  // keeps it from being counted twice.
  ++clip;
  SetImage(&object(), false);
  SetImage(other.object().child(0), true);
  SetImage(other.object().child(1), false);
  other.set_enabled(false);
  // Clips one to ten end here; the eleventh goes on to close the step.
  if (clip < 11) return;
  // With the tag gone, Lift, Carry and Drop of the box return at once, so a finger still down
  // cannot move the clip after it is set back to its place below.
  tray_clip->set_tag(kUntagged);
  StopTweens(object());
  object().local_position = {0, 0, 0};
  if (_manager) _manager->EnableTool(5);
  // From here on both groups of places move along with skeletonParent.
  if (skeletonParent) {
    if (pliercoll) pliercoll->SetParent(skeletonParent.get());
    if (clipcoll) clipcoll->SetParent(skeletonParent.get());
  }
  if (_manager) _manager->PlayFinishParticles(*other.object().parent(), {0, -120, -10});
  SoundController_Portrait2D::Do(PortraitSound::PlayCollisionSound);
  MoveTo(*tray_clip, {.position = Vec3{500, 0, 0},
                      .time = 0.25f,
                      .delay = 0.26f,
                      .ease = Ease::kInBack,
                      .local = true});
}

// ---- needles ----

void HS_Sew::Describe(Fields& fields) {
  SurgeryTool::Describe(fields);
  fields.Optional("vein_hints", vein_hints);
  fields.Optional("cut_hints", cut_hints);
  fields.Optional("turn", turn);
}

void HS_Sew::ShowTurnHints(bool on) {
  // turn 0 means the vein hints and any other value the cut hints; a stitch on a vessel sets it to
  // 1.
  for (auto& hint : turn == 0 ? vein_hints : cut_hints)
    if (hint) hint->SetActive(on);
}

// The needle comes out of its packet; the packet stays in the tray.
void HS_Sew::Lift() {
  if (object().untagged()) return;
  // Drop may have left this call waiting, and it must not act on a needle that is in the hand
  // again.
  Cancel(&TrayTool::ChangeImages);
  StopTweens(*moving_tool, TweenKind::kMove);
  Pulse(object(), false);
  moving_tool->SetActive(true);
  ShowTurnHints(true);
}

void HS_Sew::Carry() {
  if (!object().untagged()) FollowPointer(*moving_tool);
}

void HS_Sew::Drop() {
  if (object().untagged()) return;
  Pulse(object(), true);
  MoveTo(*moving_tool, {.position = returnPosition, .time = 0.25f, .local = true});
  Cancel(&TrayTool::ChangeImages);
  After(0.21f, &TrayTool::ChangeImages);
  ShowTurnHints(false);
}

void HS_SewCollision::Describe(Fields& fields) {
  fields.Optional("heart", heart);
  fields.Optional("gestureHint", gestureHint);
}

// The hand starts at the stitch just made and slides towards the nearest place still open.
void HS_SewCollision::ShowGesture(Object* at) {
  if (!gestureHint) return;
  // Hidden first and left so when there is no stitch to start from or no open place, which is how
  // a new drag clears the hint.
  gestureHint->SetActive(false);
  const Object* next = at ? NearestOpenPlace(*at) : nullptr;
  if (!next) return;
  // The hint slides its hand along its own -x; turned that way, with the hand kept upright.
  const Vec3 way = next->position() - at->position();
  // A place straight to the right gives 0 + 180, which points the hint's -x to the right; one
  // straight above gives 90 + 180 = 270. The hand gets the opposite angle, so the two turns cancel
  // out.
  const float angle = glm::degrees(std::atan2(way.y, way.x)) + 180;
  gestureHint->set_position(at->position());
  gestureHint->set_rotation({0, 0, angle});
  if (Object* hand = gestureHint->FindChild("Hand")) hand->local_rotation = {0, 0, -angle};
  gestureHint->SetActive(true);
}

// The packet is remembered now, because the first stitch hangs the needle under its place and
// parent() no longer leads back here.
void HS_SewCollision::Awake() { tray_sew.Reset(object().parent()); }

void HS_SewCollision::Start() { _manager.Reset(engine().FindObjectOfType<HS_Tools>()); }

HS_Sew* HS_SewCollision::packet() const {
  // Null while the needle hangs under a stitch place; OnDrag then moves the needle by itself
  // instead of passing the drag to the packet.
  return tray_sew && object().parent() == tray_sew.get() ? tray_sew->Get<HS_Sew>() : nullptr;
}

// Until its first stitch the needle belongs to its packet: a finger that catches it on its way
// back takes the packet up again, and letting go sends it home again.
void HS_SewCollision::OnBeginDrag(const PointerEvent& event) {
  if (HS_Sew* from = packet()) from->OnBeginDrag(event);
  ShowGesture(nullptr);
}

void HS_SewCollision::OnDrag(const PointerEvent& event) {
  if (HS_Sew* from = packet()) {
    from->OnDrag(event);
  } else {
    Drag();
  }
}

void HS_SewCollision::OnEndDrag(const PointerEvent& event) {
  if (HS_Sew* from = packet()) from->OnEndDrag(event);
}

void HS_SewCollision::Drag() {
  if (!object().untagged()) FollowPointer(object());
}

// A needle at work, or done, takes no stitch; each needle takes only its own places.
void HS_SewCollision::OnTriggerEnter(Collider& other) {
  if (object().untagged() || sew >= needed()) return;
  const char* place = vessels() ? "SewVeinColliderTag" : "SewCutColliderTag";
  if (other.object().tag() != place) return;
  ++sew;
  if (!vessels()) other.object().SetAsLastSibling();
  // From the first stitch on the packet can't be lifted, and a ChangeImages left from a drop is
  // called off before it can touch the needle at work.
  if (tray_sew) {
    tray_sew->set_tag(kUntagged);
    if (auto* packet = tray_sew->Get<TrayTool>()) packet->Cancel(&TrayTool::ChangeImages);
  }
  // Stitch gives the tag back when it is done; until then the needle can't be dragged away or
  // start a second stitch.
  object().set_tag(kUntagged);
  other.set_enabled(false);
  // A flight home begun by Drop would pull against the move below, so it is stopped first. After
  // SetParent the target 5, -62 is measured from the place.
  StopTweens(object());
  object().SetParent(&other.object());
  MoveTo(object(), {.position = Vec3{5, -62, 0}, .time = 0.4f, .local = true});
  Run(&HS_SewCollision::Stitch, Ref<Object>(&other.object()));
  SetImage(other.object().child(1), false);
  if (vessels())
    if (tray_sew)
      if (auto* packet = tray_sew->Get<HS_Sew>()) packet->turn = 1;
}

// One stitch takes about half a second: 0.2 s to settle, 0.11 s for the tilt to 12 degrees, and
// 0.2 s for the turn back. The place's first child appears as the needle turns back.
Routine HS_SewCollision::Stitch(Ref<Object> target) {
  co_await Seconds(0.2f);
  RotateTo(object(), {.z = 12, .time = 0.1f, .ease = Ease::kInOutSine, .local = true});
  SoundController_Portrait2D::Do(PortraitSound::PlayStitchesSound);
  co_await Seconds(0.11f);
  RotateTo(object(), {.z = 0, .time = 0.1f, .ease = Ease::kInOutSine, .local = true});
  if (target && target->child(0)) target->child(0)->SetActive(true);
  co_await Seconds(0.2f);
  // With places left, the tag returns and the hint points on from this one. After the last stitch
  // the tag stays off, so nothing can catch the needle while SewBack takes it home.
  if (sew < needed()) {
    object().set_tag("MovingToolsTag");
    ShowGesture(target.get());
    co_return;
  }
  if (tray_sew) tray_sew->set_tag(kUntagged);
  Run(&HS_SewCollision::SewBack);
  if (!target) co_return;
  Object* row = target->parent();
  // A finished row of vessels is hung under the heart and moves with it from now on.
  if (vessels() && heart) row->SetParent(heart.get());
  if (_manager) _manager->PlayFinishParticles(*row, {0, vessels() ? -50.f : -200.f, -10});
}

Routine HS_SewCollision::SewBack() {
  co_await Seconds(0.5f);
  if (!tray_sew) co_return;
  // Back under the packet, the needle slides out together with it; the wait of 0.26 s lets its own
  // 0.25 s move end first.
  object().SetParent(tray_sew.get());
  MoveTo(object(), {.position = Vec3{0, 0, 0}, .time = 0.25f, .local = true});
  co_await Seconds(0.26f);
  Ref<HS_Tools> manager = _manager;
  // The vessel needle hands over to tool 8, the needle for the cut to tool 12.
  const int next = vessels() ? 8 : 12;
  MoveTo(*tray_sew,
         {.position = Vec3{500, 0, 0}, .time = 0.3f, .ease = Ease::kInBack, .local = true});
  // The needle hides with this, so the tray is told first.
  if (manager) manager->EnableTool(next);
  object().SetActive(false);
}

// ---- medicine ----

void HS_Medicine::Describe(Fields& fields) {
  SurgeryTool::Describe(fields);
  fields.Required("cap", cap);
  fields.Required("medicine", medicine);
  fields.Optional("bandage_collider", bandage_collider);
  fields.Method("BottleImages", &HS_Medicine::BottleImages);
}

void HS_Medicine::Awake() {
  SurgeryTool::Awake();
  // Starts clear, because the fade in BottleAnimation sets out from the alpha it finds.
  SetAlpha(*medicine, 0);
}

// Bottle and cap are shown and hidden together, in exchange for the picture in the tray.
void HS_Medicine::ShowBottle(bool on) {
  SetImage(moving_tool.get(), on);
  SetImage(cap.get(), on);
}

void HS_Medicine::Lift() {
  if (object().untagged()) return;
  // Left waiting from a drop, this would swap the bottle in the hand for the tray picture.
  Cancel(&HS_Medicine::BottleImages);
  StopTweens(object(), TweenKind::kMove);
  Pulse(object(), false);
  if (tray_img) tray_img->set_enabled(false);
  ShowBottle(true);
  RotateTo(*cap, {.z = 45, .time = 0.3f, .ease = Ease::kInOutSine});
  MoveTo(*cap,
         {.position = Vec3{-160, -52, 0}, .time = 0.3f, .ease = Ease::kLinear, .local = true});
  ShowHints();
}

void HS_Medicine::Drop() {
  if (object().untagged()) return;
  Pulse(object(), true);
  MoveTo(object(), {.position = returnPosition, .time = 0.25f, .local = true});
  MoveTo(*cap, {.position = Vec3{15, 100, 0}, .time = 0.25f, .ease = Ease::kLinear, .local = true});
  RotateTo(*cap, {.z = 0, .time = 0.25f, .local = true});
  Cancel(&HS_Medicine::BottleImages);
  // Bottle and cap need 0.25 s to get home, and the tray picture takes over as they arrive.
  After(0.25f, &HS_Medicine::BottleImages);
  HideHints();
}

void HS_Medicine::BottleImages() {
  if (tray_img) tray_img->set_enabled(true);
  ShowBottle(false);
}

void HS_Medicine::OnLanded(Collider& target) {
  Cancel(&HS_Medicine::BottleImages);
  // Hung under the target, the bottle takes the same offset and tilt wherever it was let go.
  // Tweens stop before the position is set, or a running move would overwrite it.
  object().SetParent(&target.object());
  StopTweens(object());
  object().local_position = {110, -100, 0};
  RotateTo(object(), {.z = 40, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  SetImage(target.object().child(1), false);
  Run(&HS_Medicine::BottleAnimation);
  // Set after Run, yet in time: BottleGoBack reads it only after waits of 0.5, 0.2 and 1.5 s.
  medicine_coll.Reset(&target.object());
}

Routine HS_Medicine::BottleAnimation() {
  // Waits out the 0.5 s tilt begun in OnLanded, so the sound and the pouring start with the bottle
  // tipped.
  co_await Seconds(0.5f);
  SoundController_Portrait2D::Do(PortraitSound::PlayPyodineSound);
  medicine->set_enabled(true);
  FadeImage(*medicine, 1, 1.2f);
  if (moving_tool && moving_tool->child(0))
    if (auto* pour = moving_tool->child(0)->Get<ParticleSystem>()) pour->Play();
  co_await Seconds(0.2f);
  MoveTo(object(),
         {.position = Vec3{80, 260, 0}, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  Run(&HS_Medicine::BottleGoBack);
}

Routine HS_Medicine::BottleGoBack() {
  // The fade in has 1.0 s left and the move 0.5 s, so both are over before the fade out and the
  // way home begin.
  co_await Seconds(1.5f);
  if (medicine_coll) Finish(*medicine_coll, {0, 55, -10});
  FadeImage(*medicine, 0, 3.5f, true);
  // returnPosition is measured from the tray, so the bottle changes parent before it moves.
  object().SetParent(bottom_tray.get());
  RotateTo(*cap, {.z = 0, .time = 0.25f, .ease = Ease::kInOutSine});
  MoveTo(*cap, {.position = Vec3{16, 94, 0}, .time = 0.25f, .ease = Ease::kLinear, .local = true});
  MoveTo(object(),
         {.position = returnPosition, .time = 0.25f, .ease = Ease::kLinear, .local = true});
  RotateTo(object(), {.z = 0, .time = 0.25f, .ease = Ease::kLinear, .local = true});
  tray().EnableTool(13);
  // The bandage's places are switched on together with its tool.
  if (bandage_collider) bandage_collider->SetActive(true);
  After(0.25f, &HS_Medicine::BottleImages);
  LeaveTray();
}

// ---- bandage ----

void HS_Bandage::Describe(Fields& fields) { SurgeryTool::Describe(fields); }

void HS_Bandage::Start() {
  SurgeryTool::Start();
  _timer.Reset(engine().FindObjectOfType<GpTimer>());
}

// Only the roll in the hand lays a strip, one place at a time.
void HS_Bandage::OnTriggerEnter(Collider& other) {
  if (object().untagged() || bandaged >= 7 || other.object().tag() != "BandageColliderTag") return;
  other.set_enabled(false);
  Lock();
  object().SetParent(&other.object());
  other.object().SetAsLastSibling();
  MoveTo(object(), {.position = Vec3{0, 0, 0}, .time = 0.1f, .local = true});
  Run(&HS_Bandage::BandageAnimation, Ref<Object>(&other.object()));
  SetImage(other.object().child(0), false);
}

Routine HS_Bandage::BandageAnimation(Ref<Object> place) {
  // Counted before the first wait, so the test after the animation already includes this strip.
  ++bandaged;
  Ref<Image> strip(place ? place->Get<Image>() : nullptr);
  co_await Seconds(0.5f);
  MoveTo(object(),
         {.position = Vec3{-135, -18, 0}, .time = 0.1f, .ease = Ease::kLinear, .local = true});
  SoundController_Portrait2D::Do(PortraitSound::PlayBandageSound);
  co_await Seconds(0.1f);
  // Eleven steps of 0.15 come to 1.65: a strip that starts empty passes full at the seventh, 1.05,
  // and the other steps give the roll time to reach the far end.
  for (int fill = 0; fill < 11; ++fill) {
    co_await Seconds(0.1f);
    if (strip) strip->set_fill_amount(strip->fill_amount() + 0.15f);
    MoveTo(object(),
           {.position = Vec3{325, 35, 0}, .time = 0.8f, .ease = Ease::kLinear, .local = true});
  }
  co_await Seconds(0.3f);
  // Tag and collider come back after the last strip too; from then on the count of 7 is what turns
  // further places away.
  object().set_tag("MoveToolTag");
  Home(0.25f, 0.25f);
  SetCollider(&object(), true);
  if (bandaged < 7) co_return;
  if (place && place->parent()) Finish(*place->parent(), {0, -130, -10});
  if (operation()) operation()->Invoke("ShowWellDonePopup", 2);
  // Operation 2 leaves the clock's bar as it is; the others call the clock off here, before time
  // can run out under the closing popup.
  if (Constans::GP_NO != 2 && _timer) _timer->BarBack();
}

}  // namespace sw
