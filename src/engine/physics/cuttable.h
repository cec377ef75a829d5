#pragma once

#include <functional>

#include "engine/core/bounds.h"
#include "engine/scene/component.h"

/// The two pieces of a cut. `kept` is the object that was cut; it keeps the larger piece.
struct CutReport {
  Ref<SceneObject> kept;
  Ref<SceneObject> added;
};

/// Lets a plane cut the closed mesh that its object draws. Each piece has its origin at its own middle, the
/// object's children and components, a rigid body and a convex mesh collider, and can be cut again.
class Cuttable : public Component {
 public:
  using Report = std::function<void(const CutReport&)>;

  void Describe(Fields& fields) override;

  /// Cuts along a plane in world space and reports once, before it returns. A miss, or a cut that would leave
  /// only a sliver, changes nothing and reports nothing.
  void Cut(const Plane& plane, const Report& report);

  /// The paint of the cut faces.
  Color insideColor = kWhite;
  /// How fast the smaller piece moves off the blade, and in radians per second how fast it tips away.
  float partingSpeed = 0;
  float partingSpin = 0;
};

/// Beside a Cuttable, shares the body's mass out between the pieces by their volume. Without it each piece
/// weighs what the whole did.
class CutMassSharer : public Component {};
