// The blood-test level: a tap on the sore arm brings it up close; the cotton wipes both mud spots,
// the scalpel is laid and stroked down into a cut, the forceps' halves hold its sides. Inside the
// arm the tweezer carries both germs to the dish, the dropper gives each sore place two drops,
// the syringe is tapped at both, and the sample syringe fills from the vein. Whole again, the
// counter counts up to its result and blinks it. Each step is timed from its landing or its tap.

#include <fmt/format.h>

#include <functional>
#include <vector>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {

bool Off(const Ref<Object>& spot) {
  auto* collider = spot ? spot->Get<Collider>() : nullptr;
  return collider && !collider->enabled();
}

/// Waits until a tool on the tray can be taken, and checks when that was.
void ExpectArmed(Player& p, const char* tool, float from, float seconds) {
  Object& object = p.Await(tool, seconds + 3);
  Ref<Object> armed(&object);
  p.Until([&] { return armed && !armed->untagged(); }, seconds + 3,
          std::string(tool) + " to be armed");
  ExpectClose(p, std::string(tool) + " coming in", p.now() - from, seconds);
}

/// Rubs a mud spot with the cotton until it is clean; returns when it came clean.
float Wipe(Player& p, const char* spot) {
  Ref<Object> mud(&p.Need(spot));
  float clean = -1;
  p.RubWith("Cotton", spot, [&] {
    if (clean < 0 && Off(mud)) clean = p.now();
    return clean >= 0;
  });
  p.Step(std::string("wiped-") + spot);
  return clean;
}

/// Strokes the laid scalpel down until the cut is full; returns when the last stroke counted.
float Cut(Player& p) {
  Ref<Object> blade(&p.Need("KnifeBlade"));
  Ref<Object> cut(&p.Need("Cut"));
  p.Wait(1.2f);  // the hand shows the stroke
  p.Step("scalpel");
  const Vec2 down{0, p.options().size.y * 0.06f};
  float full = -1;
  // The finger comes off the moment the cut is full.
  auto done = [&] {
    if (full < 0 && cut && cut->local_scale.y >= 1) full = p.now();
    return full >= 0;
  };
  for (int stroke = 0; stroke < 60 && full < 0; ++stroke) p.Swipe("KnifeBlade", down, done);
  if (full < 0) throw PlayFailure("the cut never got to its full length");
  if (!blade || !blade->untagged()) throw PlayFailure("the full cut did not send the scalpel home");
  return full;
}

/// Moves the tweezer, which follows the finger wherever it goes, so that its part `from` comes
/// onto `to`: the finger goes down where the tweezer is held and slides, and lifts as soon as
/// `done` holds.
void Carry(Player& p, const char* from, const char* to, const std::function<bool()>& done = {}) {
  const Vec2 by = p.PointOf(p.Need(to)) - p.PointOf(p.Need(from));
  p.Swipe("Tweezer", by, done);
}

/// Lifts a germ with the tweezer and drops it in the dish; returns when the dish took it.
float Tweeze(Player& p, const char* germ, const char* held, const char* in_dish) {
  Ref<Object> dish(&p.Need("Dish"));
  p.Until([&] { return dish && dish->local_position.x < 0.05f; }, 3, "the dish to come in");
  p.Step(std::string("tweezer-") + germ);
  float taken = -1;
  auto in = [&] {
    if (taken < 0 && p.Find(in_dish)) taken = p.now();
    return taken >= 0;
  };
  Carry(p, held, "Dish", in);
  p.Until(in, 2, std::string("the dish to take ") + germ);
  return taken;
}

/// Reads the counter's display every frame until it turns red; returns what it showed in turn.
std::vector<std::string> ReadCount(Player& p) {
  auto* display = p.Need("Count").Get<WorldText>();
  std::vector<std::string> shown;
  p.Until(
      [&] {
        if (shown.empty() || shown.back() != display->text()) shown.push_back(display->text());
        return display->color().g < 0.5f;
      },
      8, "the result to turn red");
  return shown;
}

}  // namespace

