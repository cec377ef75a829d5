/*
 * Cuts a road's samples into unbroken stretches, which the surface and the collider then sweep
 * separately.
 */
#include "geometry/road/road_sweep.h"

#include "foundation/common/unselect.h"
#include "geometry/road/line_tool.h"

void RoadSweep::Describe(Fields& fields) {
  fields.Value("lineTool", lineTool);
}

std::optional<std::vector<Stretch>> RoadSweep::Stretches() {
  if (!lineTool) {
    lineTool = Get<LineTool>();
  }
  if (!lineTool || lineTool->shapePoints.size() < 2) {
    return std::nullopt;
  }
  // Starting with one stretch keeps back() valid. Road, gap, road gives two stretches; a gap at
  // the very start leaves the first one empty.
  std::vector<Stretch> stretches(1);
  for (size_t i = 0; i + 1 < lineTool->shapePoints.size(); ++i) {
    const ShapePoint& segment = lineTool->shapePoints[i];
    if (segment.isGap) {
      stretches.emplace_back();
    } else if (!segment.pathPoints.empty()) {
      // A segment's first sample repeats the last of the one before.
      Stretch& stretch = stretches.back();
      // Two joined segments of 11 samples each give 21.
      stretch.insert(stretch.end(), segment.pathPoints.begin() + (stretch.empty() ? 0 : 1),
                     segment.pathPoints.end());
    }
  }
  return stretches;
}

void RoadSweep::MarkAsGenerated(Ref<SceneObject> child) {
  child->SetTag("LineTool");
  child->GetOrAdd<Unselect>();
}
