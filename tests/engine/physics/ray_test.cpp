/*
 * Casts rays at colliders and compares the hits with heights worked out by hand. Most rays fall
 * from a height of 100, so a hit at height h lies at distance 100 - h. No test runs a frame or a
 * step: queries must see colliders as they are at the moment of the call.
 */
#include "engine/physics/physics_fixture.h"
#include "engine/render/mesh.h"
#include "support/test_meshes.h"

namespace {

class RayTest : public PhysicsFixture {
 protected:
  static Ray DownAt(float x) { return {{x, 100, 0}, -kUp}; }

  /// The height at which a ray from above is stopped, or -99.
  static float HeightAt(float x) {
    const std::optional<RayHit> hit = Physics::CastRay(DownAt(x));
    return hit ? hit->point.y : -99;
  }
};

TEST_F(RayTest, HitsEachKindOfShapeAtItsSurface) {
  // The box is 1 high by default, so the scale of 3 puts its top at 1.5.
  Solid<BoxCollider>({0, 0, 0})->Owner()->SetLocalScale({1, 3, 1});
  Solid<SphereCollider>({10, 0, 0})->radius = 2;
  Solid<CapsuleCollider>({20, 0, 0})->height = 4;
  const auto dish = std::make_shared<Mesh>(Lathe({{2, 2}, {0, 0}}, 12));
  Solid<MeshCollider>({30, 0, 0})->mesh = dish;
  const Ref<MeshCollider> hull = Solid<MeshCollider>({40, 0, 0});
  hull->mesh = dish;
  hull->convex = true;

  EXPECT_NEAR(HeightAt(0.3f), 1.5f, 0.005f);
  // One unit off the centre of a ball of radius 2 the surface is at the root of 4 - 1, and its
  // normal leans 1 / 2 sideways.
  EXPECT_NEAR(HeightAt(11), std::sqrt(3.0f), 0.005f);
  EXPECT_THAT(Physics::CastRay(DownAt(11))->normal, IsAbout(Vec3(0.5f, std::sqrt(0.75f), 0), 0.02f));
  EXPECT_NEAR(HeightAt(20), 2, 0.005f);
  EXPECT_NEAR(HeightAt(30.5f), 0.5f, 0.005f);
  // The same dish as a convex hull is closed by a flat lid at its rim, so the ray stops at 2
  // instead of at 0.5 on the slope.
  EXPECT_NEAR(HeightAt(40.5f), 2, 0.03f);
  EXPECT_EQ(HeightAt(5), -99);
  EXPECT_FALSE(Physics::CastRay({{30.5f, -5, 0}, kUp})) << "the back of a concave mesh";
}

TEST_F(RayTest, SeesEveryChangeAtOnce) {
  const Ref<MeshCollider> collider = Solid<MeshCollider>({});
  const Ref<SceneObject> object = collider->Owner();
  collider->mesh = std::make_shared<Mesh>();
  EXPECT_EQ(HeightAt(0.1f), -99);
  // The collider holds this same mesh, and new data in it must count without the mesh being
  // assigned again.
  collider->mesh->SetData(CubeMesh());
  EXPECT_NEAR(HeightAt(0.1f), 1, 0.005f);
  object->SetPosition({0, 2, 0});
  object->SetLocalScale(Vec3(2));
  // The cube's top at 1 is scaled to 2 and raised by 2.
  EXPECT_NEAR(HeightAt(0.1f), 4, 0.005f);
  EXPECT_THAT(collider->WorldBounds().Min(), IsAbout(Vec3(-2, 0, -2), 1e-3f));
  object->SetActive(false);
  EXPECT_EQ(HeightAt(0.1f), -99);
  object->SetActive(true);
  // A scale of zero leaves no shape to hit, and the query has to cope with it.
  object->SetLocalScale(Vec3(0));
  EXPECT_EQ(HeightAt(0), -99);
}

TEST_F(RayTest, ChoosesAmongCollidersByDistanceLayerKindAndStart) {
  const Ref<Collider> low = Solid<BoxCollider>({0, 0, 0});
  const Ref<Collider> high = Solid<SphereCollider>({0, 6, 0});
  const Ref<Collider> middle = Solid<BoxCollider>({0, 3, 0});
  high->isTrigger = true;
  low->Owner()->SetLayer(Layers::IndexOf("NoCollision"));

  EXPECT_EQ(Physics::CastRay(DownAt(0))->collider, high);
  EXPECT_EQ(Physics::CastRay(DownAt(0), 999, LayerMask::All(), Triggers::Skip)->collider, middle);
  EXPECT_EQ(Physics::CastRay(DownAt(0), 999, LayerMask::Of({"NoCollision"}))->collider, low);
  // The ray starts inside the ball, which is therefore passed over in favour of the box below it.
  EXPECT_EQ(Physics::CastRay({{0, 6.3f, 0}, -kUp})->collider, middle);
  EXPECT_EQ(Physics::CastRay({{0, 3.3f, 0}, -kUp})->collider, low);
  // A length of 93 ends at height 7, above the ball's top at 6.5.
  EXPECT_FALSE(Physics::CastRay(DownAt(0), 93));
  EXPECT_NEAR(middle->CastRay(DownAt(0))->distance, 96.5f, 0.005f);

  const std::vector<RayHit> hits = Physics::CastRayAll(DownAt(0));
  // All three are returned, nearest first, including the trigger and the collider on the
  // "NoCollision" layer.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_TRUE(hits[0].collider == high && hits[1].collider == middle && hits[2].collider == low);
}

}  // namespace
