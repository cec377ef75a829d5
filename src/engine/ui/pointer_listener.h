#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"

class SceneObject;

/// Positions are screen pixels.
struct PointerEvent {
  Vec2 position;
  /// The movement since the last event of this press.
  Vec2 delta;
  Vec2 pressPosition;
  /// The object whose graphic was pressed.
  Ref<SceneObject> pressed;
};

/// A mix-in for components. A press goes to the nearest object, from the graphic under the pointer upwards,
/// that has such a component.
class PointerListener {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// On release, or earlier when the press turns into another object's drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After OnPointerUp, when the pointer is still over the object.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerListener() = default;
};

/// A mix-in for components. A drag goes to every such component from the pressed graphic upwards, so an
/// entry and its scroll view both get it.
class DragListener {
 public:
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

 protected:
  ~DragListener() = default;
};
