#pragma once
// What a frame draws, in window pixels (origin at the top left, y down): textured triangles in
// order, with premultiplied colours. The platform's renderer draws it as it stands.

#include <vector>

#include "engine/math.h"

namespace sw {

struct DrawVertex {
  Vec2 position;  // window pixels
  Color color;    // premultiplied
  Vec2 uv;
};

struct DrawCommand {
  int texture = -1;  // -1 draws plain colour
  int first_index = 0;
  int index_count = 0;
  /// Scissor rectangle in window pixels; a zero size means no clipping.
  Rect clip;
};

struct DrawList {
  Color clear{0, 0, 0, 1};
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<DrawCommand> commands;

  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
  /// Adds a quad given by its four corners (in order around it) and their texture coordinates.
  void AddQuad(int texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color premultiplied,
               Rect clip = {});
};

}  // namespace sw
