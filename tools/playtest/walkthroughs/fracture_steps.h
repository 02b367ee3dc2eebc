#pragma once
// Steps that the walkthroughs of the clinic's fracture levels share: the x-ray scan up to the
// close-up of the break, the plate, the screws and the screwdriver up to the level's end.

#include <string>

#include "playtest/player.h"
#include "playtest/walkthroughs/played_count.h"

namespace sw {

/// The paths of a fracture level's parts, under the level's top object.
struct FractureLevel {
  std::string top;  // "BoneBreakLevel/UI/"
  std::string Path(const std::string& part) const { return top + part; }
};

/// Drags the x-ray onto the sore spot and waits for the close-up of the break: the scan sweeps
/// `points` points, 3 s each, and the close-up opens 1.5 s after the last.
void XRay(Player& p, const FractureLevel& level, int points);
/// Lays the plate over the break, then drops each screw into its hole and turns each with the
/// screwdriver; checks each screw's time in the tray and the end of the close-up.
void PlateAndScrews(Player& p, const FractureLevel& level, int screws);
/// Waits for the done panel and checks what the level saved.
void ExpectLevelSaved(Player& p, const std::string& panel, const std::string& flag,
                      const PlayedCount& count);

}  // namespace sw
