#pragma once
// The maze's pipes, laid out from a text map in the scene.

#include <string>
#include <vector>

#include "engine/component.h"

namespace sw {

/// Lays the pipes of the maze from its map: "--" between two "+" is a pipe along a row, "|" a
/// pipe along a column; each cell is `cell` units across, the map's bottom left at the object.
class PipeMaze : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;

 private:
  void Lay(const Object& piece, Vec3 at, float angle);

  std::vector<std::string> map;
  float cell = 2;
  Ref<Object> pipe;
  Ref<Object> joint;
};

}  // namespace sw
