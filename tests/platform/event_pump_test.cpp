// Window events become what the game hears: one pointer for mouse and touch in drawable
// pixels, mapped keys, focus loss, going to the background, and closing.

#include "platform/event_pump.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

// Indexed by the key's value, so the names must stand in the order of Key's enumerators; a key
// inserted there needs its name at the same place here.
const char* NameOf(Key key) {
  static const char* const kNames[] = {"back", "left", "right", "up", "down", "space", "enter",
                                       "a",    "d",    "s",     "w",  "r",    "p"};
  return kNames[static_cast<int>(key)];
}

/// Writes down what it is told, one line a call.
class Recorder : public EventSink {
 public:
  void PointerDown(Vec2 at) override { Note("down", at); }
  void PointerMove(Vec2 at) override { Note("move", at); }
  void PointerUp(Vec2 at) override { Note("up", at); }
  void PointerCancel() override { said.push_back("cancel"); }
  // Whole floats print without a decimal point, so one step reads "wheel 1", and 20.0 in a
  // position reads "20".
  void Wheel(float steps) override { said.push_back(fmt::format("wheel {}", steps)); }
  void KeyDown(Key key) override { said.push_back(fmt::format("key+ {}", NameOf(key))); }
  void KeyUp(Key key) override { said.push_back(fmt::format("key- {}", NameOf(key))); }
  void Pause(bool paused) override { said.push_back(paused ? "pause" : "resume"); }
  void Quit() override { said.push_back("quit"); }
  void Note(const char* what, Vec2 at) {
    said.push_back(fmt::format("{} {},{}", what, at.x, at.y));
  }
  // Grows in call order, so comparing the whole list also proves that nothing else was said.
  std::vector<std::string> said;
};

// The position is in window points, not drawable pixels. A `which` of 0 stands for a real mouse
// here; SDL_TOUCH_MOUSEID marks the button events SDL makes out of touches.
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1. Touch device 1 stands for a real
// screen; SDL_MOUSE_TOUCHID marks fingers SDL makes out of the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Sets only the scancode, the physical key, and leaves the key symbol zero, so the mapping has to
// go by scancode.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Fills only the fractional step count. The whole-number field stays 0, so a pump that read that
// one would report no movement.
SDL_Event Wheel(float steps, bool flipped) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = steps;
  e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
  return e;
}

class EventPumpTest : public ::testing::Test {
 protected:
  // The two settings serve different inputs: mouse points are multiplied by the scale, so 10
  // becomes 20, and finger fractions by the drawable size, so 0.5 across becomes 400.
  EventPumpTest() : pump_(recorder_) {
    // A window of 400x300 points drawn at twice the density.
    pump_.set_pixel_scale({2, 2});
    pump_.set_drawable_size({800, 600});
  }
  // Forgets what was said before but not what the pump holds: a button or finger still down at the
  // end of one call is still down in the next.
  std::vector<std::string> Feed(const std::vector<SDL_Event>& events) {
    recorder_.said.clear();
    for (const SDL_Event& e : events) pump_.Handle(e);
    return recorder_.said;
  }

  // Declared before the pump, which is given it on construction, so it is built first and
  // destroyed last.
  Recorder recorder_;
  EventPump pump_;
};

using Said = std::vector<std::string>;

// Moves count without a button down, hence the first line. Were the finger at (0.1, 0.1) heard,
// there would be a second press at 80,60.
TEST_F(EventPumpTest, TheMouseIsThePointerInDrawablePixels) {
  // SDL may also report the mouse as a finger: that finger is not a second pointer.
  EXPECT_EQ(Feed({Motion(5, 5), Button(SDL_MOUSEBUTTONDOWN, 10, 15),
                  Finger(SDL_FINGERDOWN, 0, 0.1f, 0.1f, SDL_MOUSE_TOUCHID), Motion(20, 25),
                  Button(SDL_MOUSEBUTTONUP, 30, 35),
                  Finger(SDL_FINGERUP, 0, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)}),
            (Said{"move 10,10", "down 20,30", "move 40,50", "up 60,70"}));
  // Ignored for what it is, not merely because the mouse is holding the pointer: here no button is
  // down.
  EXPECT_EQ(Feed({Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)}), Said{});
  // Other buttons are not the pointer.
  EXPECT_EQ(Feed({Button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                  Button(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_RIGHT)}),
            Said{});
}

