#pragma once
// The laser: a flashing beam that shrinks a spot away, or zaps the germ that sits on it.

#include "foot/foot_tool.h"

namespace sw::foot {

/// A laser pen: on each spot its beam flashes ten times while the spot shrinks to nothing.
class LaserToolScript : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  Routine Effect(Object& spot) override;

 private:
  Ref<Object> GO_laserBeam;
  bool isRemovingGerms = false;
};

}  // namespace sw::foot
