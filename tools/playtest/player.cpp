#include "playtest/player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <glm/geometric.hpp>

#include "app/game.h"
#include "engine/audio_source.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/sprite_renderer.h"
#include "engine/view.h"
#include "platform/game_loop.h"
#include "platform/headless_backends.h"
#include "platform/mixer.h"
#include "platform/text.h"
#include "platform/window.h"

namespace sw {

struct Player::Backends {
  std::unique_ptr<Window> window;  // only when pictures are taken or media are real
  std::unique_ptr<TextureSource> textures;
  std::unique_ptr<TextSource> text;
  std::unique_ptr<AudioBackend> audio;

  TextureSource& texture_source() { return window ? window->renderer() : *textures; }
};

Player::Player(PlayOptions options)
    : options_(std::move(options)), slips_(options_.seed * 7919 + 1), window_(options_.size) {
  if (options_.profile.empty()) {
    temp_profile_ =
        (std::filesystem::temp_directory_path() /
         ("sunny-ward-play-" + std::to_string(::getpid()) + "-" + std::to_string(options_.seed)))
            .string();
    std::filesystem::remove_all(temp_profile_);
    options_.profile = temp_profile_;
  }
  backends_ = std::make_unique<Backends>();
  const std::string font = options_.assets + "/fonts/Quicksand-Bold.ttf";
  if (!options_.shots.empty()) std::filesystem::create_directories(options_.shots);
  if (!options_.shots.empty() || options_.media) {
    std::string error;
    backends_->window = Window::Open({.size = options_.size, .offscreen = true}, error);
    if (!backends_->window) throw PlayFailure("cannot take pictures: " + error);
    backends_->text = std::make_unique<RenderedText>(backends_->window->renderer(), font);
  } else {
    backends_->textures = std::make_unique<SizeOnlyTextures>();
    backends_->text = std::make_unique<MeasuredText>(font);
  }
  // Without a sound device SDL's silent driver still decodes every sound.
  if (options_.media) setenv("SDL_AUDIODRIVER", "dummy", 0);
  backends_->audio = options_.media ? OpenAudio() : std::make_unique<SilentAudio>();
}

Player::~Player() {
  game_.reset();
  if (!temp_profile_.empty()) std::filesystem::remove_all(temp_profile_);
}

Engine& Player::engine() { return game_->engine(); }

void Player::StartFile(const std::string& file) {
  Start("");
  engine().LoadSceneFile(file, std::filesystem::path(file).stem().string());
  Frame();
}

void Player::Start(std::string_view scene) {
  GameOptions game;
  game.assets = options_.assets;
  game.profile = options_.profile;
  game.settings = options_.settings;
  game.scene = std::string(scene);
  game.seed = options_.seed;
  game.window = options_.size;
  game_ = std::make_unique<Game>(game, backends_->texture_source(), *backends_->audio,
                                 *backends_->text);
  game_->Start();
  Frame();
}

// ---- time ----

/// The looping effects that sound now, music aside.
static std::vector<Ref<AudioSource>> LoopingEffects(const Engine& engine) {
  std::vector<Ref<AudioSource>> found;
  for (AudioSource* source : engine.FindObjectsOfType<AudioSource>())
    if (source->loop() && source->is_playing() && source->clip() &&
        !source->clip()->path.starts_with("music/") &&
        source->clip()->path.find("/music/") == std::string::npos)
      found.emplace_back(source);
  return found;
}

void Player::Frame() {
  const int loads = engine().scene_loads();
  const std::vector<Ref<AudioSource>> looping = LoopingEffects(engine());
  game_->Frame(1.f / static_cast<float>(options_.fps));
  // A scene that is left takes its sounds with it: a tool's loop may sound into the first frame
  // of the next scene, no longer.
  for (const Ref<AudioSource>& source : carried_)
    if (source && source->is_playing())
      Fail("the sound '" + source->clip()->path + "' of '" + source->object().name() +
           "' plays on after '" + left_ + "' was left");
  carried_.clear();
  if (engine().scene_loads() != loads && !scene_.empty() && options_.sounds) {
    for (const Ref<AudioSource>& source : LoopingEffects(engine()))
      if (std::find(looping.begin(), looping.end(), source) != looping.end())
        carried_.push_back(source);
    left_ = scene_;
  }
  if (engine().scene_name() != scene_ || engine().scene_loads() != loads) {
    scene_ = engine().scene_name();
    scene_since_ = engine().time().time;
  }
}

void Player::Wait(float seconds) {
  const float end = now() + seconds;
  while (now() < end - 1e-4f) Frame();
}

float Player::now() const { return game_->engine().time().real_time; }

void Player::Until(const std::function<bool()>& condition, float timeout, std::string_view what) {
  const float end = now() + timeout;
  while (!condition()) {
    if (now() > end) Fail("waited " + std::to_string(timeout) + " s for " + std::string(what));
    DismissInterruptions();
    Frame();
  }
}

void Player::UntilScene(std::string_view scene, float timeout) {
  Until([&] { return engine().scene_name() == scene; }, timeout, "the scene " + std::string(scene));
}

// ---- looking ----

Object* Player::Find(std::string_view name) const { return game_->engine().Find(name); }

Object& Player::Need(std::string_view name) const {
  Object* found = Find(name);
  if (!found) Fail("no object '" + std::string(name) + "' is shown");
  return *found;
}

Vec2 Player::PointOf(const Object& object) const {
  Vec3 world = object.position();
  if (auto* collider = object.Get<Collider>()) {
    world = object.TransformPoint({collider->offset.x, collider->offset.y, 0});
  } else if (object.rect()) {
    const Rect r = object.local_rect();
    world = object.TransformPoint({r.center().x, r.center().y, 0});
  } else if (auto* sprite = object.Get<SpriteRenderer>()) {
    const Rect r = sprite->local_bounds();
    world = object.TransformPoint({r.center().x, r.center().y, 0});
  }
  const View& view = game_->engine().view();
  return view.ScreenToWindow(view.WorldToScreen(world));
}

bool Player::Pressable(const Object& object) const {
  if (!object.active()) return false;
  const Vec2 p = PointOf(object);
  const View& view = game_->engine().view();
  if (!view.InView(p)) return false;
  const Object* reached = game_->engine().input().PressTargetAt(p);
  if (!reached) return false;
  // The press may bubble up to a parent's handler, or land on a part of the object.
  return reached == &object || object.IsChildOf(*reached) || reached->IsChildOf(object);
}

void Player::WaitPressable(const Object& object, float timeout) {
  Ref<Object> target(const_cast<Object*>(&object));
  Until([&] { return target && Pressable(*target); }, timeout,
        "'" + object.name() + "' to take a press (hidden, covered or out of view)");
}

void Player::DismissInterruptions() {
  AskForMoreTime();
  for (const char* name :
       {"ConsentDialog/Dialog/Popup/YesButton", "HouseAd/Screen/Poster/CloseButton"}) {
    Object* button = Find(name);
    if (!button || !Pressable(*button)) continue;
    // A rewarded ad the player asked for is watched until its reward is earned.
    if (Find("HouseAd/Screen/Poster/Timer/Seconds")) continue;
    const Vec2 p = PointOf(*button);
    PressAt(p);
    Frame();
    ReleaseAt(p);
    Frame();
  }
}

bool Player::AskForMoreTime() {
  // Only a player slowed by slips and breaks may run out of time; at its own pace a step that
  // runs out is a fault to be seen.
  if (!options_.clumsy && !options_.interrupt) return false;
  Object* more = Find("StepTimer/TimeUp/MoreTime");
  if (!more || !Pressable(*more)) return false;
  log::Info("time up: more time");
  const Vec2 p = PointOf(*more);
  PressAt(p);
  Frame();
  ReleaseAt(p);
  Frame();
  // Once, and then the panel is waited out.
  for (const float until = now() + 2; now() < until && Pressable(*more);) Frame();
  return true;
}

// ---- the pointer ----

void Player::PressAt(Vec2 p) {
  pointer_ = p;
  engine().input().PointerDown(p);
}

void Player::MoveTo(Vec2 p) {
  pointer_ = p;
  engine().input().PointerMove(p);
}

void Player::ReleaseAt(Vec2 p) {
  pointer_ = p;
  engine().input().PointerUp(p);
}

void Player::Stroke(Vec2 from, Vec2 to, float seconds, const std::function<bool()>& stop) {
  const int frames =
      std::max(2, static_cast<int>(std::lround(seconds * static_cast<float>(options_.fps))));
  for (int i = 1; i <= frames && !(stop && stop()); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    const float eased = t * t * (3 - 2 * t);
    MoveTo(from + (to - from) * eased);
    Frame();
  }
}

bool Player::Slip(float chance) {
  const bool slip = options_.clumsy && std::uniform_real_distribution<float>(0, 1)(slips_) < chance;
  if (slip) log::Info("slip ({:.0f} %)", chance * 100);
  return slip;
}

void Player::PauseAndResume(const Ref<Object>& next) {
  Object* pause = Find("PauseButton");
  if (!pause || !Pressable(*pause)) return;
  const Vec2 held = pointer_;
  Tap("PauseButton");
  Wait(0.6f);
  // The level may end in that moment, and its panel close the popup: nothing is left to resume.
  auto popup_up = [&] { return Find("LevelHud/PausePopup/Popup") != nullptr; };
  auto ended = [&] { return Find("WellDonePanel/Panel") != nullptr; };
  Until(
      [&] {
        Object* resume = Find("LevelHud/PausePopup/Popup/ResumeButton");
        return (resume && Pressable(*resume)) || (!popup_up() && ended());
      },
      15, "'ResumeButton' to take a press, or the level to end");
  if (popup_up()) Tap("LevelHud/PausePopup/Popup/ResumeButton");
  // The game runs again from the press on Resume: play goes on as soon as the next target takes
  // a press, while the popup is still shrinking away.
  Until([&] { return !popup_up() || (next && Pressable(*next)); }, 3, "the pause popup to close");
  pointer_ = held;
}

void Player::BackAndNo() {
  // The back key wakes 3 s of game time after a scene starts; a pause before then holds it back.
  if (!Find("ExitLayer") || engine().time().time - scene_since_ < 3.2f) return;
  const Vec2 held = pointer_;
  Key(sw::Key::kBack);
  Object& no = Await("ExitLayer/ExitPopup/Popup/NoButton", 2);
  WaitPressable(no, 3);
  Wait(0.3f);  // it has grown to its size
  Tap("ExitLayer/ExitPopup/Popup/NoButton");
  Until([&] { return !Find("ExitLayer/ExitPopup"); }, 3, "the exit popup to close");
  pointer_ = held;
}

void Player::LeaveLevel() {
  const std::string level = engine().scene_name();
  Wait(0.3f);
  Tap("PauseButton");
  Wait(0.8f);  // the popup has grown to its size
  Tap("LevelHud/PausePopup/Popup/HomeButton");
  Until([&] { return engine().scene_name() != level; }, 5, "the level to be left");
  Wait(2);  // what it left behind would sound on here
  throw LeftLevel{};
}

// ---- gestures ----

Object& Player::Await(std::string_view name, float timeout) {
  Until([&] { return Find(name) != nullptr; }, timeout, "'" + std::string(name) + "' to show");
  return *Find(name);
}

void Player::Tap(std::string_view target, bool careful) { Tap(Await(target, 15), careful); }

void Player::Tap(const Object& object, bool careful) {
  WaitPressable(object, 15);
  Ref<Object> target(const_cast<Object*>(&object));
  const int taps = !careful && Slip(0.3f) ? 2 : 1;
  for (int i = 0; i < taps && target; ++i) {
    const Vec2 p = PointOf(*target);
    PressAt(p);
    Frame();
    ReleaseAt(p);
    Frame();
  }
}

/// The part of a held tool that must touch the target: its first live collider below it (the
/// tip, the nozzle), else the tool itself.
static const Object& WorkingEnd(const Object& tool) {
  std::function<const Object*(const Object&)> find = [&](const Object& o) -> const Object* {
    for (const auto& child : o.children()) {
      if (!child->active()) continue;
      if (auto* c = child->Get<Collider>(); c && c->enabled()) return child.get();
      if (const Object* deeper = find(*child)) return deeper;
    }
    return nullptr;
  };
  const Object* end = find(tool);
  return end ? *end : tool;
}

void Player::Drag(std::string_view tool_name, std::string_view target_name) {
  // A tool that works while held (a bar filling under it) settles only after a few seconds.
  DragTo(tool_name, target_name, {}, 4);
}

void Player::DragAndHold(std::string_view tool_name, std::string_view target_name,
                         const std::function<bool()>& done, float seconds) {
  DragTo(tool_name, target_name, done, seconds);
}

void Player::DragTo(std::string_view tool_name, std::string_view target_name,
                    const std::function<bool()>& done, float seconds) {
  Ref<Object> tool(&Await(tool_name, 15));
  auto armed = [&] { return tool && !tool->untagged() && Pressable(*tool); };
  const std::string waiting = "'" + std::string(tool_name) + "' to be armed on the tray";
  Until(armed, 15, waiting);
  if (options_.interrupt) {
    PauseAndResume();
    BackAndNo();
    Until(armed, 5, waiting);
  } else if (Slip(0.2f)) {
    PauseAndResume();
    Until(armed, 5, waiting);
  }
  const Vec2 start = PointOf(*tool);
  PressAt(start);
  Frame();
  Object& target = Need(target_name);
  // What the finger carries: the tool's working end, or the part of the tool that moves with it
  // (one half of a pair); it has landed when it snaps away from the tool.
  Ref<Object> carried(const_cast<Object*>(&WorkingEnd(*tool)));
  auto snapped = [&] {
    return carried && carried.get() != tool.get() && !carried->IsChildOf(*tool);
  };
  landed_at_ = -1;
  // A player stops moving once the tool snaps onto its spot.
  auto landed = [&] {
    if (tool && (tool->untagged() || snapped()) && landed_at_ < 0) landed_at_ = now();
    return landed_at_ >= 0;
  };
  // Where the finger goes so that the working end lands on the target. The finger holds the tool
  // by its pivot, or a part of it that moves alone (one half of a pair) by that part's pivot:
  // whichever of the two is under the finger.
  auto pivot_of = [&](const Object& o) {
    const View& view = game_->engine().view();
    return view.ScreenToWindow(view.WorldToScreen(o.position()));
  };
  auto goal_now = [&] {
    // A tool whose picture in the hand shows only once the drag has begun (the needle drawn out
    // of its packet, the pliers' jaws): the player aims that picture's working end.
    if (tool && carried.get() == tool.get()) carried.Reset(const_cast<Object*>(&WorkingEnd(*tool)));
    const Object& end = carried ? *carried : WorkingEnd(*tool);
    const Object* part = &end;
    while (part->parent() && part->parent() != tool.get()) part = part->parent();
    const bool part_held =
        part->parent() == tool.get() &&
        glm::length(pivot_of(*part) - pointer_) < glm::length(pivot_of(*tool) - pointer_) - 1;
    return PointOf(target) + (pivot_of(part_held ? *part : *tool) - PointOf(end));
  };
  Vec2 goal = goal_now();
  if (options_.resize) {
    // The window changes shape with the tool half-way; the finger stays where it is on the window
    // and then goes on to where the target now is.
    Stroke(start, start + (goal - start) * 0.5f, 0.25f, landed);
    const Vec2 other = window_.x / window_.y > 1.5f ? Vec2{1024, 768} : Vec2{2400, 1080};
    Resize(resized_ ? window_ : other);
    resized_ = !resized_;
    Frame();
    Stroke(pointer_, goal_now(), 0.3f, landed);
  } else if (Slip(0.35f)) {
    // Dropped short, and snatched again at once.
    const Vec2 short_of = start + (goal - start) * 0.45f;
    Stroke(start, short_of, 0.25f, landed);
    ReleaseAt(short_of);
    Frame();
    const Vec2 again = PointOf(*tool);
    PressAt(again);
    Frame();
    Stroke(again, goal_now(), 0.35f, landed);
  } else if (Slip(0.3f)) {
    // Overshoots and comes back.
    const Vec2 past = goal + (goal - start) * 0.3f;
    Stroke(start, past, 0.4f, landed);
    Stroke(past, goal_now(), 0.2f, landed);
  } else {
    Stroke(start, goal, 0.5f, landed);
  }
  // Holds there until the tool has landed (or has done what it does while held).
  auto finished = [&] { return done ? done() : landed(); };
  const float end = now() + seconds;
  while (!finished() && now() < end) {
    MoveTo(goal_now());
    Frame();
  }
  ReleaseAt(pointer_);
  Frame();
  if ((done ? !done() : landed_at_ < 0) && AskForMoreTime()) {
    // Time ran out under the finger: with more time, the tool again.
    DragTo(tool_name, target_name, done, seconds);
    return;
  }
  if (done ? !done() : landed_at_ < 0) {
    Step("failed drag");  // with --shots, a picture of how the drag ended
    Fail("'" + std::string(tool_name) + "' did not " + (done ? "finish on '" : "land on '") +
         std::string(target_name) + "'");
  }
  if (++landings_ == options_.leave_after) LeaveLevel();
}

Ref<Object> Player::AwaitArmed(std::string_view tool_name) {
  Ref<Object> tool(&Await(tool_name, 15));
  Until([&] { return tool && !tool->untagged() && Pressable(*tool); }, 15,
        "'" + std::string(tool_name) + "' to be armed on the tray");
  return tool;
}

Vec2 Player::TakeOver(Object& tool, std::string_view target_name,
                      const std::function<bool()>& done) {
  const Vec2 start = PointOf(tool);
  PressAt(start);
  Frame();
  Object& target = Need(target_name);
  const Ref<Object> end(const_cast<Object*>(&WorkingEnd(tool)));
  // The finger that puts the working end over the middle of the target.
  const Vec2 over = PointOf(target) + (pointer_ - PointOf(end ? *end : tool));
  Stroke(start, over, 0.5f, done);
  return over;
}

void Player::RubAbout(Vec2 center, std::string_view target, const std::function<bool()>& done,
                      float timeout) {
  const float reach = options_.size.y * 0.06f;
  const float end = now() + timeout;
  bool right = true;
  while (!done()) {
    if (now() > end) Fail("rubbing '" + std::string(target) + "' did not finish");
    const Vec2 to = center + Vec2{right ? reach : -reach, 0};
    // A player stops the moment the thing gives.
    Stroke(pointer_, to, 0.15f, done);
    right = !right;
  }
  ReleaseAt(pointer_);
  Frame();
}

void Player::RubWith(std::string_view tool_name, std::string_view target_name,
                     const std::function<bool()>& done, float timeout) {
  Ref<Object> tool = AwaitArmed(tool_name);
  const Vec2 over = TakeOver(*tool, target_name, done);
  RubAbout(over, target_name, done, timeout);
}

void Player::Rub(std::string_view target, const std::function<bool()>& done, float timeout) {
  Object& object = Await(target, 15);
  WaitPressable(object, 15);
  const Vec2 center = PointOf(object);
  PressAt(center);
  Frame();
  RubAbout(center, target, done, timeout);
}

void Player::Pull(std::string_view target, Vec2 by, const std::function<bool()>& done,
                  float timeout) {
  Object& object = Await(target, 15);
  WaitPressable(object, 15);
  const float end = now() + timeout;
  while (!done()) {
    if (now() > end) Fail("pulling '" + std::string(target) + "' did not finish");
    const Vec2 from = PointOf(object);
    PressAt(from);
    Frame();
    Stroke(from, from + by, 0.3f, done);
    ReleaseAt(pointer_);
    Frame();
  }
}

void Player::Hold(std::string_view target, float seconds) {
  Object& object = Await(target, 15);
  WaitPressable(object, 15);
  PressAt(PointOf(object));
  Wait(seconds);
  ReleaseAt(pointer_);
  Frame();
}

void Player::HoldWith(std::string_view tool_name, std::string_view target_name,
                      const std::function<bool()>& done, float timeout) {
  Ref<Object> tool = AwaitArmed(tool_name);
  const Vec2 over = TakeOver(*tool, target_name, done);
  const float stop = now() + timeout;
  while (!done()) {
    if (now() > stop)
      Fail("holding '" + std::string(tool_name) + "' over '" + std::string(target_name) +
           "' did not finish");
    MoveTo(over);
    Frame();
  }
  ReleaseAt(pointer_);
  Frame();
}

void Player::DragThrough(std::string_view tool_name, const std::vector<std::string>& targets) {
  Ref<Object> tool = AwaitArmed(tool_name);
  PressAt(PointOf(*tool));
  Frame();
  const Ref<Object> end(const_cast<Object*>(&WorkingEnd(*tool)));
  // A player stops once the tool has done its job and locked.
  landed_at_ = -1;
  auto done = [&] {
    if (tool && tool->untagged() && landed_at_ < 0) landed_at_ = now();
    return landed_at_ >= 0;
  };
  for (const std::string& name : targets) {
    if (done()) break;
    Object& target = Need(name);
    const Vec2 over = PointOf(target) + (pointer_ - PointOf(end ? *end : *tool));
    Stroke(pointer_, over, 0.25f, done);
    // A moment's hesitation, the tool still in hand.
    if (Slip(0.2f))
      for (const float until = now() + 0.3f; now() < until && !done();) Frame();
  }
  for (const float until = now() + 0.1f; now() < until && !done();) Frame();
  ReleaseAt(pointer_);
  Frame();
}

void Player::Swipe(std::string_view over, Vec2 by, const std::function<bool()>& stop,
                   const std::function<bool()>& busy) {
  Object& object = Await(over, 15);
  const Ref<Object> target(&object);
  const Vec2 start = PointOf(object);
  if (Slip(0.15f)) {
    // A touch that does not travel: a tap, which moves nothing.
    PressAt(start);
    Frame();
    ReleaseAt(start);
    Frame();
  }
  PressAt(start);
  Frame();
  Stroke(start, start + by, 0.1f, stop);
  ReleaseAt(pointer_);
  Frame();
  // A break between two moves, never between looking and moving, nor with trouble at hand.
  // One who watches for trouble plays on as soon as it can reach the target again.
  if (!(stop && stop()) && !(busy && busy()) && Slip(0.1f))
    PauseAndResume(busy ? target : Ref<Object>());
}

void Player::Steer(std::string_view stick, const std::function<std::optional<Vec2>()>& direction,
                   float timeout) {
  Object& object = Await(stick, 15);
  WaitPressable(object, 15);
  if (options_.interrupt) {
    PauseAndResume();
    BackAndNo();
    WaitPressable(object, 5);
  }
  const Vec2 center = PointOf(object);
  // Far enough to push the stick all the way (window y points down).
  const float reach = options_.size.y * 0.15f;
  PressAt(center);
  Frame();
  const float end = now() + timeout;
  float let_go_at = Slip(0.5f) ? now() + 1.5f : -1;
  while (std::optional<Vec2> d = direction()) {
    if (now() > end) Fail("steering with '" + std::string(stick) + "' did not get there");
    if (let_go_at > 0 && now() > let_go_at) {
      // The thumb slips off the stick and comes back.
      let_go_at = -1;
      ReleaseAt(pointer_);
      Wait(0.3f);
      PressAt(center);
      Frame();
      continue;
    }
    MoveTo(center + Vec2{d->x, -d->y} * reach);
    Frame();
  }
  ReleaseAt(pointer_);
  Frame();
}

void Player::Resize(Vec2 size) {
  options_.size = size;
  engine().view().SetWindowSize(size);
}

void Player::Key(sw::Key key) {
  engine().input().KeyDown(key);
  Frame();
  engine().input().KeyUp(key);
  Frame();
}

// ---- checks ----

void Player::ExpectPref(std::string_view key, int value) {
  const int stored = engine().prefs().GetInt(key, -1);
  if (stored != value)
    Fail("the preference '" + std::string(key) + "' is " + std::to_string(stored) + ", not " +
         std::to_string(value));
}

void Player::Step(std::string_view name) {
  ++step_;
  log::Info("step {}: {}", step_, name);
  if (options_.shots.empty()) return;
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "%02d", step_);
  Shot(options_.shots + "/" + prefix + "-" + std::string(name) + ".png");
}

void Player::Draw() {
  if (!backends_->window) return;
  DrawList list;
  DrawView(engine().view(), backends_->window->renderer(), list);
}

void Player::Shot(const std::string& file) {
  if (!backends_->window) return;
  Draw();
  Renderer& renderer = backends_->window->renderer();
  if (!renderer.SaveScreenshot(file)) log::Warn("could not write {}", file);
  renderer.Present();
}

void Player::Fail(const std::string& what) const {
  throw PlayFailure(fmt::format("{} (at {:.2f} s in '{}')", what, game_->engine().time().real_time,
                                game_->engine().scene_name()));
}

}  // namespace sw
