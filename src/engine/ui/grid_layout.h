#pragma once

#include "engine/ui/layout.h"

/// Puts the children into rows of equal cells.
class GridLayout : public Layout {
 public:
  void Describe(Fields& fields) override;

  void Arrange() override;
  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 private:
  Vec2 BlockSize() const;

  int columns = 3;
  Vec2 cellSize{100};
  Vec2 spacing;
};
