/*
 * Keeps the enabled layouts in a set for ArrangeAll, and holds the steps that derived layouts
 * share: Items picks the children, BlockCorner aligns the block as a whole, and PlaceItem puts one
 * child in its room.
 */
#include "engine/ui/layout.h"

#include "engine/scene/running_set.h"

namespace {

RunningSet<Layout> runningLayouts;

}  // namespace

void Layout::Describe(Fields& fields) {
  UiElement::Describe(fields);
  fields.Value("padding", padding);
  fields.Value("align", align);
}

void Layout::ArrangeAll() {
  runningLayouts.ForEach([](Layout& layout) { layout.Arrange(); });
}

void Layout::OnEnable() {
  runningLayouts.Add(this);
}

void Layout::OnDisable() {
  runningLayouts.Remove(this);
}

std::vector<Ref<UiRect>> Layout::Items() const {
  std::vector<Ref<UiRect>> items;
  for (const Ref<SceneObject>& child : Owner()->Children()) {
    const Ref<UiRect> item = child->IsActive() ? child->Get<UiRect>() : nullptr;
    if (item && !item->ignoresLayout) {
      items.push_back(item);
    }
  }
  return items;
}

Vec2 Layout::BlockCorner(Vec2 blockSize) {
  const Rect inner = padding.Inset(GetRect().LocalRect());
  // The last term goes from the bottom left corner to the top left one.
  return inner.Min() + (inner.Size() - blockSize) * align + Vec2(0, blockSize.y);
}

void Layout::PlaceItem(UiRect& item, Vec2 corner, Vec2 room) {
  // From the top left corner to the pivot: room of 100 by 40 with a central pivot gives (50, -20).
  const Vec2 wanted = corner + room * (item.Pivot() - Vec2(0, 1));
  const Vec2 offset = item.Offset();
  item.SetOffset(offset + wanted - Vec2(item.Owner()->LocalPosition()));
}
