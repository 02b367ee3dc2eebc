/*
 * Runs four turns in which the membrane and then the lungs are moved aside, and later the lungs
 * and then the membrane are put back, each with a left and a right side. HS_Jhilri is the dragged
 * tool: it lands on a spot of the current turn and shows its in-place picture. A tap on that
 * picture reaches HS_JhilriAnimation, which finds the side from the name of the tool's parent,
 * moves the body part and sends the tool home. When both sides are done, PairDone advances the
 * turn and brings on what comes next.
 */
#include "levels/heart/surgery/membrane_tool.h"

#include <string_view>

#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/tween_components.h"
#include "levels/heart/constans.h"
#include "levels/heart/portrait_sound_controller.h"
#include "levels/heart/surgery/heart_props.h"
#include "levels/heart/surgery/popup_manager.h"
#include "levels/heart/surgery/rib_tools.h"

namespace sw {
namespace {

constexpr const char* kUntagged = "Untagged";

/// One side of one turn: where the tool sits and where the tap sends it and the body part.
struct Side {
  // Compared with the whole name of the spot, so renaming a spot in the scene breaks its row.
  std::string_view target;
  // Rows 2 * turn and 2 * turn + 1 must belong to this turn: turn_hints and side_done use the same
  // numbering, so turn 2 owns entries 4 and 5.
  int turn;
  bool left;
  Vec3 landing;
  // A value of -1 mirrors the tool for the opposite side.
  float scale_x;
  // Local to the spot, which is still the tool's parent when the tap moves it.
  Vec3 tool_to;
  Vec3 part_to;
  Vec3 particles;
};

// In turn order; the membrane's two sides first.
constexpr Side kSides[] = {
    {"JhilriCollider_left", 0, true, {-40, 140, 0}, 1, {-230, 140, 0}, {-320, 0, 0}, {-90, 0, -10}},
    {"JhilriCollider_right", 0, false, {40, 140, 0}, -1, {230, 140, 0}, {320, 0, 0}, {180, 0, -10}},
    {"LungCollider_left", 1, true, {-48, 140, 0}, 1, {-167, 140, 0}, {-300, 50, 0}, {-100, 0, -10}},
    {"LungCollider_right", 1, false, {55, 140, 0}, -1, {167, 140, 0}, {300, 50, 0}, {180, 0, -10}},
    {"LungBack_left", 2, true, {85, 140, 0}, -1, {210, 140, 0}, {-180, 50, 0}, {-65, -30, -10}},
    {"LungBack_right", 2, false, {-85, 140, 0}, 1, {-205, 140, 0}, {180, 50, 0}, {65, -30, -10}},
    {"JhilriBack_left", 3, true, {100, 140, 0}, -1, {278, 140, 0}, {-120, 50, 0}, {-70, 0, -10}},
    {"JhilriBack_right", 3, false, {-100, 140, 0}, 1, {-278, 140, 0}, {120, 50, 0}, {70, 0, -10}},
};

// Gives the row in kSides, or -1 for a name that is no spot; the bound has to match the table's
// length.
int SideOf(std::string_view name) {
  for (int i = 0; i < 8; ++i)
    if (kSides[i].target == name) return i;
  return -1;
}

void SetImage(Object* object, bool on) {
  if (object)
    if (auto* image = object->Get<Image>()) image->set_enabled(on);
}

}  // namespace

void HS_Jhilri::Describe(Fields& fields) {
  SurgeryTool::Describe(fields);
  fields.Optional("jhilriremove_hint_l", turn_hints[0]);
  fields.Optional("jhilriremove_hint_r", turn_hints[1]);
  fields.Optional("lungsremove_hint_l", turn_hints[2]);
  fields.Optional("lungsremove_hint_r", turn_hints[3]);
  fields.Optional("lungback_hint_l", turn_hints[4]);
  fields.Optional("lungback_hint_r", turn_hints[5]);
  fields.Optional("jhilriback_hint_l", turn_hints[6]);
  fields.Optional("jhilriback_hint_r", turn_hints[7]);
  fields.Optional("tapHint", tapHint);
  fields.Method("MoveOut", &HS_Jhilri::MoveOut);
}

void HS_Jhilri::Awake() {
  SurgeryTool::Awake();
  // OnTriggerEnter uses this child without a null check, so the moving tool must have one.
  jhilri_inpos.Reset(moving_tool->child(0));
}

void HS_Jhilri::ShowTurnHints(bool on) {
  // Depends on the current turn, so hints have to be hidden before PairDone raises it; the landing
  // does that ahead of the tap.
  for (int i : {2 * turn, 2 * turn + 1})
    if (turn_hints[i]) turn_hints[i]->SetActive(on);
}

void HS_Jhilri::ShowTapHint(bool on) {
  if (tapHint) tapHint->SetActive(on);
}

void HS_Jhilri::SetImages(bool in_hand, bool in_place) {
  SetImage(moving_tool.get(), in_hand);
  SetImage(jhilri_inpos.get(), in_place);
}

// Taken up again on its way back from a side: it is the player's from here.
void HS_Jhilri::Lift() {
  if (object().untagged()) return;
  // JhilriBack may still be in its wait and would call Home on a tool already in the hand; a
  // pending TrayLook would likewise hide the held picture.
  Stop(&HS_Jhilri::JhilriBack);
  Cancel(&HS_Jhilri::TrayLook);
  // After a landing the tool is still a child of the spot, and its x scale may be -1, so both
  // parent and scale are put back.
  if (bottom_tray && object().parent() != bottom_tray.get()) object().SetParent(bottom_tray.get());
  object().local_scale = {1, 1, 1};
  if (auto* box = object().Get<Collider>()) box->set_enabled(true);
  BeginDrag();
  SetImages(true, false);
  ShowTurnHints(true);
}

void HS_Jhilri::Drop() {
  if (object().untagged()) return;
  EndDrag();
  // Cancelling before scheduling leaves a single TrayLook due, timed from the latest release.
  Cancel(&HS_Jhilri::TrayLook);
  After(0.21f, &HS_Jhilri::TrayLook);
  ShowTurnHints(false);
}

// Its pulse gives it its size in the tray again.
void HS_Jhilri::TrayLook() {
  if (tray_img) tray_img->set_enabled(true);
  SetImages(false, false);
  if (auto* pulse = object().Get<ScaleTween>()) pulse->PlayForward();
  if (auto* box = object().Get<Collider>()) box->set_enabled(true);
}

void HS_Jhilri::OnTriggerEnter(Collider& other) {
  const int side = SideOf(other.object().name());
  // Spots of another turn are ignored, as are all spots while the tool is untagged.
  if (side < 0 || object().untagged() || kSides[side].turn != turn) return;
  // In the first turn, toolMove blocks a second landing until WaitForSec sets it again 0.1 s
  // later.
  if (kSides[side].turn == 0 && !toolMove) return;
  // A release just before the landing may have left a TrayLook due, which would swap the in-place
  // picture for the tray one.
  Cancel(&HS_Jhilri::TrayLook);
  Lock();
  other.set_enabled(false);
  Settle(other.object(), object(), {.position = kSides[side].landing, .time = 0.1f});
  object().local_scale = {kSides[side].scale_x, 1, 1};
  SetImages(false, true);
  // The tag arms the tap, since JhilriClick ignores an untagged picture.
  jhilri_inpos->set_tag("MoveToolTag");
  ShowTapHint(true);
  SetImage(other.object().child(0), false);
  ShowTurnHints(false);
  PopSelf();
  SoundController_Portrait2D::Do(PortraitSound::PlayCollisionSound);
  if (kSides[side].turn == 0) {
    toolMove = false;
    Run(&HS_Jhilri::WaitForSec);
  }
}

Routine HS_Jhilri::WaitForSec() {
  co_await Seconds(0.1f);
  toolMove = true;
}

Routine HS_Jhilri::JhilriBack() {
  // The tap's moves last 0.5 s, so the tool rests for 0.2 s before it flies home.
  co_await Seconds(0.7f);
  Home(0.25f, 0.25f);
  After(0.25f, &HS_Jhilri::TrayLook);
}

void HS_Jhilri::MoveOut() {
  MoveTo(object(),
         {.position = Vec3{500, 0, 0}, .time = 0.25f, .ease = Ease::kInBack, .local = true});
}

void HS_JhilriAnimation::Describe(Fields& fields) {
  fields.Required("tray_jhilri", tray_jhilri);
  fields.Required("jhilri_left", jhilri_left);
  fields.Required("jhilri_right", jhilri_right);
  fields.Required("lung_left", lung_left);
  fields.Required("lung_right", lung_right);
  fields.Required("jhilri_coll", jhilri_coll);
  fields.Required("lung_coll", lung_coll);
  fields.Required("lungback_coll", lungback_coll);
  fields.Required("jhilriback_coll", jhilriback_coll);
  fields.Method("JhilriClick", &HS_JhilriAnimation::JhilriClick);
}

void HS_JhilriAnimation::Start() {
  _jhilriScript.Reset(tray_jhilri->Get<HS_Jhilri>());
  _tray.Reset(engine().FindObjectOfType<HS_Handtray>());
  _manager.Reset(engine().FindObjectOfType<HS_Tools>());
  _popupManager.Reset(engine().FindObjectOfType<HS_PopupManager>());
}

// One tap a landing: the tool is untagged by the first, so a second tap finds nothing to do.
void HS_JhilriAnimation::JhilriClick() {
  if (object().untagged()) return;
  parent.Reset(tray_jhilri->parent());
  const int side = parent ? SideOf(parent->name()) : -1;
  // Leaving before the tag is cleared means that a tap with no known spot is not used up.
  if (side < 0) return;
  object().set_tag(kUntagged);
  if (_jhilriScript) _jhilriScript->ShowTapHint(false);
  const Side& s = kSides[side];
  side_done[side] = true;
  // Turns 0 and 3 move the membrane, 1 and 2 the lungs. The left membrane goes to x -320 in turn 0
  // and comes back to -120 in turn 3.
  Object& part = *(s.turn == 0 || s.turn == 3 ? (s.left ? jhilri_left : jhilri_right)
                                              : (s.left ? lung_left : lung_right));
  MoveTo(*tray_jhilri, {.position = s.tool_to, .time = 0.5f, .local = true});
  MoveTo(part, {.position = s.part_to, .time = 0.5f, .local = true});
  // Has to come before PairDone, which clears this tag again when the turn is over. After one side
  // only, the tool stays tagged and can be lifted for the other.
  tray_jhilri->set_tag("MoveToolTag");
  if (_jhilriScript) _jhilriScript->Run(&HS_Jhilri::JhilriBack);
  // The right side of turn 1 is row 3: pair is 2, and entries 2 and 3 must both be set. The sides
  // may be done in either order.
  const int pair = s.turn * 2;
  if (side_done[pair] && side_done[pair + 1]) PairDone(s.turn);
  Object* group = s.turn <= 1   ? jhilri_coll.get()
                  : s.turn == 2 ? lungback_coll.get()
                                : jhilriback_coll.get();
  if (_manager && group) _manager->PlayFinishParticles(*group, s.particles);
  SoundController_Portrait2D::Do(PortraitSound::PlayJhilriSound);
}

void HS_JhilriAnimation::PairDone(int turn) {
  tray_jhilri->set_tag(kUntagged);
  if (_jhilriScript) {
    // The sheet back over the heart is the last turn.
    if (turn < 3) _jhilriScript->turn = turn + 1;
    // JhilriBack needs 0.7 s of waiting and 0.25 s to get home, 0.95 s in all, so at 1.4 s the
    // tool leaves from its slot.
    _jhilriScript->Invoke("MoveOut", 1.4f);
  }
  switch (turn) {
    case 0:
      lung_coll->SetActive(true);
      NextTool(6);
      break;
    case 1:
      lungback_coll->SetActive(true);
      // With GP_NO 2 or 3 the popup opens at this point, and tool 7 is not unlocked from here.
      if (Constans::GP_NO == 2 || Constans::GP_NO == 3) {
        if (_popupManager) _popupManager->OpenPopup();
      } else {
        NextTool(7);
      }
      break;
    case 2:
      // BringTrayWithSkeleton adds a 1 s delay of its own, so the tray starts to slide about 2 s
      // after the tap.
      if (_tray) _tray->Invoke("BringTrayWithSkeleton", 1);
      jhilriback_coll->SetActive(true);
      break;
    case 3:
      if (auto* strecher = engine().FindObjectOfType<HS_Strecher>()) strecher->ArmHandle();
      break;
    default:
      break;
  }
}

// Kept by the tray, since this picture hides once the tool is back in it.
void HS_JhilriAnimation::NextTool(int slot) {
  if (_manager) _manager->After(1.f, &HeartTray::EnableTool, slot);
}

}  // namespace sw
