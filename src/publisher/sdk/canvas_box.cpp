/*
 * Measures a UI rectangle against its root canvas and rescales the result to screen pixels.
 * Measure works in the rectangle's own space, where y points up, and flips y so that it counts
 * down from the window's top. InPixels then multiplies by screen size over window size.
 */
#include "publisher/sdk/canvas_box.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace Zn {

std::optional<CanvasBox> CanvasBox::Measure(Ref<UiRect> rect, Point point) {
  const Ref<Canvas> canvas = rect ? rect->RootCanvas() : nullptr;
  if (!canvas) {
    return std::nullopt;
  }
  const Rect own = rect->LocalRect();
  const Rect window = canvas->GetRect().BoundsIn(*rect);
  // A rectangle's own space has its origin at the pivot.
  const Vec2 from = point == Point::TopLeft ? Vec2(own.x, own.Max().y) : Vec2(0);
  // With the window's left edge at -300 and its top at 200, a point at (-50, 20) gives x 250 and y
  // 180.
  const CanvasBox box = {from.x - window.x, window.Max().y - from.y, own.width, own.height, window.width,
                         window.height};
  LogInfo(Format("ConvertNativeParam: width:{0} height:{1} x:{2} y:{3} winWidth:{4} winHeight:{5}", box.width,
                 box.height, box.x, box.y, box.winWidth, box.winHeight));
  return box;
}

CanvasBox CanvasBox::InPixels() const {
  // The negated form also catches a NaN size, and keeps the division below from a zero.
  if (!(winWidth > 0 && winHeight > 0)) {
    return {};
  }
  const Vec2 screen = Screen::Size();
  const Vec2 scale = screen / Vec2(winWidth, winHeight);
  return {scale.x * x, scale.y * y, scale.x * width, scale.y * height, screen.x, screen.y};
}

}  // namespace Zn
