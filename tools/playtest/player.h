#pragma once
// Plays the real game on a simulated clock as a player would: by pointer and keys, through the
// same hit tests. It may read the scene to learn where things are and when they are ready, but
// never calls a component, sets a field or moves an object. A step that cannot be done (its
// target hidden, covered or out of view, or waited for too long) fails the run.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/input.h"

namespace sw {

class Game;

struct PlayOptions {
  std::string assets;
  Vec2 size{1280, 720};
  int fps = 60;
  std::uint64_t seed = 1;
  std::string profile;   // empty: a fresh temporary one
  std::string settings;  // empty: the shipped settings
  std::string shots;     // a folder: a picture at each step
  bool clumsy = false;
  bool interrupt = false;  // pause and resume, then the back key answered No, before each drag
                           // and before taking the stick
  bool resize = false;     // the window changes shape half-way through each drag, and back
  int leave_after = 0;     // leaves the level by its pause popup's home button once that many
                           // tools have landed, while the last one works (0: never)
  bool sounds = false;     // a looping sound that plays on after its scene is left fails the run
  bool media = false;      // pictures become textures and sounds are decoded, as in the game
};

/// A step that could not be done.
struct PlayFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The run left its level on purpose (PlayOptions::leave_after) and came to the level list.
struct LeftLevel {};

class Player {
 public:
  explicit Player(PlayOptions options);
  ~Player();

  /// Starts the game in a scene (what start-up would have done is done first).
  void Start(std::string_view scene);
  /// Starts the game in a scene file that is not on the build list (a fixture).
  void StartFile(const std::string& file);
  Engine& engine();
  const PlayOptions& options() const { return options_; }

  // ---- time ----
  void Frame();
  void Wait(float seconds);
  /// Plays frames until `condition` holds; fails after `timeout` seconds of game time.
  void Until(const std::function<bool()>& condition, float timeout, std::string_view what);
  void UntilScene(std::string_view scene, float timeout = 30);
  /// Seconds of game time since the run started.
  float now() const;

  // ---- looking ----
  /// An active object by name or path; nullptr when there is none.
  Object* Find(std::string_view name) const;
  Object& Need(std::string_view name) const;
  /// Waits until an object of that name is shown.
  Object& Await(std::string_view name, float timeout);
  /// Where a player would put a finger on an object, in window pixels.
  Vec2 PointOf(const Object& object) const;
  /// Whether a press there now reaches `object` (or what it bubbles to).
  bool Pressable(const Object& object) const;

  // ---- gestures ----
  /// A tap; a `careful` one (a player heeding a warning) never slips into a second tap.
  void Tap(std::string_view target, bool careful = false);
  /// Taps one object among several of the same name.
  void Tap(const Object& target, bool careful = false);
  /// Waits until a tool is armed, drags it to a target and holds it there until it lands.
  void Drag(std::string_view tool, std::string_view target);
  /// Drags a tool onto a target and holds it still there until `done` (a tool that works while
  /// it is held); fails after `seconds` of holding.
  void DragAndHold(std::string_view tool, std::string_view target,
                   const std::function<bool()>& done, float seconds);
  /// When the last dragged tool landed (game seconds, as now()).
  float landed_at() const { return landed_at_; }
  /// Strokes back and forth over a target while the condition is false.
  void Rub(std::string_view target, const std::function<bool()>& done, float timeout = 20);
  /// Takes `tool` from the tray over `target` and rubs it to and fro there until `done`.
  void RubWith(std::string_view tool, std::string_view target, const std::function<bool()>& done,
               float timeout = 20);
  /// Presses on a target and strokes it by `by` window pixels, again from wherever it has got to,
  /// until `done` (a tool that follows the stroke in steps of its own).
  void Pull(std::string_view target, Vec2 by, const std::function<bool()>& done,
            float timeout = 20);
  void Hold(std::string_view target, float seconds);
  /// Takes `tool` from the tray and holds its working end still over `target` until `done`.
  void HoldWith(std::string_view tool, std::string_view target, const std::function<bool()>& done,
                float timeout = 10);
  /// Takes `tool` from the tray and draws its working end over each target in turn; landed_at()
  /// tells when the tool locked.
  void DragThrough(std::string_view tool, const std::vector<std::string>& targets);
  /// A quick sideways stroke that starts over a target and moves `by` window pixels; a player
  /// lifts the finger as soon as `stop` holds. One watching for trouble (`busy`) takes no break
  /// while it holds, and after a break plays on as soon as the target takes a press again.
  void Swipe(std::string_view over, Vec2 by, const std::function<bool()>& stop = {},
             const std::function<bool()>& busy = {});
  /// Holds an on-screen stick and pushes it each frame the way `direction` says (x right, y up,
  /// length up to 1) until it returns nothing; fails after `timeout` seconds.
  void Steer(std::string_view stick, const std::function<std::optional<Vec2>()>& direction,
             float timeout);
  void Key(sw::Key key);
  /// The window takes another size; the pointer stays where it is in window pixels.
  void Resize(Vec2 size);

