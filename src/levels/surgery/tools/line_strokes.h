#pragma once
// The strokes of the knife and the marker on both levels: how far each pointer event moves the
// tool and how much of the line it draws.

#include "levels/surgery/tools/canvas_tool.h"

namespace sw {

/// Rib knife: 48 events from left to right open the cut.
inline constexpr FillStroke kRibKnifeStroke{
    .way = FillStroke::Way::kRight, .tool_step = 2.4f, .fill_step = 0.021f, .done_at = 1};
/// Markers: 143 events draw the line, on either level.
inline constexpr FillStroke kRibMarkerStroke{
    .way = FillStroke::Way::kRight, .tool_step = 2.8f, .fill_step = 0.007f, .done_at = 1};
inline constexpr FillStroke kKneeMarkerStroke{
    .way = FillStroke::Way::kDown, .tool_step = 2.8f, .fill_step = 0.007f, .done_at = 1};
/// Knee knife: 70 downward events; the cut counts as done a little before it is full.
inline constexpr FillStroke kKneeKnifeStroke{
    .way = FillStroke::Way::kDown, .tool_step = 7, .fill_step = 0.012f, .done_at = 0.83f};

}  // namespace sw
