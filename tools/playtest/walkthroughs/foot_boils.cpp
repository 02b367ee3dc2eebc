// The clinic's boil level: cotton round both boils, the syringe pressed on each (it draws for
// 2 s), the suction cup (1.3 s), the laser (2 s), the gel (1.75 s), and the plasters; the second
// plaster ends the visit 4 s after it goes on.

#include <string>

#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/clinic_steps.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {

void WalkFootBoils(Player& p) {
  const PlayedCount count(p);
  p.Wait(2.1f);  // the scene opens from black, in two seconds
  p.Step("patient");
  const std::string boils[] = {"UI/Leg/BoilA/", "UI/Leg/BoilB/"};
  for (const std::string& boil : boils) RubClean(p, "UI/Tray/Cotton", boil + "Grime");
  for (const std::string& boil : boils) {
    Ref<Object> syringe(&p.Await("UI/Tray/Injection", 15));
    Ref<Object> tray(&p.Need("UI/Tray"));
    p.Drag("UI/Tray/Injection", boil + "Pus");
    p.Await("UI/Leg/PressHint", 1);
    p.Step("press the syringe");
    p.Until([&] { return syringe && p.Pressable(*syringe); }, 3, "the syringe to take a press");
    const float pressed = p.now() + FrameTime(p);
    p.Tap(*syringe);
    p.Until([&] { return syringe && syringe->parent() == tray.get(); }, 5, "the syringe home");
    ExpectClose(p, "the draw", p.now() - pressed, 2);
  }
  for (const std::string& boil : boils) UseClinicTool(p, "UI/Tray/Suction", boil + "Bump", 1.3f);
  for (const std::string& boil : boils) UseClinicTool(p, "UI/Tray/Laser", boil + "Mark", 2);
  for (const std::string& boil : boils) UseClinicTool(p, "UI/Tray/Gel", boil + "Cut", 1.75f);
  p.Drag("UI/Tray/Holder/Bandage", boils[0] + "Wound");
  p.Drag("UI/Tray/Holder/Bandage", boils[1] + "Wound");
  const float dressed = p.landed_at();
  p.Wait(1.2f);
  p.Step("plasters");
  LeaveClinicLevel(p, {.from = dressed,
                       .seconds = 4,
                       .flag = "foot_phora_played",
                       .levels_played = count.after(),
                       .opened = 3,
                       .next = "4-KanchGameplay"});
}

}  // namespace sw
