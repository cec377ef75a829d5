#pragma once

#include <vector>

#include "publisher/toolui/guide/guide_mask.h"

namespace Guider {

/// Dims the screen around chosen rectangles. Gather them with the chained calls, then show the guide.
class GuideManager {
 public:
  static inline int sortOrder = 10000;
  static inline Color maskColor{0, 0, 0, 0.5f};

  static GuideManager& inst();

  /// Holes that let the pointer through.
  GuideManager& SetGuide(const Rects& rects);
  /// Holes in the picture only.
  GuideManager& AppendGuide(const Rects& rects);
  /// Rectangles to lift above the dim while it is shown.
  GuideManager& SetGuideContent(const Rects& content);
  /// With `autoRefresh` the holes follow their rectangles.
  GuideManager& ShowGuide(bool autoRefresh = false);
  void HideGuide();

  bool isShowing() const { return guide && !guide->IsHidden(); }
  bool isAutoRefresh() const { return guide && guide->isAutoRefresh; }
  void SetIsAutoRefresh(bool value);

 private:
  Ref<GuideMask> guide;
  Rects targets;
  Rects appendTargets;
  std::vector<ContentInfo> guideContents;
};

}  // namespace Guider
