/*
 * Runs the tool handling and timing that several level walkthroughs share, and throws PlayFailure
 * when the game strays from what is expected. A step drives the Player with a drag, tap or rub,
 * notes the start of the work from the landing or the press, then polls the scene until its state
 * changes. The elapsed time goes through one common tolerance check. No state is kept here between
 * calls, so callers pass start times on from one step to the next, and each wait has to begin
 * before the change it looks for.
 */
#include "playtest/walkthroughs/tray_steps.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "engine/button.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/sprite_renderer.h"
#include "levels/surgery/tray_manager.h"

namespace sw {

float FrameTime(Player& p) { return 1.f / static_cast<float>(p.options().fps); }

void ExpectClose(Player& p, std::string_view what, float took, float seconds) {
  // The slack is two frames plus 0.021 s either way: at 50 fps that is 0.04 + 0.021 = 0.061 s.
  if (std::abs(took - seconds) > 2 * FrameTime(p) + 0.021f)
    throw PlayFailure(fmt::format("{} took {:.3f} s, not {:.3f} s", what, took, seconds));
}

void LeaveByNext(Player& p, float seconds, bool blackout) {
  std::optional<float> pressed;
  // The button's own listener takes the time, so the measure starts at the press the game
  // registered and not when Tap returns. Only the first press counts, and an empty value means
  // none came.
  p.Need("WellDonePanel/Panel/Next").Get<Button>()->AddListener([&] {
    if (!pressed) pressed = p.now();
  });
  p.Tap("WellDonePanel/Panel/Next");
  bool dark = false;
  p.Until(
      [&] {
        if (p.engine().scene_name() == "LoadingScene") return true;
        const Object* fade = p.Find("ScreenFade/Fade");
        const Image* image = fade ? fade->Get<Image>() : nullptr;
        // Darkness is latched on each poll, because a fade seen on an earlier frame would
        // otherwise be forgotten by the time the loading scene is up.
        dark = dark || (image && image->enabled() && image->color().a > 0.5f);
        return false;
      },
      5, "the loading scene");
  if (!pressed) throw PlayFailure("the Next button took no press");
  ExpectClose(p, "the press on Next to the loading scene", p.now() - *pressed, seconds);
  if (dark != blackout)
    throw PlayFailure(blackout ? "the level leaves without a blackout"
                               : "the level leaves behind a blackout");
}

/// Waits until the tray starts out after a tool's work begun at `from`, and checks the time.
void ExpectHandBack(Player& p, std::string_view what, float from, float seconds) {
  Ref<Object> tray(&p.Need("Tray"));
  // The tray has to be resting at x = 0 when this starts; a tray already off centre ends the wait
  // at once and gives a wrong time.
  p.Until([&] { return tray && std::abs(tray->local_position.x) > 1e-4f; }, seconds + 3,
          std::string(what) + " to go back");
  ExpectClose(p, what, p.now() - from, seconds);
}

int CanvasToolNo(Player& p) {
  auto* tray = p.engine().FindObjectOfType<SurgeryTrayManager>();
  if (!tray) throw PlayFailure("the scene has no canvas tray");
  return tray->tool_no;
}

void ExpectToolHandBack(Player& p, std::string_view what, float from, float seconds) {
  // The number is read on entry, so a call made after the hand-back sees no change and times out.
  const int before = CanvasToolNo(p);
  p.Until([&] { return CanvasToolNo(p) != before; }, seconds + 3,
          std::string(what) + " to hand back");
  ExpectClose(p, std::string(what) + "'s hand-back", p.now() - from, seconds);
}

bool TargetOpen(Player& p, std::string_view target) {
  const Collider* box = p.Need(target).Get<Collider>();
  // A target without a collider counts as closed, the same as one whose collider is switched off.
  return box && box->enabled();
}

float RubUntilLocked(Player& p, std::string_view picture) {
  Ref<Object> moving(&p.Need(picture));
  // Stays at -1 until the picture is first seen untagged, then keeps that moment even if the rub's
  // condition is asked again.
  float locked = -1;
  p.Rub(picture, [&] {
    if (locked < 0 && moving && moving->untagged()) locked = p.now();
    return locked >= 0;
  });
  return locked;
}

void UseTool(Player& p, const char* tool, const char* target, float work_seconds) {
  p.Drag(tool, target);
  // Timing runs from the landing, so the 0.6 s pause and the shot are part of `work_seconds`; work
  // shorter than that pause would be measured too long.
  const float landed = p.landed_at();
  p.Wait(0.6f);
  p.Step(tool);
  ExpectHandBack(p, tool, landed, work_seconds);
}

float Alpha(Player& p, std::string_view name) {
  return p.Need(name).Get<SpriteRenderer>()->color().a;
}

void ExpectAlpha(Player& p, std::string_view name, float alpha) {
  if (std::abs(Alpha(p, name) - alpha) > 0.01f)
    throw PlayFailure(
        fmt::format("'{}' shows alpha {:.2f}, not {:.2f}", name, Alpha(p, name), alpha));
}

/// Taps an object once it can take the press; returns when the press went down (the game takes
/// it in the frame that follows).
float TapWhenArmed(Player& p, std::string_view name, const std::function<bool()>& armed,
                   bool careful) {
  Object& object = p.Await(name, 10);
  p.Until([&] { return armed() && p.Pressable(object); }, 10, std::string(name) + " to be armed");
  // Taken before the tap, since Tap itself uses up frames; the added frame is the one in which the
  // press goes down.
  const float pressed = p.now() + FrameTime(p);
  p.Tap(name, careful);
  return pressed;
}

float Inject(Player& p, const char* target) {
  p.Drag("Syringe", target);
  Ref<Object> picture(&p.Need("SyringePicture"));
  ExpectAlpha(p, "Full", 1);
  p.Wait(1.2f);  // a hand asks for the tap
  p.Step(std::string("syringe-") + target);
  return TapWhenArmed(p, "SyringePicture", [&] { return picture && !picture->untagged(); });
}

float TwoDrops(Player& p, const char* target, const char* picture) {
  p.Drag("Dropper", target);
  Ref<Object> dropper(&p.Need("DropperPicture"));
  auto armed = [&] { return dropper && !dropper->untagged(); };
  const float first = TapWhenArmed(p, "DropperPicture", armed);
  p.Tap("DropperPicture");  // too soon: the drop is still falling
  p.Until(armed, 3, "the dropper to be armed again");
  ExpectClose(p, "a drop", p.now() - first, 1.16f);
  // The picture fades for a second after the drop; the shot waits until the hand asking for the
  // next tap has come to the bulb.
  p.Wait(1.6f);
  // Half alpha also shows that the early tap gave no drop of its own, as two drops fade the
  // picture to 0.
  ExpectAlpha(p, picture, 0.5f);
  p.Step(std::string("drops-") + target);
  return TapWhenArmed(p, "DropperPicture", armed);
}

void UntilNextLevel(Player& p, std::string_view next) {
  // The choice is made before waiting, so a listed level that fails to open is not excused by the
  // level list appearing instead.
  const bool listed = p.engine().build_list().IndexOf(next) >= 0;
  p.UntilScene(listed ? next : "SelectionScreen", 5);
}

void FinishLevel(Player& p, std::string_view played, int levels_played, int gameplay_no,
                 std::string_view next) {
  p.Until([&] { return p.Find("WellDonePanel/Panel") != nullptr; }, 6, "the well-done panel");
  p.Wait(1);
  p.Step("well-done");
  // Both saved values are read while the panel is still up, before Next is tapped; `gameplay_no`
  // is read only once the loading scene is on.
  p.ExpectPref(played, 1);
  p.ExpectPref("LevelsPlayed", levels_played);
  p.Tap("WellDonePanel/Panel/Next");
  p.UntilScene("LoadingScene", 5);
  p.Wait(0.8f);
  p.Step("loading");
  p.ExpectPref("gameplay_no", gameplay_no);
  UntilNextLevel(p, next);
}

}  // namespace sw
