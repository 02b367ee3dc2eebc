#pragma once
// The clinic's rubbing tools: every pass over a spot fades its picture a step, until it is gone.

#include <vector>

#include "engine/graphic.h"
#include "foot/foot_tool.h"

namespace sw::foot {

/// A tool the player keeps rubbing over its spots; each tool keeps only its step and what it
/// does on a pass and on a finished spot.
class RubTool : public FootTool {
 public:
  void OnTriggerEnter(Collider& other) override;

 protected:
  /// How much of the spot's picture one pass takes away.
  virtual float step() const = 0;
  /// Extras of each pass, after the picture has faded by a step to `alpha`.
  virtual void OnPass(Object& /*spot*/, float /*alpha*/) {}
  /// Extras when the spot's picture is gone, before it is counted.
  virtual void OnSpotFinished(Object& /*spot*/) {}
  /// Whether the tool flies home after each finished spot.
  virtual bool BackAfterEachSpot() const { return false; }
  /// The pause between the last spot and the tool leaving the tray.
  virtual float LastSpotWait() const { return 1; }
  /// What follows the last spot; most tools leave and hand over.
  virtual void AfterLastSpot() { Finish(LastSpotWait(), false); }

  /// The picture a pass fades: the spot's first child.
  static Graphic* Picture(Object& spot);

 private:
  Routine DoneRemovingDirt();
  bool IsFinished(const Object& spot) const;

  /// Spots already done: a tool whose spots stay targets counts each of them once.
  std::vector<Ref<Object>> finished_;
};

}  // namespace sw::foot
