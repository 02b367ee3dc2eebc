// The broken finger and the broken thumb: for the thumb the ice bag on its swelling first; then
// the x-ray, the clamp tweezer that sets the crooked bone straight, the plate, four screws and
// the screwdriver; then the clinic's done panel and the scene that follows.

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/prefs.h"
#include "foot/foot_levels.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/fracture_steps.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {

const FractureLevel kLevel{"HandBreakLevel/UI/"};

void SetTheBone(Player& p) {
  const std::string bone = kLevel.Path("BreakPanel/Window/Bones/BoneRight");
  p.Drag(kLevel.Path("BreakPanel/Tray/Clamp"), bone);
  const float landed = p.landed_at();
  p.Wait(0.5f);
  p.Step("clamp");
  // The clamp holds the bone for 1.5 s while it turns straight, then hands over.
  p.Until([&] { return p.Find(kLevel.Path("BreakPanel/Tray/Plate")) != nullptr; }, 3,
          "the plate to come");
  ExpectClose(p, "the clamp", p.now() - landed, 1.8f);
  if (std::abs(p.Need(bone).local_rotation.z) > 0.5f)
    throw PlayFailure(
        fmt::format("the bone is still crooked: {:.1f}", p.Need(bone).local_rotation.z));
}

void FinishTheLevel(Player& p, const std::string& scene, const std::string& flag,
                    const PlayedCount& count) {
  ExpectLevelSaved(p, "DonePanel", flag, count);
  p.ExpectPref("LevelSelection", foot::LevelIndex(scene) + 1);
  if (p.engine().build_list().IndexOf("_MainSelection") < 0) return;
  p.Tap("DonePanel/Panel/Next");
  p.UntilScene("_MainSelection", 3);
  const std::string next = p.engine().prefs().GetString("SELECTED");
  if (next != foot::kLevelScenes[foot::LevelIndex(scene) + 1])
    throw PlayFailure("the next level is '" + next + "'");
}

}  // namespace

void WalkFingerBreak(Player& p) {
  const PlayedCount count(p);
  p.Wait(2);  // the level opens from black
  p.Step("patient");
  XRay(p, kLevel, 2);
  SetTheBone(p);
  PlateAndScrews(p, kLevel, 4);
  FinishTheLevel(p, "2-FingerBreakGameplay", "finger_break_played", count);
}

void WalkThumbBreak(Player& p) {
  const PlayedCount count(p);
  p.Wait(2);
  p.Step("patient");
  // The ice bag rests on the swelling for 2 s, and leaves a second after it is home.
  p.Drag(kLevel.Path("LegTools/Tray/IceBag"), kLevel.Path("Leg/IceSpot"));
  const float landed = p.landed_at();
  p.Wait(1);
  p.Step("ice");
  p.Until([&] { return p.Find(kLevel.Path("LegTools/Tray/XRay")) != nullptr; }, 5,
          "the x-ray to come");
  ExpectClose(p, "the ice bag", p.now() - landed, 3.3f);
  const auto* swelling = p.Need(kLevel.Path("Leg/IceSpot/Swelling")).Get<Graphic>();
  if (swelling->cross_fade_alpha() > 0.01f) throw PlayFailure("the swelling is still there");
  XRay(p, kLevel, 2);
  SetTheBone(p);
  PlateAndScrews(p, kLevel, 4);
  FinishTheLevel(p, "5-ThumbBreakGameplay", "thumb_break_played", count);
}

}  // namespace sw
