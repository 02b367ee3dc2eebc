// Blackouts and popup panels: when the screen is black, when it is clear again, and which of them
// go on while the game is frozen.

#include "shell/fades.h"

#include "engine/sprite_renderer.h"
#include "game_fixture.h"
#include "shell/panels.h"
#include "shell/well_done.h"

namespace sw {
namespace {

constexpr const char* kFades = R"(
orientation: landscape
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {}]
  - prefab: shared/screen_fade
  - name: SpriteFade
    components:
      - SpriteRenderer: {sprite: shared/ui/hint_ring}
      - FadeSP: {}
  - name: Canvas
    components: [Canvas: {}]
    children:
      - name: Panel
        components: [PanelAnimation: {Overlay: Canvas/Panel/Overlay, popUp: Canvas/Panel/Popup}]
        children:
          - name: Overlay
            active: false
            components: [Image: {color: "#000000"}, PanelTween: {pop: false, fade: true}]
          - name: Popup
            active: false
            components: [Image: {color: "#ffffff"}, PanelTween: {}]
      - name: Dots
        children:
          - {name: A, size: [10, 10], components: [Image: {}]}
          - {name: B, position: [20, 0], size: [10, 10], components: [Image: {}]}
          - {name: C, position: [40, 0], size: [10, 10], components: [Image: {}]}
          - {name: D, position: [60, 0], size: [10, 10], components: [Image: {}]}
          - {name: E, position: [80, 0], size: [10, 10], components: [Image: {}]}
        components:
          - LoadingDots: {dots: [Canvas/Dots/A, Canvas/Dots/B, Canvas/Dots/C, Canvas/Dots/D, Canvas/Dots/E]}
)";

class FadesTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    LoadScene(kFades);
    fade_ = Fade::_Fade.get();
    image_ = fade_->object().Get<Image>();
  }
  /// How black the interface's blackout is now (0 when it is switched off).
  float Black() const { return image_->enabled() ? image_->cross_fade_alpha() : 0; }

  Fade* fade_ = nullptr;
  Image* image_ = nullptr;
};

TEST_F(FadesTest, EachSceneOpensFromBlackAndABlackoutHoldsBetweenItsTwoHalves) {
  Run(0.05f);
  EXPECT_GT(Black(), 0.9f);
  Run(1.f);
  EXPECT_GT(Black(), 0.3f);
  EXPECT_LT(Black(), 0.7f);
  Run(1.f);  // 2.05 s: clear and switched off
  EXPECT_FALSE(image_->enabled());

  fade_->FadeInFadeOut();
  Run(0.25f);
  EXPECT_NEAR(Black(), 0.5f, 0.1f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(Black(), 1);
  Run(0.3f);  // 0.85 s: half way back
  EXPECT_NEAR(Black(), 0.5f, 0.1f);
  Run(0.65f);  // 1.5 s: clear, still switched on until 1.6 s
  EXPECT_TRUE(image_->enabled());
  EXPECT_FLOAT_EQ(image_->cross_fade_alpha(), 0);
  Run(0.15f);
  EXPECT_FALSE(image_->enabled());

  fade_->FadeIn();
  Run(1.05f);
  EXPECT_FLOAT_EQ(Black(), 1);
  Run(2);
  EXPECT_FLOAT_EQ(Black(), 1);  // it stays black for the scene change
}

TEST_F(FadesTest, TheSpriteBlackoutIsDarkestFromOneSecondAndClearAtTwoPointTwo) {
  Object& sprite_fade = *engine().Find("SpriteFade");
  auto alpha = [&] { return sprite_fade.Get<SpriteRenderer>()->color().a; };
  Run(1.05f);
  EXPECT_LT(alpha(), 0.01f);
  FadeSP::_fade->FadeInFadeOut();
  Run(1.1f);
  EXPECT_GT(alpha(), 0.99f);
  Run(0.5f);  // out-expo: most of the way back half a second after 1.2 s
  EXPECT_LT(alpha(), 0.1f);
  Run(0.65f);
  EXPECT_LT(alpha(), 0.01f);
}

TEST_F(FadesTest, APanelOpensOverlayFirstAndThePanelLaterEvenWhileTheGameIsFrozen) {
  auto* panel = engine().Find("Canvas/Panel")->Get<PanelAnimation>();
  Object& overlay = *engine().Find("Canvas/Panel")->FindChild("Overlay");
  Object& popup = *engine().Find("Canvas/Panel")->FindChild("Popup");
  engine().time().scale = 0;
  panel->AnimatePanel();
  Run(0.1f);
  EXPECT_TRUE(overlay.Get<PanelTween>()->is_open());
  EXPECT_FALSE(popup.Get<PanelTween>()->is_open());
  Run(0.35f);
  EXPECT_TRUE(popup.Get<PanelTween>()->is_open());
  panel->AnimatePanel();  // already open: nothing toggles back
  Run(0.5f);
  EXPECT_TRUE(overlay.Get<PanelTween>()->is_open());
  EXPECT_TRUE(popup.Get<PanelTween>()->is_open());

  panel->ClosePanel();
  Run(0.1f);
  EXPECT_FALSE(overlay.Get<PanelTween>()->is_open());
  EXPECT_TRUE(popup.Get<PanelTween>()->is_open());
  Run(0.35f);
  EXPECT_FALSE(popup.Get<PanelTween>()->is_open());
}

TEST_F(FadesTest, FiveDotsRiseOneEighthOfASecondApartEveryOneAndAQuarter) {
  Object& first = *engine().Find("Canvas/Dots/A");
  Object& last = *engine().Find("Canvas/Dots/E");
  const float rest = first.position().y;
  Run(0.1f);  // the first dot has risen most of its way; the last waits until 0.5 s
  EXPECT_GT(first.position().y - rest, 5);
  EXPECT_FLOAT_EQ(last.position().y, rest);
  Run(0.5f);  // 0.6 s: the first is down again, the last half way through its bounce
  EXPECT_NEAR(first.position().y, rest, 1e-3f);
  EXPECT_GT(last.position().y - rest, 5);
  Run(0.6f);  // 1.2 s: every dot has settled before the next wave
  EXPECT_NEAR(last.position().y, rest, 1e-3f);
  Run(0.1f);  // 1.3 s: the second wave began at 1.25 s
  EXPECT_GT(first.position().y - rest, 3);
}

}  // namespace
}  // namespace sw
