/*
 * Builds the same seeded heap of hulls in two Bullet worlds that differ in nothing but their
 * dispatcher, steps both in turn, and compares them after each step. The manifold counts must
 * agree, and so must the bits of each body's transform and linear velocity. Bodies are paired by
 * their index, so both heaps have to add the same shapes in the same order. The first difference
 * ends the test, since later steps would build on it.
 */
#include "engine/physics/bullet/side_by_side_dispatcher.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/bullet/separated_pairs.h"

namespace {

/// A heap of hulls dropped into a walled box, in a Bullet world of its own with the given dispatcher.
template <class Dispatcher>
class Heap {
 public:
  Heap() {
    // The floor's top lies at y = 0 and the walls' inner faces at 3 from the middle, for example
    // -3.5 + 0.5 = -3. Hull centres start within 2 of the axis and corners reach at most 0.3
    // further, so no hull starts inside a wall.
    Wall({0, -0.5f, 0}, {3, 0.5f, 3});
    Wall({-3.5f, 2, 0}, {0.5f, 3, 3});
    Wall({3.5f, 2, 0}, {0.5f, 3, 3});
    Wall({0, 2, -3.5f}, {3, 3, 0.5f});
    Wall({0, 2, 3.5f}, {3, 3, 0.5f});
    // The fixed seed gives both heaps the same corners and places; without it they could not be
    // compared body by body.
    RandomStream random(7);
    for (int i = 0; i < 80; ++i) {
      auto hull = std::make_shared<btConvexHullShape>();
      for (int corner = 0; corner < 10; ++corner) {
        const Vec3 point = random.InsideUnitSphere() * 0.3f;
        // False puts off the bounds, which are then worked out once after the tenth corner.
        hull->addPoint({point.x, point.y, point.z}, false);
      }
      hull->recalcLocalAabb();
      const Vec2 across = random.InsideUnitCircle() * 2.0f;
      Add(hull, 1, {across.x, 0.5f + 0.3f * static_cast<float>(i), across.y});
    }
    world.setGravity({0, -9.8f, 0});
  }

  // The world keeps pointers to its sibling members, and a copy's world would point into the heap
  // it was copied from.
  Heap(const Heap&) = delete;
  Heap& operator=(const Heap&) = delete;

  // Members are destroyed in reverse order, bodies before the world, so the world must let go of
  // each body while it still exists.
  ~Heap() {
    for (const auto& body : bodies) {
      world.removeRigidBody(body.get());
    }
  }

  // With zero substeps Bullet advances by exactly the time given, in one step, and carries no
  // remainder over to the next call.
  void Step() { world.stepSimulation(1.0f / 60, 0); }

  const std::vector<std::unique_ptr<btRigidBody>>& Bodies() const { return bodies; }
  int Manifolds() { return dispatcher.getNumManifolds(); }

 private:
  void Wall(Vec3 center, Vec3 half) {
    Add(std::make_shared<btBoxShape>(btVector3(half.x, half.y, half.z)), 0, center);
  }

  // A mass of zero makes a static body and leaves its inertia at zero. Bullet holds shape and body
  // by plain pointer, so the two vectors own them for as long as the world needs them.
  void Add(std::shared_ptr<btCollisionShape> shape, float mass, Vec3 position) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
      shape->calculateLocalInertia(mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform.setOrigin({position.x, position.y, position.z});
    bodies.push_back(std::make_unique<btRigidBody>(info));
    world.addRigidBody(bodies.back().get());
    shapes.push_back(std::move(shape));
  }

  // The order of these members matters: each is built from those above it, and is destroyed before
  // them.
  btDefaultCollisionConfiguration configuration{Pools()};
  Dispatcher dispatcher{&configuration};
  SeparatedPairs separatedPairs{dispatcher, configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::shared_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  static btDefaultCollisionConstructionInfo Pools() {
    btDefaultCollisionConstructionInfo info;
    // Bullet takes its collision algorithms from a pool of equal elements, which must be large
    // enough for the algorithm of SeparatedPairs too.
    info.m_customCollisionAlgorithmMaxElementSize = SeparatedPairs::AlgorithmSize();
    return info;
  }
};

// Comparing bytes is stricter than ==: 0 and -0 differ here, and the unused fourth float of each
// vector counts as well.
bool SamePlace(const btRigidBody& one, const btRigidBody& other) {
  const btTransform& a = one.getWorldTransform();
  const btTransform& b = other.getWorldTransform();
  return std::memcmp(&a, &b, sizeof(btTransform)) == 0 &&
         std::memcmp(&one.getLinearVelocity(), &other.getLinearVelocity(), sizeof(btVector3)) == 0;
}

TEST(SideBySideDispatcherTest, AHeapFallsAndSettlesToTheBitAsOnOneThread) {
  Heap<btCollisionDispatcher> alone;
  Heap<SideBySideDispatcher> together;
  int mostManifolds = 0;
  for (int step = 0; step < 300; ++step) {
    alone.Step();
    together.Step();
    ASSERT_EQ(alone.Manifolds(), together.Manifolds()) << "step " << step;
    mostManifolds = std::max(mostManifolds, together.Manifolds());
    for (size_t i = 0; i < alone.Bodies().size(); ++i) {
      ASSERT_TRUE(SamePlace(*alone.Bodies()[i], *together.Bodies()[i])) << "body " << i << ", step " << step;
    }
  }
  // Enough pairs touch at once for them to be searched side by side.
  EXPECT_GT(mostManifolds, 100);
}

}  // namespace
