/*
 * Takes the player from a finished level through the loading scene into the next one. Unlock
 * stores the next scene's name in a static, which outlives the scene change; two short coroutines
 * then open the loading scene, where NextLevelLoading reads the name back. The loading bar and
 * dots loop on their own timing and show no real progress.
 */
#include "shell/well_done.h"

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "shell/back_key.h"
#include "shell/fades.h"
#include "shell/level_flow.h"

namespace sw {
namespace {

struct NextLevelRow {
  const char* scene;
  int gameplay_no;
  const char* next;
};

// Rows are looked up by scene, not followed in order: Asthma leads to Ribcage, then Eye, Throat,
// Knee and so on to SurgeryPreperation_5, which has no row and so ends the chain. The number is no
// key, as four rows share 6.
constexpr NextLevelRow kNextLevels[] = {
    {"Asthma", 1, "Ribcage"},
    {"Eye", 2, "Throat"},
    {"Head", 3, "Stomach"},
    {"Knee", 4, "BloodCount"},
    {"Ribcage", 5, "Eye"},
    {"Stomach", 6, "Angina_Char1"},
    {"BloodCount", 7, "Head"},
    {"Throat", 8, "Knee"},
    {"FootBoneBreak", 6, "SurgeryPreperation_4"},
    {"KanchGameplay", 6, "SurgeryPreperation_5"},
    {"Angina_Char1", 6, "KanchGameplay"},
};

constexpr const char* kSelectionScreen = "SelectionScreen";

}  // namespace

const char* NextLevelAfter(std::string_view scene, int* gameplay_no) {
  for (const NextLevelRow& row : kNextLevels)
    if (scene == row.scene) {
      if (gameplay_no) *gameplay_no = row.gameplay_no;
      return row.next;
    }
  return nullptr;
}

void WellDone::Describe(Fields& fields) {
  fields.Optional("takesTap", takesTap);
  fields.Method("Unlock", &WellDone::Unlock);
  fields.Method("DoneCLick", &WellDone::DoneCLick);
}

// The panel shows over the pause and exit popups: one asked for just before the end would freeze
// the game where neither Resume nor No can be reached, and Next waits on game time.
void WellDone::OnEnable() {
  if (auto* pause = engine().FindObjectOfType<Pause>()) pause->CallOff();
  if (auto* exit = engine().FindObjectOfType<Exit>()) exit->CallOff();
  Exit::stopAtLoading = true;  // the back key rests until the next scene
}

// Works once per component, as tapped_ is not reset here; a panel without a collider relies on
// that flag alone. Unlock comes first, so the next name is set before the exit starts.
void WellDone::Tap() {
  if (tapped_) return;
  tapped_ = true;
  if (auto* collider = object().Get<BoxCollider>()) collider->set_enabled(false);
  Unlock();
  Run(&WellDone::DoneClick_E);
}

// In a scene outside the chain nothing is written and NextLevel keeps its earlier value. Asthma
// stores 1, Ribcage and the played-once flag.
void WellDone::Unlock() {
  const std::string& scene = engine().scene_name();
  int gameplay_no = 0;
  const char* next = NextLevelAfter(scene, &gameplay_no);
  if (!next) return;
  MyUtils::SetInt(MyConstants::GAMEPLAY_NO, gameplay_no);
  StaticVariables::NextLevel = next;
  if (scene == "Asthma") MyUtils::SetBool(MyConstants::IS_PLAYED_ONCE, true);
}

// Only leaves the level; Unlock has to be called separately for NextLevel to move on.
void WellDone::DoneCLick() { Run(&WellDone::DoneClick_E); }

Routine WellDone::DoneClick_E() {
  if (FadeSP* fade = FadeSP::_fade.get()) fade->FadeInFadeOut();
  Exit::stopAtLoading = true;
  co_await Seconds(1);
  Run(&WellDone::SceneChange);
}

Routine WellDone::SceneChange() {
  co_await Seconds(0.2f);
  engine().LoadScene("LoadingScene");
}

void NextLevelLoading::Describe(Fields& fields) {
  fields.Method("LoadScene", &NextLevelLoading::LoadScene);
  fields.Method("ShowAd", &NextLevelLoading::ShowAd);
}

// Resetting the scale first keeps a freeze from an earlier scene out of this one. LoadScene has
// its own timer and does not wait for ShowAd.
void NextLevelLoading::Start() {
  engine().time().scale = 1;
  After(1.f, &NextLevelLoading::ShowAd);
  After(2.f, &NextLevelLoading::LoadScene);
}

void NextLevelLoading::ShowAd() { log::Info("Next level callback"); }

void NextLevelLoading::LoadScene() {
  engine().time().scale = 1;
  // An empty or unknown next level leads back to the level list rather than nowhere.
  const std::string& next = StaticVariables::NextLevel;
  const bool known = !next.empty() && engine().build_list().IndexOf(next) >= 0;
  engine().LoadScene(known ? next : kSelectionScreen);
}

void LoadingScreen::Describe(Fields& fields) { fields.Required("bar", bar); }

void LoadingScreen::Start() {
  Image* fill = bar.get();
  // Each pass fills the bar in 2 s, then empties it at once for the next.
  NewSequence()
      .Append(DoFloat([fill] { return fill->fill_amount(); },
                      [fill](float v) { fill->set_fill_amount(v); }, 1.f, 2.f)
                  .SetEase(Ease::kLinear)
                  .SetLink(object()))
      .AppendCallback([fill] { fill->set_fill_amount(0); })
      .SetLoops(-1)
      .SetLink(object());
}

void LoadingDots::Describe(Fields& fields) {
  fields.Optional("repeatTime", repeatTime);
  fields.Optional("bounceTime", bounceTime);
  fields.Optional("bounceHeight", bounceHeight);
  fields.Required("dots", dots);
  fields.Method("Animate", &LoadingDots::Animate);
}

void LoadingDots::Start() {
  // A round must end before the next begins, because Animate starts from wherever a dot is, and
  // one caught in mid-air would drift. Six dots at 0.25 s raise repeatTime from 1 to 1.5, while
  // the last lands after 0.875 s.
  const float wave = bounceTime * static_cast<float>(dots.size());
  if (repeatTime < wave) repeatTime = wave;
  Every(0.f, repeatTime, &LoadingDots::Animate);
}

void LoadingDots::Animate() {
  for (std::size_t i = 0; i < dots.size(); ++i) {
    Object* dot = dots[i].get();
    // A skipped dot still uses up its index, leaving a gap in the wave.
    if (!dot) continue;
    const float half = bounceTime / 2;
    const float height = bounceHeight;
    const Vec3 at = dot->position();
    // Each dot starts half a bounce after the one before: with the defaults, index 2 waits 0.25 s,
    // rises for 0.125 s and falls for 0.125 s.
    DoMove(*dot, {at.x, at.y + height, at.z}, half)
        .SetEase(Ease::kOutQuad)
        .SetDelay(bounceTime * static_cast<float>(i) / 2)
        .OnComplete([dot, half, height] {
          const Vec3 top = dot->position();
          DoMove(*dot, {top.x, top.y - height, top.z}, half).SetEase(Ease::kInQuad);
        });
  }
}

}  // namespace sw
