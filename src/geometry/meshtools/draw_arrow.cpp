/*
 * Draws an arrow as a shaft with short barbs at its tip. The overloads all come down to the
 * coloured ForDebug, which draws the shaft and two barbs; ForGizmo adds two more at right angles
 * to them.
 */
#include "geometry/meshtools/draw_arrow.h"

#include "engine/render/guide_lines.h"

void DrawArrow::ForGizmo(Vec3 pos, Vec3 direction, float arrowHeadLength, float arrowHeadAngle) {
  ForDebug(pos, direction, GuideLines::pen, arrowHeadLength, arrowHeadAngle);
  for (const float angle : {arrowHeadAngle, -arrowHeadAngle}) {
    GuideLines::Ray(pos + direction,
                    LookRotation(direction) * Euler(270 + angle, 0, 0) * kUp * arrowHeadLength);
  }
}

void DrawArrow::ForGizmo(Vec3 pos, Vec3 direction, Color color, float arrowHeadLength, float arrowHeadAngle) {
  // Set first, because the call below takes its colour from the pen.
  GuideLines::pen = color;
  ForGizmo(pos, direction, arrowHeadLength, arrowHeadAngle);
}

void DrawArrow::ForDebug(Vec3 pos, Vec3 direction, float arrowHeadLength, float arrowHeadAngle) {
  ForDebug(pos, direction, kWhite, arrowHeadLength, arrowHeadAngle);
}

void DrawArrow::ForDebug(Vec3 pos, Vec3 direction, Color color, float arrowHeadLength, float arrowHeadAngle) {
  GuideLines::Ray(pos, direction, color);
  for (const float angle : {arrowHeadAngle, -arrowHeadAngle}) {
    // The half turn points the barbs back along the shaft; an angle of 20 gives turns of 200 and
    // 160 degrees.
    GuideLines::Ray(pos + direction,
                    LookRotation(direction) * Euler(0, 180 + angle, 0) * kForward * arrowHeadLength, color);
  }
}
