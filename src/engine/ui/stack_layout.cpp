/*
 * Lines up the items in a row to the right or a column downwards. Arrange measures the block,
 * aligns it, then moves a corner along from item to item. Measuring for a SizeFitter uses the same
 * BlockSize, so padding and spacing count alike in both.
 */
#include "engine/ui/stack_layout.h"

#include "engine/ui/size_fitter.h"

void StackLayout::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields.Value("direction", direction);
  fields.Value("spacing", spacing);
  fields.Value("stretchAcross", stretchAcross);
  fields.Value("useScale", useScale);
}

void StackLayout::Arrange() {
  const int across = direction == StackDirection::Row ? 1 : 0;
  const Vec2 inner = GetRect().Size() - padding.Total();
  const float width = GetRect().Width();
  const Vec2 block = BlockSize(width);
  Vec2 corner = BlockCorner(block);
  for (const Ref<UiRect>& item : Items()) {
    Vec2 room = RoomOf(*item, width);
    if (stretchAcross) {
      Vec2 size = SizeOf(*item, width);
      size[across] = room[across] = inner[across];
      item->SetSize(size);
    }
    const Vec2 spare = block - room;
    if (direction == StackDirection::Row) {
      // The corner is the top one, so align.y = 1 leaves the item there. With 40 to spare, 0.5
      // lowers it by 20.
      PlaceItem(*item, corner - Vec2(0, spare.y * (1 - align.y)), room);
      corner.x += room.x + spacing;
    } else {
      PlaceItem(*item, corner + Vec2(spare.x * align.x, 0), room);
      corner.y -= room.y + spacing;
    }
  }
}

float StackLayout::PreferredWidth() {
  return BlockSize(std::nullopt).x + padding.Total().x;
}

float StackLayout::PreferredHeight(float width) {
  return BlockSize(width).y + padding.Total().y;
}

Vec2 StackLayout::SizeOf(UiRect& item, std::optional<float> width) const {
  Vec2 size = item.Size();
  if (width && stretchAcross && direction == StackDirection::Column) {
    // Set before the fitter measures, so that text wraps at the width it will get.
    size.x = *width - padding.Total().x;
  }
  const Ref<SizeFitter> fitter = item.Get<SizeFitter>();
  // Asked directly, so the result does not depend on whether that fitter has already run in this
  // frame.
  return fitter ? fitter->Measure(size) : size;
}

Vec2 StackLayout::RoomOf(UiRect& item, std::optional<float> width) const {
  return SizeOf(item, width) * (useScale ? Vec2(item.Owner()->LocalScale()) : Vec2(1));
}

Vec2 StackLayout::BlockSize(std::optional<float> width) const {
  const int along = direction == StackDirection::Row ? 0 : 1;
  const int across = 1 - along;
  Vec2 block(0);
  float gap = 0;
  for (const Ref<UiRect>& item : Items()) {
    const Vec2 room = RoomOf(*item, width);
    block[along] += gap + room[along];
    block[across] = std::max(block[across], room[across]);
    // Zero until the first item is counted, so spacing goes only between items: three of 50 with
    // spacing 10 take 170.
    gap = spacing;
  }
  return block;
}