TEST_F(EventPumpTest, OneFingerIsThePointerAndTheMouseSDLMakesOfItIsIgnored) {
  // Finger 7 takes the pointer at 0.5 * 800 = 400 and 0.25 * 600 = 150. The mouse press SDL
  // derives from it lands on the same pixel and would repeat the press. Until finger 7 lifts,
  // finger 8 and the real mouse change nothing, and finger 8 lifting does not release the pointer.
  EXPECT_EQ(Feed({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
                  Button(SDL_MOUSEBUTTONDOWN, 200, 75, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                  Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),  // a second finger
                  Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f),
                  Motion(10, 10),  // the mouse while the finger holds the pointer
                  Finger(SDL_FINGERUP, 8, 0.2f, 0.2f), Finger(SDL_FINGERUP, 7, 1, 1),
                  Button(SDL_MOUSEBUTTONUP, 400, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
            (Said{"down 400,150", "move 600,300", "up 800,600"}));
  // Once it is up, another finger may take the pointer.
  EXPECT_EQ(Feed({Finger(SDL_FINGERDOWN, 8, 0, 0)}), Said{"down 0,0"});
}

// Escape and the Android back button are one key, and so may several others be. Repeats of a held
// key and keys without a mapping, such as F1, say nothing. A flipped wheel reports the opposite
// sign, which the pump turns back, so 1.5 becomes -1.5.
TEST_F(EventPumpTest, KeysAreMappedOnceAndWheelStepsKeepTheirSense) {
  EXPECT_EQ(
      Feed({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE),
            KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true),
            KeyEvent(SDL_KEYUP, SDL_SCANCODE_ESCAPE), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK),
            KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F1),
            KeyEvent(SDL_KEYUP, SDL_SCANCODE_F1), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER)}),
      (Said{"key+ back", "key- back", "key+ back", "key+ w", "key+ enter"}));
  EXPECT_EQ(Feed({Wheel(1, false), Wheel(1.5f, true)}), (Said{"wheel 1", "wheel -1.5"}));
}

TEST_F(EventPumpTest, LosingFocusLetsGoOfWhatIsHeld) {
  // Losing focus cancels the press and lifts the key at once. The releases that arrive later find
  // nothing held and stay silent, as does a second loss of focus; otherwise the game would hear a
  // key go up twice.
  EXPECT_EQ(Feed({Button(SDL_MOUSEBUTTONDOWN, 1, 1), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT),
                  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Button(SDL_MOUSEBUTTONUP, 1, 1),
                  KeyEvent(SDL_KEYUP, SDL_SCANCODE_LEFT), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}),
            (Said{"down 2,2", "key+ left", "cancel", "key- left"}));
}

TEST_F(EventPumpTest, MinimisingPausesAndRestoringResumes) {
  // The held press is cancelled before the pause is told. Minimised and hidden both mean the
  // background, so the second of them adds no further pause.
  EXPECT_EQ(Feed({Button(SDL_MOUSEBUTTONDOWN, 1, 1), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                  WindowEvent(SDL_WINDOWEVENT_HIDDEN)}),
            (Said{"down 2,2", "cancel", "pause"}));
  EXPECT_TRUE(pump_.in_background());
  // Likewise only the first of the two events resumes.
  EXPECT_EQ(Feed({WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_SHOWN)}),
            Said{"resume"});
  EXPECT_FALSE(pump_.in_background());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(Feed({quit}), Said{"quit"});
}

}  // namespace
}  // namespace sw
