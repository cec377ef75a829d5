/*
 * Keeps an object's local position, rotation and scale, and derives its world matrix and rotation
 * from them on demand. The local setters store a value and mark the object and its descendants
 * stale; the next world read recomputes, parents first. The world setters convert to the parent's
 * space and go through the local ones, so they share the checks and the marking.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"

namespace {

/// NaN would spread to the children, the physics and the saves, so it is stopped where it enters.
void RequireFinite(const SceneObject& object, const char* what, Vec3 value) {
  // One NaN or infinity makes the whole sum non-finite, so a single test covers the three numbers.
  if (!std::isfinite(value.x + value.y + value.z)) {
    throw EngineFault(object.Path() + " was given a " + what + " that is not finite");
  }
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 value) {
  if (value != localPosition) {
    RequireFinite(*this, "position", value);
    localPosition = value;
    MarkPoseStale();
  }
}

void SceneObject::SetLocalRotation(Quat value) {
  if (value != localRotation) {
    RequireFinite(*this, "rotation", Vec3(value.x, value.y, value.z + value.w));
    localRotation = Normalized(value);
    MarkPoseStale();
  }
}

void SceneObject::SetLocalScale(Vec3 value) {
  if (value != localScale) {
    RequireFinite(*this, "scale", value);
    localScale = value;
    MarkPoseStale();
  }
}

Vec3 SceneObject::Position() const {
  return Vec3(LocalToWorld()[3]);
}

void SceneObject::SetPosition(Vec3 value) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Quat SceneObject::Rotation() const {
  RefreshPose();
  return worldRotation;
}

void SceneObject::SetRotation(Quat value) {
  SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

Vec3 SceneObject::WorldScale() const {
  if (!parent) {
    return localScale;
  }
  // Rotation() also refreshes localToWorld, so it must come before the columns are read.
  // Projecting each column on its rotated axis keeps the sign that a length would lose: scale -2
  // under an unrotated parent of scale 3 gives -6.
  const glm::mat3 axes = glm::mat3_cast(Rotation());
  return {Dot(axes[0], Vec3(localToWorld[0])), Dot(axes[1], Vec3(localToWorld[1])),
          Dot(axes[2], Vec3(localToWorld[2]))};
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
  const Vec3 forward = Normalized(point - Position());
  if (forward != Vec3(0)) {
    SetRotation(LookRotation(forward, up));
  }
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

const Mat4& SceneObject::LocalToWorld() const {
  RefreshPose();
  return localToWorld;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  Vec3 local = glm::conjugate(localRotation) * (inParent - localPosition);
  for (int axis = 0; axis < 3; ++axis) {
    // A flattened axis has no inverse, so it yields 0 instead of a division by almost nothing.
    // Otherwise, with position 1 and scale 2 on an unrotated object, 5 becomes 2.
    local[axis] = std::abs(localScale[axis]) < 1e-9f ? 0 : local[axis] / localScale[axis];
  }
  return local;
}

uint32_t SceneObject::PoseVersion() const {
  RefreshPose();
  return poseVersion;
}

void SceneObject::MarkPoseStale() {
  // Below a stale object everything is stale already.
  if (poseIsStale) {
    return;
  }
  poseIsStale = true;
  for (const std::unique_ptr<SceneObject>& child : children) {
    child->MarkPoseStale();
  }
}

void SceneObject::RefreshPose() const {
  if (!poseIsStale) {
    return;
  }
  localToWorld = Compose(localPosition, localRotation, localScale);
  worldRotation = localRotation;
  if (parent) {
    // LocalToWorld() refreshes the parent, which is why its worldRotation can be read directly on
    // the next line.
    localToWorld = parent->LocalToWorld() * localToWorld;
    worldRotation = parent->worldRotation * localRotation;
  }
  poseIsStale = false;
  // Counts recomputations, not setter calls: two changes before one read raise it by 1.
  ++poseVersion;
}
