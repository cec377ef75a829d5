#pragma once

#include "engine/ui/pointer_listener.h"
#include "engine/ui/ui_element.h"

/// Moves its "content" by drag and wheel, with inertia and a springy end. The content's parent is the
/// viewport: give it a ClipMask and a hittable graphic.
class ScrollView : public UiElement, public DragListener {
 public:
  void Describe(Fields& fields) override;

  Ref<UiRect> GetContent() const { return content; }
  Ref<UiRect> Viewport() const { return content->ParentRect(); }
  bool IsHorizontal() const { return horizontal; }
  bool IsVertical() const { return vertical; }

  void StopMovement() { velocity = {}; }
  /// Shows the top or left end of the content, at rest.
  void ScrollToStart();
  /// Scrolls by the wheel's notches.
  void Turn(float notches);

  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

 private:
  void OnAfterFrame() override;
  void OnDisable() override;

  /// 1 on each axis that scrolls, else 0.
  Vec2 Axes() const;
  /// The offsets that the content can rest at.
  Rect RestRange() const;
  void Coast(float seconds);

  Ref<UiRect> content;
  bool horizontal = false;
  bool vertical = true;

  bool dragging = false;
  Vec2 dragStartPointer;
  Vec2 dragStartOffset;
  Vec2 lastOffset;
  Vec2 velocity;
};
