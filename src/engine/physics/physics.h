#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/physics/ray_hit.h"
#include "engine/scene/layers.h"

/// Whether a ray hits triggers.
enum class Triggers { Hit, Skip };

/// Rays into the scene, and the stepping of the 3D and 2D simulations.
///
/// Rays see every running collider where its object is now, even one made or moved in this frame. They pass
/// through a collider that they start in, and through the back of a concave mesh.
class Physics {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  /// The nearest hit.
  static std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = kUnlimited,
                                       LayerMask layers = LayerMask::All(),
                                       Triggers triggers = Triggers::Hit);
  /// One hit for each collider, nearest first.
  static std::vector<RayHit> CastRayAll(const Ray& ray, float maxDistance = kUnlimited,
                                        LayerMask layers = LayerMask::All(),
                                        Triggers triggers = Triggers::Hit);
  /// The nearest hit on a 2D collider.
  static std::optional<RayHit2D> CastRay2D(Vec2 origin, Vec2 direction, float maxDistance = kUnlimited,
                                           LayerMask layers = LayerMask::All());

  static Vec3 Gravity();

  /// Advances both simulations, moves the objects, and then tells the listeners of their contacts.
  static void Step(float seconds);
  /// While off, only calls to Step advance the simulations.
  static bool StepsAutomatically();
  static void SetStepsAutomatically(bool value);

  /// For the frame loop: shows interpolated bodies `share` of the way through their latest step.
  static void Interpolate(float share);
};
