#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/anchors.h"

class Canvas;

/// Gives its object a rectangle, placed relative to the parent's. Lengths are canvas units, y up.
///
/// The object's origin is the pivot. Code may also move the object itself, in local or world space: the
/// offset then follows.
class UiRect : public Component {
 public:
  void Describe(Fields& fields) override;

  Anchors GetAnchors() const { return anchor; }
  /// Keeps the offset and the extra size, so the rectangle moves.
  void SetAnchors(Anchors value);
  /// As fractions of its own size.
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);
  /// From the anchors to the pivot: the anchored position.
  Vec2 Offset();
  void SetOffset(Vec2 value);

  /// The size beyond what the anchors span; the whole size unless it stretches.
  Vec2 ExtraSize() const { return size; }
  void SetExtraSize(Vec2 value) { size = value; }
  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 value);
  void SetWidth(float value) { SetSize({value, Height()}); }
  void SetHeight(float value) { SetSize({Width(), value}); }

  /// Puts one corner at an offset from its anchor, and leaves the opposite corner where it is.
  void SetLowerLeftOffset(Vec2 value);
  void SetUpperRightOffset(Vec2 value);
  /// Covers the parent exactly.
  void StretchOverParent();

  /// In the object's own space.
  Rect LocalRect() const;
  /// Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners();
  /// The upright rectangle around this one in another's own space.
  Rect BoundsIn(UiRect& space);
  /// The upright rectangle around this one in screen pixels.
  Rect ScreenRect();

  // These find the canvas's camera themselves.

  /// Where a pixel falls in the object's own space; nothing when its plane is not in view.
  std::optional<Vec2> ScreenToLocal(Vec2 pixel);
  Vec2 LocalToScreen(Vec2 local);
  bool ContainsScreenPoint(Vec2 pixel);

  /// Empty when the parent object has none.
  Ref<UiRect> ParentRect() const;
  /// The outermost canvas on or above this object.
  Ref<Canvas> RootCanvas() const;

  /// Brings the object's position in line with the anchors of it and its ancestors.
  void Place();
  /// For the frame loop.
  static void PlaceAll();

  /// A layout on the parent passes it over.
  bool ignoresLayout = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// What the anchors and margins mark out, in the parent's space.
  Rect AnchorRect() const;
  void PlaceInParent();

  Anchors anchor;
  /// Draws the anchors in from the edges.
  Edges margins;
  Vec2 pivot{0.5f};
  Vec2 offset;
  Vec2 size;
  /// The local position that this last gave its object. Any other means that code has moved it.
  Vec2 placedAt;
  mutable Ref<UiRect> knownParent;
};
