// The clinic's germ level: the shower rinses the mud, the laser zaps the crawling ant, the lobster
// and the worm (ten flashes, two seconds each), the cotton wipes up what is left of each, and the
// spray ends the visit; its panel leads through the level selection to the next level.

#include <glm/geometric.hpp>
#include <string>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/clinic_steps.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {

std::string NearestGerm(Player& p) {
  const Vec3 tray = p.Need("UI/Tray").position();
  std::string nearest;
  float best = 1e9f;
  for (const char* germ : {"UI/Leg/AntCorner/Ant", "UI/Leg/LobsterCorner/Lobster", "UI/Leg/Worm"}) {
    const Object* o = p.Find(germ);
    if (!o || !o->Get<Collider>()->enabled()) continue;
    const float d = glm::length(o->position() - tray);
    if (d < best) best = d, nearest = germ;
  }
  if (nearest.empty()) throw PlayFailure("no germ left for the laser");
  return nearest;
}

}  // namespace

void WalkFootGerms(Player& p) {
  const PlayedCount count(p);
  p.Wait(2.1f);  // the level opens from black, in two seconds
  p.Step("patient");
  RubClean(p, "Shower", "UI/Leg/Mud");
  // The germs crawl: the laser goes for the nearest one still alive, and zaps whichever it meets.
  for (int zapped = 0; zapped < 3; ++zapped) UseClinicTool(p, "Laser", NearestGerm(p), 2);
  for (const char* splash :
       {"UI/Leg/AntCorner/Ant/Splash", "UI/Leg/LobsterCorner/Lobster/Splash", "UI/Leg/Worm/Splash"})
    RubClean(p, "Cotton", splash);
  // The spray mists for 1.4 s and rests 1.5 s; then it packs up (its picture goes) and ends the
  // visit 2 s later.
  Ref<Object> spray(&p.Await("UI/Tray/Spray", 15));
  p.Drag("UI/Tray/Spray", "UI/Leg/SpraySpot");
  const float sprayed = p.landed_at();
  p.Wait(0.8f);
  p.Step("spray");
  p.Until([&] { return spray && !spray->Get<Image>()->enabled(); }, 4, "the spray to pack up");
  ExpectClose(p, "the spray", p.now() - sprayed, 2.9f);
  LeaveClinicLevel(p, {.from = p.now(),
                       .seconds = 2,
                       .flag = "foot_germs_played",
                       .levels_played = count.after(),
                       .opened = 1,
                       .next = "2-FingerBreakGameplay"});
}

}  // namespace sw