void WalkBloodCount(Player& p) {
  const PlayedCount count(p);
  p.Wait(2.1f);  // the level opens from black, in two seconds
  p.Step("patient");
  // The game takes the tap in the frame after it went down.
  const float tapped = p.now() + FrameTime(p);
  p.Tap("Hand");
  p.Until([&] { return p.Find("ZoomScene") != nullptr; }, 2, "the close-up of the arm");
  ExpectClose(p, "the switch to the arm", p.now() - tapped, 1.1f);
  p.Wait(0.4f);
  p.Step("arm");
  // The first tool comes 2 s after the tap, and can be taken 1.3 s later.
  ExpectArmed(p, "Cotton", tapped, 3.3f);

  Wipe(p, "Mud1");
  ExpectHandBack(p, "the cotton", Wipe(p, "Mud2"), 0.4f);
  if (Alpha(p, "Mud1") > 0.01f) throw PlayFailure("the first mud spot is still there");

  p.Drag("Knife", "KnifeCollider");
  ExpectHandBack(p, "the scalpel", Cut(p), 0.55f);

  p.Drag("Forceps", "ForcepColl_right");
  p.Step("forceps-right");
  p.Drag("Forceps", "ForcepColl_left");
  const float held_open = p.landed_at();
  ExpectHandBack(p, "the forceps", held_open, 1.0f);
  p.Wait(0.12f);  // opening, before the view blacks out
  p.Step("opened");

  // Inside the arm: the nearer germ first, so that nothing is touched on the way.
  p.Drag("Tweezer", "purple1");
  Tweeze(p, "purple1", "tweezer_purple1", "DishRound");
  p.Until([&] { return p.Find("Dish") && p.Need("Dish").local_position.x > 4.9f; }, 2,
          "the dish to go out");
  Carry(p, "TweezerPicture", "purple2");
  p.Until([&] { return p.Find("tweezer_purple2") != nullptr; }, 2, "the tweezer to take purple2");
  const float second = Tweeze(p, "purple2", "tweezer_purple2", "DishSpiky");
  ExpectHandBack(p, "the tweezer", second, 1.3f);

  TwoDrops(p, "SoreNear", "RednessNear");
  const float last_drop = TwoDrops(p, "SoreFar", "RednessFar");
  ExpectHandBack(p, "the dropper", last_drop, 3.41f);
  ExpectAlpha(p, "RednessNear", 0);
  ExpectAlpha(p, "RednessFar", 0);

  Inject(p, "1");
  Ref<Object> syringe(&p.Need("Syringe"));
  p.Until([&] { return syringe && !syringe->untagged(); }, 4, "the syringe to come back");
  const float last_tap = Inject(p, "2");
  ExpectHandBack(p, "the syringe", last_tap, 2.16f);

  // The sample: full 3 s after landing, home from 4 s, and the whole boy is back at 6 s.
  p.Drag("BloodSyringe", "InjectionCollider");
  const float sampled = p.landed_at();
  p.Wait(3.1f);
  ExpectAlpha(p, "Full", 1);
  p.Step("sample");
  ExpectHandBack(p, "the sample syringe", sampled, 4.2f);
  p.Until([&] { return p.Find("CharaterScene") != nullptr; }, 3, "the whole patient");
  ExpectClose(p, "the way back to the whole patient", p.now() - sampled, 6.0f);

  // The counter comes after the view has changed: it can be taken 7.5 s after the sample's landing.
  ExpectArmed(p, "Machine", sampled, 7.5f);
  // The counter is the last tool: it counts 0.0 to 3.8 in tenths, blinks the result four times
  // and goes home, and the level ends.
  p.Drag("Machine", "MachineCollider");
  const float attached = p.landed_at();
  std::vector<std::string> shown = ReadCount(p);
  ExpectClose(p, "the count", p.now() - attached, 5.4f);
  std::vector<std::string> expected;
  for (int tenth = 0; tenth <= 38; ++tenth)
    expected.push_back(fmt::format("{:.1f}", static_cast<float>(tenth) / 10.f));
  if (!shown.empty() && shown.front().empty()) shown.erase(shown.begin());
  if (shown != expected)
    throw PlayFailure(fmt::format("the counter showed {}", fmt::join(shown, " ")));
  p.Wait(0.2f);
  p.Step("result");
  ExpectHandBack(p, "the counter", attached, 9.4f);
  p.Wait(1.2f);  // the tray has gone with the counter
  p.Step("better");

  // The head level comes next in the chain.
  FinishLevel(p, "blood_played", count.after(), 7, "Head");
}

}  // namespace sw
