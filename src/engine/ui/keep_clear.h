#pragma once

#include <optional>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/scene/component.h"

class Camera;
class Graphic;

/// On a canvas that stands in the world: keeps what it shows whole on the screen, and clear of what the
/// others with one show. One that would be cut by an edge moves in from it; the nearest then stays where it
/// is, and one farther off rises above those in front of it, or at the top of the screen goes below them, so
/// that nothing covers anything else while there is room. It moves only its own object, and from where that
/// was put.
class KeepClear : public Component {
 public:
  /// For the frame loop, once the layout is done.
  static void ArrangeAll();
  /// Where they all showed something when they were last arranged, in screen pixels.
  static const std::vector<Rect>& Shown();
  /// Where a graphic shows, in screen pixels; for text, only where the letters are.
  static Rect ScreenRectOf(Graphic& graphic, const Camera& viewer);

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Back where it was put. Gives what it shows there, in screen pixels, if anything.
  std::optional<Rect> Settle(const Camera& viewer);
  /// Moves it on the screen by that many pixels.
  void Shift(const Camera& viewer, Vec2 pixels);

  /// Where it was put, in its parent's space.
  Vec3 putAt;
  Vec3 shiftedTo;
};
