#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace Guider {

using Rects = std::vector<Ref<UiRect>>;

/// A rectangle that is lifted above the dim, and the place that it goes back to.
struct ContentInfo {
  Ref<UiRect> me;
  Ref<SceneObject> parent;
  int index = 0;
};

/// The dim over a whole canvas. It is a grid cut along the edges of the holes, less the cells inside them.
/// Canvases repaint every drawn frame and ask each graphic about the pointer, so the mask needs no flag for a
/// layout or a mesh that is due, no ray caster of its own, and of the grid only its lines: the points are
/// made as it is painted.
class GuideMask : public Graphic {
 public:
  /// Adds to what it already shows. With nothing to show on a canvas, it hides.
  void ShowGuide(const Rects& newTargets, const std::vector<ContentInfo>& newContents,
                 const Rects& newAppendTargets, bool autoRefresh);
  /// Puts the contents back and destroys its object.
  void HideGuide();
  bool IsHidden() const { return isHideGuide; }

  void Paint(Brush& brush) override;
  bool AcceptsPointer(Vec2 pixel) override;

  bool isAutoRefresh = false;

 private:
  void OnCreate() override;
  void OnFrame() override;

  bool CoverCanvas();
  void Refresh();
  bool IsInHole(Vec2 point) const;

  bool isHideGuide = false;
  std::vector<ContentInfo> guideContents;
  Rects targets;
  Rects appendTargets;
  /// The holes and the grid's lines, in the mask's own space.
  std::vector<Rect> bounds;
  std::vector<float> xs;
  std::vector<float> ys;
};

}  // namespace Guider
