#pragma once
// How the trays of the heart course differ: each family of tools (check-up and angina, operation,
// heart block, valve) runs the same tray with its own tags, times and sounds.

#include <optional>
#include <string_view>
#include <utility>

#include "engine/ease.h"
#include "engine/fields.h"
#include "engine/math.h"

namespace sw {

enum class TrayFamilyName { kCheckUp, kSurgery, kHeartBlock, kValve };

template <>
struct EnumNames<TrayFamilyName> {
  static constexpr std::pair<std::string_view, TrayFamilyName> kNames[] = {
      {"checkUp", TrayFamilyName::kCheckUp},
      {"surgery", TrayFamilyName::kSurgery},
      {"heartBlock", TrayFamilyName::kHeartBlock},
      {"valve", TrayFamilyName::kValve}};
};

/// Which controller, if any, sounds a tool's arrival.
enum class ArrivalSound { kNone, kMain, kPortrait };

/// A tween of a tray piece to a place in its slot.
struct TrayGlide {
  float x = 0;
  float time = 0.3f;
  Ease ease = Ease::kOutBack;
  float delay = 0;
  bool keep_y = true;
};

// Each field's default is the check-up tray's; the other families name only how they differ.
struct TrayFamily {
  const char* unlock_tag = "MoveToolTag";
  /// The slot itself is the tool (valve), rather than its first child.
  bool slot_is_tool = false;
  /// Delay from the unlock to the slide-in; the tool can be dragged at once.
  float slide_delay = 0.5f;
  TrayGlide slide_in{};
  ArrivalSound arrival = ArrivalSound::kNone;
  /// The manager moves the used tool out at the next unlock (otherwise the tool's own hand-back).
  bool manager_moves_out = true;
  TrayGlide leave{.x = 500, .time = 0.3f, .ease = Ease::kInBack, .delay = 0.26f};
  /// A drag moves the tool only once a drag has begun on it.
  bool needs_begun_drag = true;
  /// Lifting the tool shows it at its natural size.
  bool unit_scale_on_lift = false;
  /// After a missed drop, when the tray picture comes back.
  float change_images_delay = 0.26f;
  /// Targets are known by tag rather than by name.
  bool target_by_tag = false;
  /// The one pulse on a tool or target: growth, and the hold at full size.
  std::optional<Vec3> pop_growth = Vec3{0.2f, 0.2f, 0.2f};
  float pop_hold = 0.13f;
  bool finish_sound = true;
};

inline constexpr TrayFamily kCheckUpTray{};

// The operation's tools leave the tray by themselves, and come in straight onto the slot.
inline constexpr TrayFamily kSurgeryTray{
    .slide_in = {.keep_y = false},
    .arrival = ArrivalSound::kMain,
    .manager_moves_out = false,
    .leave = {.x = 500, .time = 0.25f, .ease = Ease::kInBack, .delay = 0.26f, .keep_y = false},
    .needs_begun_drag = false,
    .unit_scale_on_lift = true,
    .change_images_delay = 0.21f,
    .pop_growth = Vec3{0.15f, 0.15f, 0.2f},
    .pop_hold = 0.15f,
};

inline constexpr TrayFamily kHeartBlockTray{
    .slide_in = {.time = 0.4f, .keep_y = false},
    .arrival = ArrivalSound::kPortrait,
    .manager_moves_out = false,
    .leave = {.x = 600, .time = 0.5f, .ease = Ease::kOutBack, .delay = 0.3f, .keep_y = false},
    .needs_begun_drag = false,
    .unit_scale_on_lift = true,
    .change_images_delay = 0.21f,
    .target_by_tag = true,
    .pop_growth = std::nullopt,
    .pop_hold = 0,
};

inline constexpr TrayFamily kValveTray{
    .unlock_tag = "Move",
    .slot_is_tool = true,
    .pop_growth = Vec3{0.15f, 0.15f, 0.2f},
    .pop_hold = 0.15f,
    .finish_sound = false,
};

inline const TrayFamily& FamilyOf(TrayFamilyName name) {
  switch (name) {
    case TrayFamilyName::kCheckUp:
      return kCheckUpTray;
    case TrayFamilyName::kSurgery:
      return kSurgeryTray;
    case TrayFamilyName::kHeartBlock:
      return kHeartBlockTray;
    case TrayFamilyName::kValve:
      return kValveTray;
  }
  return kCheckUpTray;
}

}  // namespace sw
