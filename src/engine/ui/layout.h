#pragma once

#include <vector>

#include "engine/ui/measurable.h"
#include "engine/ui/ui_element.h"

/// The base of the components that arrange the rectangles of their object's active children, each frame.
class Layout : public UiElement, public Measurable {
 public:
  void Describe(Fields& fields) override;

  /// Places the children at once.
  virtual void Arrange() = 0;
  /// For the frame loop.
  static void ArrangeAll();

  Edges padding;
  /// Where the children gather in spare room: (0, 1) is the top left.
  Vec2 align{0.5f};

 protected:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<UiRect>> Items() const;
  /// The top left corner of a block of this size, aligned inside the padding.
  Vec2 BlockCorner(Vec2 blockSize);
  /// Puts an item that takes up `room` with its top left corner at a point of this object's space.
  static void PlaceItem(UiRect& item, Vec2 corner, Vec2 room);
};
