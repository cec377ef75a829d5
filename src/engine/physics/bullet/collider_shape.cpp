/*
 * Holds a collider's Bullet shape with its world pose and bounds, and answers ray and overlap
 * queries without adding it to the simulation. `Follow` takes in the object's pose and scale,
 * `Reshape` builds a new shape when the description differs, and both end in `Place`, which renews
 * the bounds and the placing number. Queries go from cheap to costly: bounds first, then simple
 * containment, then Bullet's convex distance, and its full contact test last.
 */
#include "engine/physics/bullet/collider_shape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <atomic>

#include "engine/physics/bullet/bullet_maths.h"
#include "engine/render/mesh.h"

namespace {

/// The stretch of a ray that lies in a box, as two distances.
std::optional<std::pair<float, float>> StretchInside(const Bounds& box, const Ray& ray, float maxDistance) {
  // The slack gives flat boxes some thickness and starts the stretch a little before the surface.
  constexpr float kSlack = 0.05f;
  float enter = 0;
  float leave = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float offset = box.center[axis] - ray.origin[axis];
    const float reach = box.extents[axis] + kSlack;
    // A ray parallel to this pair of faces never crosses them, so it is either between them all
    // along or misses. This also avoids dividing by zero.
    if (std::abs(ray.direction[axis]) < 1e-9f) {
      if (std::abs(offset) > reach) {
        return std::nullopt;
      }
      continue;
    }
    const float one = (offset - reach) / ray.direction[axis];
    const float other = (offset + reach) / ray.direction[axis];
    // Each axis narrows the stretch. A box at x = 10 with extent 1, seen from 0 along x, gives
    // 8.95 to 11.05.
    enter = std::max(enter, std::min(one, other));
    leave = std::min(leave, std::max(one, other));
  }
  // `leave` stays infinite if the ray has no direction and no limit, which leaves no end point to
  // give Bullet.
  if (enter >= leave || !std::isfinite(leave)) {
    return std::nullopt;
  }
  return std::pair(enter, leave);
}

// The object keeps a raw pointer, so the shape must outlive it.
btCollisionObject Standalone(btCollisionShape* shape, const Pose& pose) {
  btCollisionObject object;
  object.setCollisionShape(shape);
  object.setWorldTransform(ToBullet(pose));
  return object;
}

bool AreTouching(btCollisionObject a, btCollisionObject b) {
  // Later members take the addresses of earlier ones, so their order has to stay. The pools are
  // small because one pair is tested at a time.
  struct EmptyWorld {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    static btDefaultCollisionConstructionInfo SmallPools() {
      btDefaultCollisionConstructionInfo info;
      info.m_defaultMaxPersistentManifoldPoolSize = 8;
      info.m_defaultMaxCollisionAlgorithmPoolSize = 8;
      return info;
    }
  };
  struct AnyTouch : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      // Bullet can report points that are still apart, with a distance above zero; those do not
      // count.
      found = found || point.getDistance() <= 0;
      return 0;
    }
    bool found = false;
  };

  static EmptyWorld empty;
  AnyTouch touch;
  empty.world.contactPairTest(&a, &b, touch);
  return touch.found;
}

/// Whether two convex shapes touch, skins included, or nothing if Bullet cannot tell. It only asks whether
/// their cores come within their skins, and never how deep they overlap, which would cost several times more.
std::optional<bool> AreConvexTouching(const btCollisionShape& a, const Pose& poseA, const btCollisionShape& b,
                                      const Pose& poseB) {
  const auto& convexA = static_cast<const btConvexShape&>(a);
  const auto& convexB = static_cast<const btConvexShape&>(b);
  btGjkEpaSolver2::sResults result;
  if (btGjkEpaSolver2::Distance(&convexA, ToBullet(poseA), &convexB, ToBullet(poseB),
                                ToBullet(poseB.position - poseA.position), result)) {
    // A ball's core is its centre and its skin the radius: balls of 0.5 and 0.7 whose centres are
    // 1 apart touch, since 1 <= 1.2.
    return result.distance <= convexA.getMargin() + convexB.getMargin();
  }
  if (result.status == btGjkEpaSolver2::sResults::Penetrating) {
    return true;
  }
  return std::nullopt;
}

/// Whether a box or a ball holds the whole of a box around another shape, so that the two touch with no need
/// to ask Bullet. A piece that lies deep in a large trigger is common, and Bullet takes several rounds to
/// find that it is inside.
bool Holds(const btCollisionShape& shape, const Pose& pose, const Bounds& box) {
  const Vec3 offset = box.center - pose.position;
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const Vec3 half = FromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
      for (int axis = 0; axis < 3; ++axis) {
        Vec3 side(0);
        side[axis] = 1;
        const Vec3 along = pose.rotation * side;
        // Compares the farthest reach of the other box along this axis with the half size. An
        // offset of 3 and an extent of 1 along it reach 4, which a half size of 5 holds.
        if (std::abs(glm::dot(along, offset)) + glm::dot(glm::abs(along), box.extents) > half[axis]) {
          return false;
        }
      }
      return true;
    }
    case SPHERE_SHAPE_PROXYTYPE:
      // Measures to the farthest corner of the box: offset (3, 0, 0) with extents of 1 gives (4,
      // 1, 1), about 4.24, which a radius of 5 holds.
      return Length(glm::abs(offset) + box.extents) <= static_cast<const btSphereShape&>(shape).getRadius();
    default:
      return false;
  }
}

}  // namespace

