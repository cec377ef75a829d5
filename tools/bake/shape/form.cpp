/*
 * Reads two or three sizes and fails at the value itself if one is 0 or less, so callers may
 * divide by them.
 */
#include "bake/shape/form.h"

namespace bake {

Vec2 ReadSize2(const Value& value) {
  const Vec2 size = value.Pair();
  if (size.x <= 0 || size.y <= 0) {
    value.Fail("sizes must be above 0");
  }
  return size;
}

Vec3 ReadSize3(const Value& value) {
  const Vec3 size = value.Triple();
  if (Smallest(size) <= 0) {
    value.Fail("sizes must be above 0");
  }
  return size;
}

}  // namespace bake
