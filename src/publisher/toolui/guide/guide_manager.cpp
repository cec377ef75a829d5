/*
 * Gathers the rectangles of a guide and passes them to a mask object that does the drawing. The
 * gathering calls add to the lists rather than replace them, ShowGuide reuses a mask that is on
 * show or creates one, and HideGuide empties everything for the next guide.
 */
#include "publisher/toolui/guide/guide_manager.h"

namespace Guider {

GuideManager& GuideManager::inst() {
  static GuideManager instance;
  return instance;
}

GuideManager& GuideManager::SetGuide(const Rects& rects) {
  targets.insert(targets.end(), rects.begin(), rects.end());
  return *this;
}

GuideManager& GuideManager::AppendGuide(const Rects& rects) {
  appendTargets.insert(appendTargets.end(), rects.begin(), rects.end());
  return *this;
}

GuideManager& GuideManager::SetGuideContent(const Rects& content) {
  for (const Ref<UiRect>& rect : content) {
    if (rect) {
      // The parent and index are noted before the mask lifts the rectangle, so that it can be put
      // back in its place.
      guideContents.push_back({rect, rect->Owner()->Parent(), rect->Owner()->SiblingIndex()});
    }
  }
  return *this;
}

GuideManager& GuideManager::ShowGuide(bool autoRefresh) {
  if (!isShowing()) {
    guide = SceneObject::Create("GuideMask")->Add<GuideMask>();
  }
  // The lists are kept, so a later ShowGuide passes the earlier entries again along with the new
  // ones.
  guide->ShowGuide(targets, guideContents, appendTargets, autoRefresh);
  return *this;
}

// Assigning a fresh manager drops the mask and the gathered lists; the static sort order and
// colour keep their values.
void GuideManager::HideGuide() {
  if (guide) {
    guide->HideGuide();
  }
  *this = GuideManager();
}

void GuideManager::SetIsAutoRefresh(bool value) {
  if (guide) {
    guide->isAutoRefresh = value;
  }
}

}  // namespace Guider
