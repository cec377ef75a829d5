#pragma once

#include "engine/ui/layout.h"

enum class StackDirection { Row, Column };

/// Lines the children up from left to right, or from top to bottom, at their own sizes.
class StackLayout : public Layout {
 public:
  void Describe(Fields& fields) override;

  void Arrange() override;
  float PreferredWidth() override;
  float PreferredHeight(float width) override;

  StackDirection direction = StackDirection::Row;
  float spacing = 0;
  /// Makes each child as high as the row, or as wide as the column.
  bool stretchAcross = false;
  /// A scaled child takes up less or more room.
  bool useScale = false;

 private:
  // `width` is this object's, or nothing while that is being measured.
  Vec2 SizeOf(UiRect& item, std::optional<float> width) const;
  Vec2 RoomOf(UiRect& item, std::optional<float> width) const;
  Vec2 BlockSize(std::optional<float> width) const;
};
