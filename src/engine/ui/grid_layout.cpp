/*
 * Sizes and places each child by its index within one block of cells; the preferred sizes are that
 * block plus the padding.
 */
#include "engine/ui/grid_layout.h"

#include "engine/core/lists.h"

void GridLayout::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields.Value("columns", columns);
  fields.Value("cellSize", cellSize);
  fields.Value("spacing", spacing);
}

void GridLayout::Arrange() {
  const Vec2 corner = BlockCorner(BlockSize());
  const int perRow = std::max(columns, 1);
  const std::vector<Ref<UiRect>> items = Items();
  for (int i = 0; i < Count(items); ++i) {
    items[i]->SetSize(cellSize);
    // Rows run downwards, hence the minus: with 3 columns, item 4 goes one step right and one
    // down.
    PlaceItem(*items[i], corner + (cellSize + spacing) * Vec2(i % perRow, -(i / perRow)), cellSize);
  }
}

float GridLayout::PreferredWidth() {
  return BlockSize().x + padding.Total().x;
}

float GridLayout::PreferredHeight(float /*width*/) {
  return BlockSize().y + padding.Total().y;
}

Vec2 GridLayout::BlockSize() const {
  const int count = Count(Items());
  const int perRow = std::max(columns, 1);
  // Rows are rounded up: 7 items in 3 columns take 3.
  const Vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);
  return count == 0 ? Vec2(0) : cells * (cellSize + spacing) - spacing;
}