void ColliderShape::Follow(const SceneObject& object) {
  if (poseVersion == object.PoseVersion()) {
    return;
  }
  poseVersion = object.PoseVersion();
  objectPose = Pose::Of(object);
  const Vec3 worldScale = object.WorldScale();
  // The old scale is kept for differences under a ten-thousandth, so rounding does not lead to a
  // changed shape description and a rebuild.
  if (Distance(worldScale, scale) > 1e-4f * Length(worldScale)) {
    scale = worldScale;
  }
  Place();
}

void ColliderShape::Reshape(ShapeSpec value) {
  // An equal description keeps the same shape object, so holders of the pointer see no change.
  if (value != spec) {
    spec = std::move(value);
    solid = builder.Build(spec);
    // The hull belongs to the old description; `Convex` builds the next one when it is asked for.
    hull = nullptr;
    Place();
  }
}

uint64_t ColliderShape::NextPlacing() {
  // One counter serves all shapes, so no two placings share a number, and it is atomic so that
  // threads cannot draw the same one.
  static std::atomic<uint64_t> placings = 0;
  return ++placings;
}

void ColliderShape::Place() {
  placing = NextPlacing();
  pose = {objectPose.position + objectPose.rotation * spec.center, objectPose.rotation};
  // Without a shape, the bounds shrink to a point at the pose.
  bounds = {pose.position, Vec3(0)};
  if (solid) {
    btVector3 low;
    btVector3 high;
    solid->getAabb(ToBullet(pose), low, high);
    bounds = Bounds::FromCorners(FromBullet(low), FromBullet(high));
  }
}

const std::shared_ptr<btCollisionShape>& ColliderShape::Convex() const {
  if (!solid || solid->isConvex()) {
    return solid;
  }
  if (!hull) {
    ShapeSpec hullSpec = spec;
    hullSpec.kind = ShapeSpec::Kind::Hull;
    hull = builder.Build(hullSpec);
  }
  return hull;
}

Bounds ColliderShape::TightBounds() const {
  if (!solid || !spec.mesh) {
    return bounds;
  }
  const Mat4 toWorld = Compose(pose.position, pose.rotation, spec.size);
  // Starts from a real vertex, because an empty box at the world's origin would stretch the result
  // to there. The mesh must have at least one vertex.
  Bounds tight{TransformPoint(toWorld, spec.mesh->Vertices().front()), Vec3(0)};
  for (const Vec3& vertex : spec.mesh->Vertices()) {
    tight.Include(TransformPoint(toWorld, vertex));
  }
  return tight;
}

std::optional<RayHit> ColliderShape::CastRay(const Ray& ray, float maxDistance) const {
  // Bullet's precision is a share of the ray's length, so it gets only the stretch that matters.
  const auto stretch = solid ? StretchInside(bounds, ray, maxDistance) : std::nullopt;
  // `Encloses` needs a shape, and gets one because there is no stretch without it. A ray that
  // starts inside a convex shape hits nothing; for triangle meshes, the backface flag below
  // ignores surfaces seen from behind.
  if (!stretch || Encloses(ray.origin)) {
    return std::nullopt;
  }
  const auto [enter, leave] = *stretch;
  const btTransform from = ToBullet(Pose{ray.PointAt(enter)});
  const btTransform to = ToBullet(Pose{ray.PointAt(leave)});
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  result.m_flags =
      btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  btCollisionObject object = Standalone(solid.get(), pose);
  btCollisionWorld::rayTestSingle(from, to, &object, solid.get(), object.getWorldTransform(), result);
  if (!result.hasHit()) {
    return std::nullopt;
  }
  // Bullet's fraction covers only the shortened stretch. From 8.95 to 11.05, a fraction of 0.5 is
  // a distance of 10.
  const float distance = Lerp(enter, leave, result.m_closestHitFraction);
  return RayHit{nullptr, ray.PointAt(distance), Normalized(FromBullet(result.m_hitNormalWorld)), distance};
}

bool ColliderShape::MayOverlap(const ColliderShape& other) const {
  return solid && other.solid && AreWithin(bounds, other.bounds, 0);
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
  if (!MayOverlap(other)) {
    return false;
  }
  // The bounds may be larger than the shape, so a yes here is certain, while a no just leads on to
  // the exact tests.
  if (Holds(*solid, pose, other.bounds) || Holds(*other.solid, other.pose, bounds)) {
    return true;
  }
  if (solid->isConvex() && other.solid->isConvex()) {
    if (const std::optional<bool> touching = AreConvexTouching(*solid, pose, *other.solid, other.pose)) {
      return *touching;
    }
  }
  return AreTouching(Standalone(solid.get(), pose), Standalone(other.solid.get(), other.pose));
}

bool ColliderShape::Encloses(Vec3 point) const {
  // A concave mesh never counts as enclosing a point.
  if (!solid->isConvex() || !bounds.Contains(point)) {
    return false;
  }
  // Bullet tests shapes, not points, so a tiny ball stands for the point.
  btSphereShape speck(1e-4f);
  return AreTouching(Standalone(solid.get(), pose), Standalone(&speck, Pose{point}));
}
