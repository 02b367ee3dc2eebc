#include "playtest/walkthroughs/clinic_steps.h"

#include <fmt/format.h>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/prefs.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {
// A step's name: the tool's own name, without the path to it.
std::string Named(std::string_view tool) {
  const std::size_t slash = tool.rfind('/');
  return std::string(slash == std::string_view::npos ? tool : tool.substr(slash + 1));
}
}  // namespace

void UseClinicTool(Player& p, std::string_view tool, std::string_view spot, float work_seconds) {
  Ref<Object> used(&p.Await(tool, 15));
  Ref<Object> holder(used->parent());
  p.Drag(tool, spot);
  const float landed = p.landed_at();
  p.Wait(0.3f);
  p.Step(Named(tool));
  p.Until([&] { return used && used->parent() == holder.get(); }, work_seconds + 3,
          std::string(tool) + " to start home");
  ExpectClose(p, Named(tool), p.now() - landed, work_seconds);
}

namespace {
// The spot's picture is gone, or the spot itself.
bool Clean(const Ref<Object>& spot) {
  if (!spot || !spot->active()) return true;
  const Collider* c = spot->Get<Collider>();
  if (c && !c->enabled()) return true;
  const Graphic* picture = spot->child_count() > 0 ? spot->child(0)->Get<Graphic>() : nullptr;
  return picture && picture->color().a <= 0;
}
}  // namespace

void RubClean(Player& p, std::string_view tool, std::string_view spot) {
  Ref<Object> target(&p.Await(spot, 15));
  p.RubWith(
      tool, spot, [&] { return Clean(target); }, 30);
  p.Step(Named(tool) + " done");
}

const char* const kClinicPatients[] = {"GirlBunDark", "GirlPigtailsBlonde", "BoyCurlyTan",
                                       "BoyFringeDeep"};

void ExpectPatient(Player& p, int patient) {
  for (int i = 0; i < 4; ++i)
    if ((p.Find(kClinicPatients[i]) != nullptr) != (i == patient))
      throw PlayFailure(fmt::format("patient {} should lie on the table, alone", patient));
}

void LeaveClinicLevel(Player& p, const LevelEnd& end) {
  // The panel's dim overlay comes the moment the level ends; the panel pops up over it.
  p.Until([&] { return p.Find("DonePanel/Overlay") != nullptr; }, end.seconds + 3,
          "the done panel");
  ExpectClose(p, "the level's end", p.now() - end.from, end.seconds);
  p.Await("DonePanel/Panel", 2);
  p.Wait(1);
  p.Step("well done");
  p.ExpectPref(end.flag, 1);
  p.ExpectPref("LevelsPlayed", end.levels_played);
  p.ExpectPref("LevelSelection", end.opened);
  const int next_patient = p.engine().prefs().GetInt("Character");
  p.Tap("DonePanel/Panel/Next");
  p.UntilScene("_MainSelection", 5);
  p.Wait(0.5f);
  p.Step("loading");
  // The next clinic level opens after the loading panel, with the patient the panel showed;
  // until it is on the build list, the level buttons show instead.
  if (p.engine().build_list().IndexOf(end.next) < 0) {
    p.Await("UI/Levels", 3);
    return;
  }
  p.UntilScene(end.next, 7);
  p.Wait(0.2f);
  ExpectPatient(p, next_patient);
}

}  // namespace sw
