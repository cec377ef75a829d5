#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/bounds.h"
#include "engine/scene/scene_object.h"

class Mesh;

/// Makes two new objects of the mesh of a Sliceable object, which itself stays as it is. The plane is in the
/// mesh's own space. Its caps suit convex cuts only; the cutting station uses the engine's Cuttable.
///
/// An object with no Sliceable is a fault.
class Slicer {
 public:
  /// The positive piece first.
  using Pieces = std::array<Ref<SceneObject>, 2>;

  /// Gives two pieces even when the plane misses, and one of them is empty.
  static Pieces Slice(const Plane& plane, Ref<SceneObject> objectToCut);
  /// Reports before it returns. When the plane misses it makes nothing and does not report.
  static void AsyncSlice(const Plane& plane, Ref<SceneObject> objectToCut,
                         const std::function<void(const Pieces&)>& onResult);

  /// An object with no mesh yet, but with the pose, tag, materials and slicing settings of `original`.
  static Ref<SceneObject> CreateMeshObject(Ref<SceneObject> original);
  static void SetupCollidersAndRigidBodys(Ref<SceneObject> object, std::shared_ptr<Mesh> mesh,
                                          bool useGravity);
};