  // ---- checks ----
  void ExpectPref(std::string_view key, int value);
  /// Names the next step: a picture is taken when shots are on.
  void Step(std::string_view name);
  void Shot(const std::string& file);
  /// Draws the frame into the window, when there is one, without showing it.
  void Draw();

 private:
  void PressAt(Vec2 p);
  void MoveTo(Vec2 p);
  void ReleaseAt(Vec2 p);
  /// A human stroke from the pointer's place to `to`, one move a frame.
  void Stroke(Vec2 from, Vec2 to, float seconds, const std::function<bool()>& stop = {});
  void WaitPressable(const Object& object, float timeout);
  /// Drag's gesture: the hold at the target ends when `done` holds (empty: when the tool lands).
  void DragTo(std::string_view tool, std::string_view target, const std::function<bool()>& done,
              float seconds);
  /// Waits for a tool until it is armed on its tray and can take a press.
  Ref<Object> AwaitArmed(std::string_view tool_name);
  /// Takes up the tool and carries its working end over the middle of the target; returns where
  /// the finger is then.
  Vec2 TakeOver(Object& tool, std::string_view target_name, const std::function<bool()>& done);
  /// Rubs to and fro about `center`, the finger down, until `done`; then lets go.
  void RubAbout(Vec2 center, std::string_view target, const std::function<bool()>& done,
                float timeout);
  /// Clears what a person would out of the way while waiting: the consent question (agreed)
  /// and a house ad once its close button shows (a rewarded one once its reward is earned).
  void DismissInterruptions();
  /// The operation's time-up panel: more time, the way a slowed player goes on. Returns whether
  /// it was asked for.
  bool AskForMoreTime();
  bool Slip(float chance);
  /// Pauses and resumes; returns once the popup is gone or `next` takes a press again.
  void PauseAndResume(const Ref<Object>& next = {});
  /// The back key, and No to its question, once the scene has woken it.
  void BackAndNo();
  /// Pause, then home: ends the run with LeftLevel once the next scene has played a while.
  void LeaveLevel();
  void Fail(const std::string& what) const;

  PlayOptions options_;
  struct Backends;
  std::unique_ptr<Backends> backends_;
  std::unique_ptr<Game> game_;
  std::mt19937_64 slips_;
  Vec2 window_;  // the size the run started at
  Vec2 pointer_{0, 0};
  int step_ = 0;
  float landed_at_ = -1;
  std::string scene_;  // the scene of the last frame, and since when it runs (game time)
  float scene_since_ = 0;
  std::string left_;  // the scene last left, and its looping effects that still sounded then
  std::vector<Ref<AudioSource>> carried_;
  bool resized_ = false;
  int landings_ = 0;
  std::string temp_profile_;
};

}  // namespace sw
