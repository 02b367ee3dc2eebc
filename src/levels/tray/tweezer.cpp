/*
 * Passes two things, one after the other, from the wound to the hand tray. A pick-up switches the
 * tweezer's tips off, shows a closed picture and calls the tray in; the tray's trigger then
 * recognises that picture by name, shows the matching item and later switches the tips on again.
 * The two colliders act as gates: the tips are on only while something may be taken, the tray's
 * box only while it waits. The second delivery sends the tweezer home.
 */
#include "levels/tray/tweezer.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "levels/tray/move_tool.h"
#include "shell/sound_controller.h"

namespace sw {

void Stomach_Tweezer::Describe(Fields& fields) { fields.Required("tweezer_open", tweezer_open); }

void Stomach_Tweezer::Awake() {
  _tray.Reset(engine().FindObjectOfType<Stomach_HandTray>());
  // Child 0 carries the collider of the tips. EnableTweezer looks it up by the same index, so the
  // child order must hold.
  moving_tool.Reset(object().child(0));
}

void Stomach_Tweezer::Update() {
  if (isCollided) FollowPointer(object());
}

Collider* Stomach_Tweezer::PickArea() const {
  return moving_tool ? moving_tool->Get<BoxCollider>() : nullptr;
}

// The first thing is taken with the tweezer in the hand; the next with the tweezer that already
// follows the finger, once its tips are open again. A tweezer that carries something takes
// nothing more on its way to the tray.
void Stomach_Tweezer::OnTriggerEnter(Collider& other) {
  if (other.object().tag() != "TweezerCollideTag") return;
  Collider* tips = PickArea();
  if (!tips || !tips->enabled()) return;
  if (!isCollided && (object().untagged() || !drag().held())) return;
  const std::string& scene = engine().scene_name();
  if (scene == "Stomach") {
    drag().Lock();
    // Read before PickUp, which hangs the item under the tweezer; afterwards the parent would be
    // the tweezer and the sparkle would play there.
    forParticles.Reset(other.object().parent());
    PickUp(other, "fish");
    if (ToolsManager* m = manager(); m && forParticles) m->PlayFinishParticles(*forParticles, {});
  } else if (scene == "BloodCount") {
    drag().Lock();
    PickUp(other, "purple1");
  }
}

void Stomach_Tweezer::PickUp(Collider& item, std::string_view first_kind) {
  // Both colliders go off at once, so neither the same item nor a second one can trigger another
  // pick-up while this one is carried.
  PickArea()->set_enabled(false);
  item.set_enabled(false);
  Object& thing = item.object();
  if (auto* picture = thing.Get<SpriteRenderer>()) picture->set_enabled(false);
  thing.SetParent(&object());
  // Its marker would travel along with it.
  if (Object* marker = thing.child(0)) marker->SetActive(false);
  // Only the renderer is switched off: the closed pictures are children of this object and would
  // vanish with it if it were deactivated.
  tweezer_open->set_enabled(false);
  // The kind picks the child in both hands: "fish" or "purple1" gives 0, the other item of the
  // scene gives 1, and the hand tray uses the same numbering.
  const int kind = thing.name() == first_kind ? 0 : 1;
  if (Object* closed = tweezer_open->object().child(kind)) closed->SetActive(true);
  isCollided = true;
  if (_tray) _tray->BringTray();
  SoundController::Do(Sound::PlayBoneCollision);
}

Routine Stomach_Tweezer::TweezerBack() {
  co_await Seconds(1);
  // Ends the following in Update first; otherwise the pointer would keep pulling the tweezer while
  // ToolBack brings it home.
  isCollided = false;
  drag().Run(&MoveTool::ToolBack, 0.1f);
}

// ---- the hand tray ----

void Stomach_HandTray::Describe(Fields& fields) {
  fields.Required("tweezer", tweezer);
  fields.Optional("marker", marker);
}

void Stomach_HandTray::Awake() { _tweezer.Reset(tweezer->Get<Stomach_Tweezer>()); }

void Stomach_HandTray::BringTray() {
  // The box is on only from here until the delivery, so the tray reacts to nothing while it is
  // away.
  if (auto* own = object().Get<BoxCollider>()) own->set_enabled(true);
  for (int i = 0; i < 2; ++i)
    if (Object* item = object().child(i)) item->SetActive(false);
  // Its marker asks for the next thing.
  if (marker) marker->SetActive(true);
  MoveTo(object(), {.x = 0, .time = 0.5f, .ease = Ease::kOutBack, .local = true});
}

void Stomach_HandTray::TrayBack() {
  MoveTo(object(), {.x = 5, .time = 0.5f, .ease = Ease::kInBack, .local = true});
}

void Stomach_HandTray::EnableTweezer() {
  if (Object* tips = tweezer->child(0))
    if (auto* box = tips->Get<BoxCollider>()) box->set_enabled(true);
}

void Stomach_HandTray::OnTriggerEnter(Collider& other) {
  auto* own = object().Get<BoxCollider>();
  if (!own || !own->enabled()) return;
  const std::string& name = other.object().name();
  const bool fish = name == "fish_tweezer" || name == "shell_tweezer";
  const bool purple = name == "tweezer_purple1" || name == "tweezer_purple2";
  if (!fish && !purple) return;
  // What enters is the closed picture, not the item, so its name decides: "fish_tweezer" and
  // "tweezer_purple1" give 0, "shell_tweezer" and "tweezer_purple2" give 1.
  const int kind = name == "fish_tweezer" || name == "tweezer_purple1" ? 0 : 1;
  Object& held = other.object();
  Object* open = held.parent();
  if (open)
    if (auto* picture = open->Get<SpriteRenderer>()) picture->set_enabled(true);
  if (auto* picture = held.Get<SpriteRenderer>()) picture->set_enabled(false);
  held.SetActive(false);
  if (Object* item = object().child(kind)) item->SetActive(true);
  if (marker) marker->SetActive(false);
  // Off before anything else can enter, so one delivery raises tweezed only once.
  own->set_enabled(false);
  After(0.5f, &Stomach_HandTray::TrayBack);
  // The tray waits 0.5 s and slides for 0.5 s, so the tips come back on when it has gone.
  After(1.f, &Stomach_HandTray::EnableTweezer);
  tweezed += 1;
  if (tweezed == 2 && _tweezer) _tweezer->Run(&Stomach_Tweezer::TweezerBack);
  // The fish scene has had its sparkle at the pick-up and gets only the sound here; the other
  // scene sparkles on the open tweezer now.
  if (fish) {
    SoundController::Do(Sound::particlesEffect);
  } else if (ToolsManager* m = ToolsManager::instance.get(); m && open) {
    m->PlayFinishParticles(*open, {0, 0, 0});
  }
  SoundController::Do(Sound::PlayMetalSound);
}

}  // namespace sw
