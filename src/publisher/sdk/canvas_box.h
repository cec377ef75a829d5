#pragma once

#include <optional>

#include "engine/core/ref.h"

class Canvas;
class UiRect;

namespace Zn {

/// A box as the Java side places things: from the top left of a window, with y down.
struct CanvasBox {
  /// Which point of the rectangle x and y give.
  enum class Point { TopLeft, Pivot };

  /// The rectangle on its root canvas, in canvas units. Nothing when it is missing or on no canvas.
  static std::optional<CanvasBox> Measure(Ref<UiRect> rect, Point point);

  /// The same box with the screen as its window. All zero when the window has no size.
  CanvasBox InPixels() const;

  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  float winWidth = 0;
  float winHeight = 0;
};

}  // namespace Zn
