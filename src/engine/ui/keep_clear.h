#pragma once

#include <optional>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/scene/component.h"

class Camera;

/// On a canvas that stands in the world: keeps what it shows clear, on the screen, of what the others with
/// one show. The nearest stays where it is put, and one farther off rises above those in front of it, so
/// that nothing covers anything else. It moves only its own object, and from where that was put.
class KeepClear : public Component {
 public:
  /// For the frame loop, once the layout is done.
  static void ArrangeAll();
  /// Where they all showed something when they were last arranged, in screen pixels.
  static const std::vector<Rect>& Shown();

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Back where it was put. Gives what it shows there, in screen pixels, if anything.
  std::optional<Rect> Settle(const Camera& viewer);
  /// Raises it on the screen by that many pixels.
  void Lift(const Camera& viewer, float pixels);

  /// Where it was put, in its parent's space.
  Vec3 putAt;
  Vec3 liftedAt;
};
