#include "minigames/maze/pipe_maze.h"

#include <set>
#include <utility>

#include "engine/engine.h"

namespace sw {

void PipeMaze::Describe(Fields& fields) {
  fields.Required("map", map);
  fields.Optional("cell", cell);
  fields.Required("pipe", pipe);
  fields.Required("joint", joint);
}

void PipeMaze::Lay(const Object& piece, Vec3 at, float angle) {
  Object& copy = engine().Instantiate(piece, &object());
  copy.local_position = at;
  copy.local_rotation = {0, 0, angle};
  copy.SetActive(true);
}

void PipeMaze::Awake() {
  // Map lines alternate, from the top: a line of "+" with "--" between them, then a line of
  // cells with "|" on their left sides.
  const int rows = static_cast<int>(map.size()) / 2;
  std::set<std::pair<int, int>> joints;  // grid corners that a pipe reaches
  for (int line = 0; line < static_cast<int>(map.size()); ++line) {
    const std::string& text = map[line];
    const int corner_row = rows - line / 2;  // counted from the bottom
    for (int at = 0; at < static_cast<int>(text.size()); ++at) {
      const int column = at / 3;
      if (line % 2 == 0 && at % 3 == 1 && text.compare(at, 2, "--") == 0) {
        Lay(*pipe,
            {(static_cast<float>(column) + 0.5f) * cell, static_cast<float>(corner_row) * cell, 0},
            0);
        joints.insert({column, corner_row});
        joints.insert({column + 1, corner_row});
      } else if (line % 2 == 1 && at % 3 == 0 && text[at] == '|') {
        const float y = (static_cast<float>(corner_row) - 0.5f) * cell;
        Lay(*pipe, {static_cast<float>(column) * cell, y, 0}, 90);
        joints.insert({column, corner_row});
        joints.insert({column, corner_row - 1});
      }
    }
  }
  for (const auto& [column, row] : joints)
    Lay(*joint, {static_cast<float>(column) * cell, static_cast<float>(row) * cell, -0.1f}, 0);
}

}  // namespace sw
