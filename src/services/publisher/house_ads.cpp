/*
 * Shows the game's own ads from prefabs and finds room for the banner. HouseAdsModule makes a unit
 * for each entry in the settings, starts it loading and puts itself behind the hub's show
 * requests. Loading is a timed wait; a request that comes too early sets pending_, and the unit
 * opens the ad when the wait ends. HouseAdView runs a full-screen ad and reports reward and
 * closing back to its unit, while HouseBannerView keeps moving the banner to a spot clear of what
 * the player touches.
 */
#include "services/publisher/house_ads.h"

#include <algorithm>
#include <array>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/pointer_events.h"
#include "engine/random.h"
#include "engine/view.h"
#include "services/publisher/readiness.h"
#include "services/publisher/settings.h"

namespace sw {
namespace {
// The static defaults let callers hold a reference even when there is no settings object.
const OBAdsSettings& AdSettings() {
  static const OBAdsSettings kDefaults;
  const auto* settings = OBAdsSettings::settings();
  return settings ? *settings : kDefaults;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: 0 to 10 and
// 10 to 20 are clear of each other.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

// The upright box around four corners in any order; for a turned object it is larger than the
// object itself.
Rect BoundsOf(const std::array<Vec2, 4>& corners) {
  Vec2 lo = corners[0], hi = corners[0];
  for (Vec2 p : corners) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi - lo};
}

// Implementing a handler is enough when the component has no filter. With a filter, at least one
// event type must be both implemented and accepted.
bool TakesPresses(Component& c) {
  const bool down = dynamic_cast<PointerDownHandler*>(&c) != nullptr;
  const bool click = dynamic_cast<PointerClickHandler*>(&c) != nullptr;
  const auto* filter = dynamic_cast<PointerEventFilter*>(&c);
  if (!filter) return down || click;
  return (down && filter->TakesPointerEvent(PointerEventType::kDown)) ||
         (click && filter->TakesPointerEvent(PointerEventType::kClick));
}

// The world rectangles of what the player touches: tools and targets (colliders), and buttons
// and whatever else on a canvas takes a press (a panel that is tapped to go on, say).
std::vector<Rect> Obstacles(Engine& engine, const Object* ignore) {
  std::vector<Rect> found;
  // Leaves out `ignore` and everything below it, so that a banner already on screen does not block
  // its own spot.
  auto outside = [ignore](const Object& o) {
    return !ignore || (&o != ignore && !o.IsChildOf(*ignore));
  };
  for (Collider* collider : engine.FindObjectsOfType<Collider>()) {
    if (!collider->active_and_enabled() || !outside(collider->object())) continue;
    const ColliderShape shape = collider->WorldShape();
    if (!shape.empty()) found.push_back(shape.Bounds());
  }
  for (Component* part : engine.FindObjectsOfType<Component>()) {
    if (!TakesPresses(*part) || !part->active_and_enabled() || !outside(part->object())) continue;
    const Rect local = part->object().local_rect();
    const Affine to_world = part->object().local_to_world();
    // All four corners are transformed, since two opposite ones would not bound a rotated
    // rectangle.
    found.push_back(BoundsOf({to_world.Apply(local.min), to_world.Apply(local.max()),
                              to_world.Apply({local.min.x, local.max().y}),
                              to_world.Apply({local.max().x, local.min.y})}));
  }
  return found;
}
}  // namespace

// `size` and the result are in canvas units, the result measured from the centre of the view. On a
// 1920 by 1080 canvas a 600 by 100 banner has x_side 960 - 300 - 8 = 652 and y_edge 540 - 50 - 8 =
// 482, so the first spot tried is (0, -482).
std::optional<Vec2> ClearBannerSpot(Engine& engine, Vec2 size, const Object* ignore) {
  View& view = engine.view();
  const Vec2 half_view = view.canvas_size() * 0.5f;
  const float margin = 8;
  const float x_side = half_view.x - size.x * 0.5f - margin;
  const float y_edge = half_view.y - size.y * 0.5f - margin;
  // A banner that does not fit in the view with its margins has no spot at all.
  if (x_side < 0 || y_edge < 0) return std::nullopt;
  // Bottom first, the usual place of a banner, then the top; centred before the corners.
  const std::array<Vec2, 6> spots = {Vec2{0, -y_edge},       Vec2{0, y_edge},
                                     Vec2{-x_side, -y_edge}, Vec2{x_side, -y_edge},
                                     Vec2{-x_side, y_edge},  Vec2{x_side, y_edge}};
  const std::vector<Rect> obstacles = Obstacles(engine, ignore);
  const Vec3 camera = view.camera_position();
  const float scale = view.canvas_scale();
  for (Vec2 spot : spots) {
    // Obstacles are in world units, so the spot is scaled and moved to the camera before the test:
    // at a scale of 0.01, a spot 482 units down lies 4.82 below the camera.
    const Vec2 centre = Vec2{camera.x, camera.y} + spot * scale;
    const Rect world{centre - size * (0.5f * scale), size * scale};
    if (std::none_of(obstacles.begin(), obstacles.end(),
                     [&](const Rect& r) { return Overlap(r, world); }))
      return spot;
  }
  return std::nullopt;
}

// ---- units ----

void HouseAdUnit::Load() {
  // A repeated call does nothing, so ShowBanner can ask for a load even though the module has
  // already started one.
  if (_isLoading || _isLoaded) return;
  _isLoading = true;
  _isFirstLoadRequested = true;
  _timeToLoad = AdSettings().loadSeconds;
  Run(&HouseAdUnit::Loading);
}

Routine HouseAdUnit::Loading() {
  co_await RealSeconds(_timeToLoad);
  OnLoaded();
  // Read only after the wait, so a HideBanner during loading withdraws the request and nothing
  // opens.
  if (!pending_) co_return;
  pending_ = false;
  if (adType() == OBAdType::Banner)
    OpenBanner();
  else
    Open();
}

bool HouseAdUnit::IsReady() const {
  return _isLoaded && !_isShowing && OBGDPRManager::ConsentGiven();
}

void HouseAdUnit::Display() {
  // Too early to show: the request is only noted here, and Loading opens the ad once its wait is
  // over.
  if (!_isLoaded) {
    pending_ = true;
    return;
  }
  Open();
}

void HouseAdUnit::Open() {
  Object* view = nullptr;
  // A prefab that cannot be made ends the request as a failed display instead of letting the
  // exception out.
  try {
    view = &engine().InstantiatePrefab(kFullScreenPrefab);
  } catch (const std::exception& error) {
    log::Warn("house ad: {}", error.what());
    OnDisplayFailed();
    return;
  }
  engine().KeepOnLoad(*view);
  view_.Reset(view);
  const OBAdsSettings& settings = AdSettings();
  const bool rewarded = adType() == OBAdType::Rewarded;
  // The two times exclude each other: a rewarded ad gets no close delay but a countdown, other
  // formats a close delay and no countdown.
  if (auto* poster = view->Get<HouseAdView>())
    poster->Open(*this, rewarded ? 0 : settings.closeDelaySeconds,
                 rewarded ? settings.rewardedSeconds : 0);
  OnDisplayed();
}

void HouseAdUnit::ViewClosed() {
  view_.Reset(nullptr);
  OnClosed();
}

void HouseAdUnit::ShowBanner(const std::string& placement_name) {
  if (_isShowing) {
    log::Info("Banner is already showing !");
    return;
  }
  // Together with the test above, this keeps a second request from opening a second view or
  // replacing the placement of the first.
  if (pending_) {
    log::Info("Banner is already asked !");
    return;
  }
  // Set before the paths part, since OpenBanner takes no placement and may run much later, from
  // Loading.
  ShowingAdInfo.Set(LoadedAdInfo);
  ShowingAdInfo.Placement = placement_name;
  if (_isLoaded) {
    OpenBanner();
    return;
  }
  log::Info("Subscribe to banner loaded event");
  pending_ = true;
  Load();
}

void HouseAdUnit::OpenBanner() {
  Object& view = engine().InstantiatePrefab(kBannerPrefab);
  engine().KeepOnLoad(view);
  view_.Reset(&view);
  OnDisplayed();
}

// Covers a banner that shows as well as one still waiting to load; with neither, it changes
// nothing.
void HouseAdUnit::HideBanner() {
  pending_ = false;
  if (view_) engine().Destroy(*view_);
  view_.Reset(nullptr);
  _isShowing = false;
}

// ---- module ----

void HouseAdsModule::InitializeModule() {
  RAReviderirManager& manager = *RAReviderirManager::Instance();
  for (const OBAdUnit& unit : AdSettings().adUnits) {
    Object& holder =
        engine().Create(std::string(AdTypeName(unit.adType)) + " " + unit.unitId, &object());
    auto& made = holder.Add<HouseAdUnit>();
    made.Setup(unit.unitId, unit.adType);
    manager.AllAdUnits.push_back(&made);
    made.Load();
  }
  Ref<HouseAdsModule> self(this);
  RAReviderirCallbacks& hub = manager.Callbacks();
  // Builds one handler per format. The handlers are assigned to the hub, not added, so a module
  // initialised later would take over the requests instead of answering them twice.
  auto request = [self](OBAdType type) {
    return [self, type](AdCallback callback, const std::string& placement) {
      if (self) self->ShowFormat(type, std::move(callback), placement);
    };
  };
  hub._ShowInter = request(OBAdType::Interstitial);
  hub._ShowRV = request(OBAdType::Rewarded);
  hub._ShowAppOpen = request(OBAdType::AppOpen);
  hub._ShowBanner = [self](const std::string& placement) {
    if (!self || !OBGDPRManager::ConsentGiven()) return;
    // Notes the wish for a banner even if no banner unit is found; _HideBanner takes it back.
    RAReviderirManager::Instance()->IsShowBannerRequested = true;
    if (HouseAdUnit* banner = self->Banner()) banner->ShowBanner(placement);
  };
  hub._HideBanner = [self] {
    if (!self) return;
    RAReviderirManager::Instance()->IsShowBannerRequested = false;
    if (HouseAdUnit* banner = self->Banner()) banner->HideBanner();
  };
  InitializationComplete(true);
}

HouseAdUnit* HouseAdsModule::Banner() const {
  auto* unit = RAReviderirManager::Instance()->UnitFor(OBAdType::Banner,
                                                       AdSettings().DefaultUnit(OBAdType::Banner));
  // Gives null when there is no banner unit or when it is of another class; both callers test for
  // that.
  return dynamic_cast<HouseAdUnit*>(unit);
}

void HouseAdsModule::ShowFormat(OBAdType type, AdCallback callback, const std::string& placement) {
  // A request without consent, or for a format without a unit, is dropped and its callback is not
  // called from here.
  if (!OBGDPRManager::ConsentGiven()) return;
  IRAReviderirAd* unit =
      RAReviderirManager::Instance()->UnitFor(type, AdSettings().DefaultUnit(type));
  if (unit) unit->Show(placement, std::move(callback));
}

// ---- what shows ----

void HouseAdView::Describe(Fields& fields) {
  fields.Required("posters", posters);
  fields.Required("poster", poster);
  fields.Required("closeButton", closeButton);
  fields.Optional("countdown", countdown);
  fields.Optional("earned", earned);
  fields.Method("Close", &HouseAdView::Close);
}

void HouseAdView::Open(HouseAdUnit& unit, float close_delay, float reward_seconds) {
  unit_.Reset(&unit);
  // As large as the view allows, below the title, in wide and upright views alike.
  Object& shown = poster->object();
  const Vec2 room = engine().view().canvas_size() - Vec2{80, 200};
  // The poster is never drawn above 0.9 of its size. On a 1920 by 1080 canvas the room is 1840 by
  // 880, so a 1000 by 1500 poster gets the smallest of 0.9, 1.84 and 0.587, which is 0.587.
  const float fit = std::min({0.9f, room.x / shown.rect_size().x, room.y / shown.rect_size().y});
  shown.local_scale = {fit, fit, 1};
  if (!posters.empty())
    poster->sprite = posters[Random::Range(0, static_cast<int>(posters.size()))];
  // The timer is the seconds' parent, so that it shows on rewarded ads alone.
  if (countdown && countdown->object().parent())
    countdown->object().parent()->SetActive(reward_seconds > 0);
  // A rewarded ad may be closed at any time, at the cost of its reward.
  closeButton->SetActive(close_delay <= 0);
  if (close_delay > 0) Run(&HouseAdView::ShowClose, close_delay);
  if (reward_seconds > 0) Run(&HouseAdView::CountDown, reward_seconds);
}

Routine HouseAdView::ShowClose(float delay) {
  co_await RealSeconds(delay);
  closeButton->SetActive(true);
}

Routine HouseAdView::CountDown(float seconds) {
  // The seconds are rounded up to whole steps and the wait is shared among them, so the total
  // stays exact: 2.5 seconds show 3, 2, 1 with about 0.83 seconds each.
  for (int left = static_cast<int>(std::ceil(seconds)); left > 0; --left) {
    if (countdown) countdown->set_text(fmt::format("{}", left));
    co_await RealSeconds(seconds / std::ceil(seconds));
  }
  if (countdown) countdown->object().SetActive(false);
  if (earned) earned->SetActive(true);
  // Closing early sets closed_, which costs the reward even if this routine still runs to its end.
  if (unit_ && !closed_) unit_->RewardEarned();
}

void HouseAdView::Close() {
  // A second press must not report the closing to the unit again.
  if (closed_) return;
  closed_ = true;
  engine().Destroy(object());
  if (unit_) unit_->ViewClosed();
}

void HouseBannerView::Describe(Fields& fields) {
  fields.Required("posters", posters);
  fields.Required("strip", strip);
}

void HouseBannerView::Start() {
  // An empty list keeps the sprite set in the prefab.
  if (!posters.empty()) strip->sprite = posters[Random::Range(0, static_cast<int>(posters.size()))];
  Place();
}

void HouseBannerView::Update() {
  // Tools move and scenes change under a banner that stays: look again now and then.
  if (engine().time().real_time < next_check_) return;
  Place();
}

void HouseBannerView::Place() {
  // Each search goes through the colliders and components of the whole engine, so it runs at most
  // once in a quarter of a second.
  next_check_ = engine().time().real_time + 0.25f;
  Object& shown = strip->object();
  const std::optional<Vec2> spot = ClearBannerSpot(engine(), shown.rect_size(), &object());
  // With no free spot the strip is hidden rather than laid over something the player touches; a
  // later check shows it again.
  shown.SetActive(spot.has_value());
  if (spot) shown.local_position = {spot->x, spot->y, shown.local_position.z};
}

}  // namespace sw
