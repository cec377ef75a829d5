/*
 * Turns a rectangle into two triangles for AddTriangles, and draws nothing when it has no area.
 */
#include "engine/ui/brush.h"

#include "engine/ui/sprite.h"

void Brush::AddRect(const Rect& rect, Color color, const Sprite* sprite, const Rect& uv) {
  if (rect.width <= 0 || rect.height <= 0) {
    return;
  }
  const Vec2 low = rect.Min();
  const Vec2 high = rect.Max();
  const UiVertex corners[] = {{low, color, uv.Min()},
                              {{low.x, high.y}, color, {uv.x, uv.Max().y}},
                              {high, color, uv.Max()},
                              {{high.x, low.y}, color, {uv.Max().x, uv.y}}};
  // The larger of the two stretches counts: a whole 50 by 50 sprite on a 100 by 50 rectangle gives
  // 2.
  const Vec2 stretch = sprite ? rect.Size() / (sprite->Size() * uv.Size()) : Vec2(1);
  AddTriangles(corners, kQuadIndices, sprite, std::max(stretch.x, stretch.y));
}
