// The clinic's pedicure level: on the first foot soap, shower, tissue, file and gel, then the
// arrow to the other foot, where soap, shower and file come again and the massager ends the visit
// 5.8 s after it lands (three strokes of 1.5 s, home, away).

#include "engine/graphic.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/clinic_steps.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {

void WalkFootPedicure(Player& p) {
  const PlayedCount count(p);
  p.Wait(2.1f);  // the scene opens from black, in two seconds
  p.Step("patient");
  RubClean(p, "UI/LeftTools/Tray/Soap", "UI/LeftLeg/Dust");
  RubClean(p, "UI/LeftTools/Tray/Shower", "UI/LeftLeg/Foam");
  RubClean(p, "UI/LeftTools/Tray/Tissue", "UI/LeftLeg/Drops");
  RubClean(p, "UI/LeftTools/Tray/Cracker", "UI/LeftLeg/DrySkin");
  // The tube slides along the cracks while the gel fills them, and starts home 1.75 s in.
  UseClinicTool(p, "UI/LeftTools/Tray/Gel", "UI/LeftLeg/Cracks", 1.75f);
  // Gel and cracks fade together from 1.65 s to 3.15 s, and the heel is smooth before the swap.
  const float gel_landed = p.landed_at();
  const Ref<Object> cracks(&p.Need("UI/LeftLeg/Cracks/Cut"));
  auto cracks_alpha = [&] { return cracks->Get<Graphic>()->color().a; };
  p.Until([&] { return cracks_alpha() <= 0.5f; }, 2, "the heel's cracks to fade");
  p.Step("cracks fading");
  p.Until([&] { return cracks_alpha() <= 0; }, 2, "the heel to be smooth");
  ExpectClose(p, "the cracks' fade", p.now() - gel_landed, 3.15f);
  p.Step("heel smooth");
  p.Tap("UI/LeftTools/NextFoot");
  p.Wait(0.7f);
  p.Step("the other foot");
  RubClean(p, "UI/RightTools/Tray/Soap", "UI/RightLeg/Dust");
  RubClean(p, "UI/RightTools/Tray/Shower", "UI/RightLeg/Foam");
  RubClean(p, "UI/RightTools/Tray/Cracker", "UI/RightLeg/DrySkin");
  p.Drag("UI/RightTools/Tray/Massager", "UI/RightLeg/Arch");
  const float landed = p.landed_at();
  p.Wait(2.2f);
  p.Step("massage");
  LeaveClinicLevel(p, {.from = landed,
                       .seconds = 5.8f,
                       .flag = "foot_pedicure_played",
                       .levels_played = count.after(),
                       .opened = 6,
                       .next = "7-PinGameplay"});
}

}  // namespace sw
