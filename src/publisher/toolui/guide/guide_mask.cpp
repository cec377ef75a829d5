/*
 * Draws a dim sheet over a canvas with rectangular holes in it, and lifts chosen rectangles above
 * the sheet. ShowGuide merges the new lists into its own, covers the root canvas, has Refresh
 * measure the holes, and then moves the content under the mask. Paint builds a grid from the edges
 * that Refresh left in xs and ys and skips the cells inside a hole. HideGuide returns the content
 * to its old parents and destroys the mask's object.
 */
#include "publisher/toolui/guide/guide_mask.h"

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"
#include "publisher/toolui/guide/guide_manager.h"

namespace Guider {
namespace {

void AddEach(Rects& list, const Rects& rects) {
  std::ranges::copy_if(rects, std::back_inserter(list), [](const Ref<UiRect>& rect) { return bool(rect); });
}

}  // namespace

void GuideMask::ShowGuide(const Rects& newTargets, const std::vector<ContentInfo>& newContents,
                          const Rects& newAppendTargets, bool autoRefresh) {
  AddEach(targets, newTargets);
  AddEach(appendTargets, newAppendTargets);
  for (const ContentInfo& content : newContents) {
    // Only a rectangle's first record counts: a later one was made while it was lifted, and names the mask.
    if (content.me && std::ranges::find(guideContents, content.me, &ContentInfo::me) == guideContents.end()) {
      guideContents.push_back(content);
    }
  }
  isAutoRefresh = autoRefresh;
  // Without a root canvas there is nothing to cover, so the guide ends before this call moves any
  // content.
  if (!CoverCanvas()) {
    HideGuide();
    return;
  }
  // Comes after CoverCanvas, because the holes are measured in the mask's own rectangle, which
  // that call sets.
  Refresh();
  for (const ContentInfo& content : guideContents) {
    if (content.me) {
      content.me->Owner()->SetParent(Owner(), KeepPose::Local);
    }
  }
}

void GuideMask::HideGuide() {
  // Lowest first, so that each index is counted among the siblings that were before it.
  std::ranges::stable_sort(guideContents, {}, &ContentInfo::index);
  // If A and B were lifted from A, B, C, then A returns to 0 and B to 1, which restores the order.
  // With B first, it would land behind C, and the result would be A, C, B.
  for (const ContentInfo& content : guideContents) {
    if (content.me && content.parent) {
      content.me->Owner()->SetParent(content.parent, KeepPose::Local);
      content.me->Owner()->SetSiblingIndex(content.index);
    } else if (content.me) {
      LogInfo("!!!!!!!!!!!!!!!!!");
    }
  }
  guideContents.clear();
  appendTargets.clear();
  targets.clear();
  isHideGuide = true;
  Destroy(Owner());
}

void GuideMask::Paint(Brush& brush) {
  if (bounds.empty()) {
    Graphic::Paint(brush);
    return;
  }
  std::vector<UiVertex> vertices;
  for (const float y : ys) {
    for (const float x : xs) {
      vertices.push_back({{x, y}, GetColor()});
    }
  }
  std::vector<uint32_t> indices;
  const auto columns = static_cast<uint32_t>(xs.size());
  for (uint32_t row = 0; row + 1 < ys.size(); ++row) {
    for (uint32_t column = 0; column + 1 < columns; ++column) {
      // Vertices lie row by row from the lowest y, so the one above is a full column count further
      // on. With 4 columns, the cell at row 1, column 2 has below 6 and above 10.
      const uint32_t below = row * columns + column;
      const uint32_t above = below + columns;
      // Every hole edge is a grid line, so a cell is either wholly inside a hole or wholly outside
      // it, and its centre can decide. One hole within the mask gives 4 by 4 vertices and 9 cells,
      // of which the middle one is left out.
      if (!IsInHole((vertices[below].position + vertices[above + 1].position) / 2.0f)) {
        indices.insert(indices.end(), {above, below, below + 1, above, below + 1, above + 1});
      }
    }
  }
  brush.AddTriangles(vertices, indices);
}

bool GuideMask::AcceptsPointer(Vec2 pixel) {
  // Asks the targets where they are now instead of using bounds, so the pointer follows a target
  // that has moved even when the picture has not been refreshed.
  return std::ranges::none_of(
      targets, [&](const Ref<UiRect>& target) { return target && target->ContainsScreenPoint(pixel); });
}

void GuideMask::OnCreate() {
  SetColor(GuideManager::maskColor);
}

void GuideMask::OnFrame() {
  if (isAutoRefresh && !isHideGuide) {
    Refresh();
  }
}

bool GuideMask::CoverCanvas() {
  // The first target chooses the canvas, and the first content rectangle does so only when there
  // are no targets. Append targets alone choose none, so the guide is not shown.
  Ref<UiRect> first = guideContents.empty() ? nullptr : guideContents.front().me;
  if (!targets.empty()) {
    first = targets.front();
  }
  const Ref<Canvas> root = first ? first->RootCanvas() : nullptr;
  if (!root) {
    return false;
  }
  Owner()->SetParent(root->Owner(), KeepPose::Local);
  GetRect().SetPivot(Vec2(0));
  GetRect().StretchOverParent();
  Owner()->GetOrAdd<Canvas>()->sortingOrder = GuideManager::sortOrder;
  return true;
}

void GuideMask::Refresh() {
  const Rect own = GetRect().LocalRect();
  // The mask's own edges come first, so that the grid also covers the area around the holes.
  xs = {own.Min().x, own.Max().x};
  ys = {own.Min().y, own.Max().y};
  bounds.clear();
  for (const Rects* list : {&targets, &appendTargets}) {
    for (const Ref<UiRect>& rect : *list) {
      if (rect) {
        const Rect& hole = bounds.emplace_back(rect->BoundsIn(GetRect()));
        xs.insert(xs.end(), {hole.Min().x, hole.Max().x});
        ys.insert(ys.end(), {hole.Min().y, hole.Max().y});
      }
    }
  }
  std::ranges::sort(xs);
  std::ranges::sort(ys);
}

// A point on an edge counts as outside. A cell's centre falls there only when two grid lines
// coincide, and such a cell has no area to paint.
bool GuideMask::IsInHole(Vec2 point) const {
  return std::ranges::any_of(bounds, [&](const Rect& hole) {
    return point.x > hole.Min().x && point.x < hole.Max().x && point.y > hole.Min().y &&
           point.y < hole.Max().y;
  });
}

}  // namespace Guider
