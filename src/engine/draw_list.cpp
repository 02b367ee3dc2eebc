/*
 * Appends quads to the frame's vertex and index lists, joining each to the last command while
 * texture and clip match, so drawing order is kept.
 */
#include "engine/draw_list.h"

namespace sw {

void DrawList::AddQuad(int texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                       Color premultiplied, Rect clip) {
  const int base = static_cast<int>(vertices.size());
  for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], premultiplied, uvs[i]});
  const bool same_clip = !commands.empty() && commands.back().clip.min == clip.min &&
                         commands.back().clip.size == clip.size;
  if (commands.empty() || commands.back().texture != texture || !same_clip) {
    commands.push_back({texture, static_cast<int>(indices.size()), 0, clip});
  }
  // The two triangles share the diagonal between corners 0 and 2: with base 8 they are 8, 9, 10
  // and 8, 10, 11.
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
  commands.back().index_count += 6;
}

}  // namespace sw
