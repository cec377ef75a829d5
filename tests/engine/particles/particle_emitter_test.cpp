/*
 * Runs emitters built from JSON scene text and checks how many particles live, where they are,
 * whom they hit and what they draw. Most tests spawn through Make, emit by rate, by burst or by a
 * direct Emit, advance the scene by frames and then read the emitter. The expected counts follow
 * from rate, time and lifetime. HitCounter stands on either side of a hit to record what is
 * reported.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "support/scene_test.h"

namespace {

class HitCounter : public Component, public ParticleListener {
 public:
  void OnParticleHit(const ParticleHit& hit) override { hits.push_back(hit); }

  std::vector<ParticleHit> hits;
};

class ParticleEmitterTest : public SceneTest {
 protected:
  // Both arguments are pasted inside braces: fields as the members of the emitter's JSON object,
  // children as named child objects. Either may be empty, but must not bring its own outer braces.
  Ref<ParticleEmitter> Make(const std::string& fields, const std::string& children = "") {
    return Spawn(R"({"components": {"ParticleEmitter": {)" + fields + R"(}}, "children": {)" + children +
                 "}}")
        ->Get<ParticleEmitter>();
  }
};

TEST_F(ParticleEmitterTest, EmitsByTimeDistanceAndBurstWhateverTheFrameRate) {
  for (const int framesPerSecond : {10, 60}) {
    // A lifetime of 99 outlasts the test, so the living particles are all those ever emitted: 45 a
    // second for 2 seconds gives 90.
    const auto timed = Make(R"("rate": 45, "lifetime": 99)");
    const auto trail = Make(R"("rateOverDistance": 2, "lifetime": 99)");
    const auto bursts = Make(R"("duration": 0.45, "bursts": [[0, 10], [0.3, 1]], "lifetime": 99)");
    const auto once = Make(R"("loop": false, "delay": 0.25, "duration": 0.5, "rate": 20, "lifetime": 99)");
    for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
      // The first placing jumps 100 units from the origin, which would leave 200 particles if it
      // counted. After it the object covers 9.5 units at 10 frames a second, hence 19.
      trail->Owner()->SetPosition({100 + 5.0f * frame / framesPerSecond, 0, 0});
      RunFrames(1, 1.0 / framesPerSecond);
    }
    EXPECT_NEAR(timed->ParticleCount(), 90, 1);
    EXPECT_NEAR(trail->ParticleCount(), 19, 1) << "the first placing leaves no trail";
    // Cycles of 0.45 start five times in 2 seconds, giving 50 particles. The single one at 0.3
    // comes at 0.3, 0.75, 1.2 and 1.65, and its fifth would be at 2.1, so the sum is 54.
    EXPECT_EQ(bursts->ParticleCount(), 54);
    EXPECT_NEAR(once->ParticleCount(), 10, 1);
  }
}

TEST_F(ParticleEmitterTest, EmissionPlayAndClearAreSeparateAndReachChildrenOnlyIfAsked) {
  const auto parent = Make(R"("rate": 60, "lifetime": 0.5, "emitting": false)",
                           R"("Child": {"components": {"ParticleEmitter": {"rate": 60}}})");
  const auto child = parent->Owner()->Child(0)->Get<ParticleEmitter>();
  RunSeconds(0.2);
  EXPECT_TRUE(parent->IsPlaying());
  EXPECT_EQ(parent->ParticleCount(), 0);

  parent->Stop(Children::Skip);
  // A direct Emit works even on an emitter that is stopped and has emission off.
  parent->Emit(12);
  EXPECT_EQ(parent->ParticleCount(), 12);
  RunSeconds(0.6);
  // The 12 particles lived 0.5 seconds, so the stopped parent has nothing left to play. The child
  // was skipped by that Stop and runs on.
  EXPECT_FALSE(parent->IsPlaying());
  EXPECT_TRUE(child->IsPlaying());

  parent->Stop();
  // Stop without an argument reaches the child but leaves its particles alive; it takes Clear to
  // remove them and end its playing.
  EXPECT_GT(child->ParticleCount(), 0);
  parent->Clear();
  EXPECT_FALSE(child->IsPlaying());

  parent->Owner()->SetActive(false);
  parent->Owner()->SetActive(true);
  EXPECT_TRUE(child->IsPlaying());
}

TEST_F(ParticleEmitterTest, DestroysItsObjectOnlyAfterTheLastParticleBelowIt) {
  const auto waiting = Make(R"("playOnEnable": false, "destroyOnStop": true)");
  const auto effect = Make(R"("rate": 30, "lifetime": 0.2)", R"("Child": {"components": {"ParticleEmitter":
      {"loop": false, "duration": 0.1, "bursts": [[0, 1]], "lifetime": 1}}})");
  RunSeconds(0.1);
  effect->SetDestroyOnStop(true);
  effect->SetEmitting(false);
  // At 0.9 seconds the effect's own particles are gone, but the child's burst particle lives until
  // 1.0 and holds back the destruction. At 1.1 the object is gone. The waiting emitter never
  // played, so it never stops either.
  RunSeconds(0.8);
  EXPECT_TRUE(effect);
  RunSeconds(0.2);
  EXPECT_FALSE(effect);
  EXPECT_TRUE(waiting);
}

TEST_F(ParticleEmitterTest, FollowsTheLiveVerticesOfAMesh) {
  const auto emitter = Make("");
  const auto mesh = std::make_shared<Mesh>();
  emitter->SetShapeMesh(mesh);
  emitter->Emit(1);
  EXPECT_EQ(emitter->ParticleCount(), 0);

  // The emitter shares this mesh and must see vertices set after SetShapeMesh. A single vertex
  // leaves just one place to emit from.
  mesh->SetVertices({{1, 2, 3}});
  emitter->Emit(1);
  ASSERT_EQ(emitter->ParticleCount(), 1);
  EXPECT_EQ(emitter->Particles()[0].position, Vec3(1, 2, 3));
}

TEST_F(ParticleEmitterTest, FallsUntilItsKillPlane) {
  const auto emitter =
      Make(R"("gravity": 10, "lifetime": 9, "killPlane": "Floor")", R"("Floor": {"position": [0, -5, 0]})");
  emitter->Emit(1);
  // A fall from rest at 10 covers 4.5 units in 0.95 seconds and 5.5 in 1.05, so the plane at -5 is
  // crossed between the two checks, long before the lifetime of 9.
  RunSeconds(0.95);
  EXPECT_EQ(emitter->ParticleCount(), 1);
  RunSeconds(0.1);
  EXPECT_EQ(emitter->ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, EachHitOnAColliderIsToldOnceToBothSides) {
  const auto pool =
      Spawn(R"({"position": [0, -3, 0], "components": {"BoxCollider": {"size": [9, 0.01, 9]}}})");
  const auto stream =
      Make(R"("direction": [0, -1, 0], "speed": 30, "spread": 10, "collideWith": ["Default"])");
  const auto fromStream = stream->Owner()->Add<HitCounter>();
  const auto fromPool = pool->Add<HitCounter>();
  // At 30 units a second a particle moves 0.5 in a frame of 1/60, fifty times the thickness of the
  // pool. Testing only its position at each frame would miss most hits.
  stream->Emit(20);
  RunSeconds(0.5);

  ASSERT_EQ(fromStream->hits.size(), 20u);
  EXPECT_EQ(fromPool->hits.size(), 20u);
  EXPECT_EQ(fromStream->hits[0].other, pool);
  EXPECT_NEAR(fromStream->hits[0].point.y, -3, 0.1);
  EXPECT_EQ(stream->ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, HomesInOnItsTarget) {
  const auto gems = Make(R"("space": "Local", "speed": 5, "spread": 180, "target": "Counter")",
                         R"("Counter": {"position": [20, 30, 0]})");
  gems->Owner()->SetLocalScale(Vec3(100));
  const auto counter = gems->Owner()->Child(0)->Add<HitCounter>();
  gems->Emit(3);
  RunFrames(59);
  // Local particles are measured in the emitter's own units, so they are compared with the child's
  // local position, not with the place the scale of 100 gives it in the world.
  EXPECT_LT(Distance(gems->Particles()[0].position, Vec3(20, 30, 0)), 3);
  EXPECT_TRUE(counter->hits.empty());
  RunFrames(2);
  EXPECT_EQ(counter->hits.size(), 3u);
}

TEST_F(ParticleEmitterTest, DrawsScaledAndTintedWhereItsSpacePutsIt) {
  for (const auto& [space, expectedX] : {std::pair("World", 0.0f), std::pair("Local", 50.0f)}) {
    const auto emitter = Make(R"("size": 2, "color": "#FF0000", "sizeOverLife": [[0, 1], [1, 0]],
        "colorOverLife": [[0, "#FFFFFF"], [1, "#FFFFFF00"]], "space": ")" +
                              std::string(space) + '"');
    emitter->Owner()->SetLocalScale(Vec3(10));
    emitter->Emit(1);
    RunFrames(2, 0.25);
    // The object moves only after the particle was emitted: a World particle stays at 0, a Local
    // one goes along to 50.
    emitter->Owner()->SetPosition({50, 0, 0});
    DrawList list(View::OfPixels({100, 100}));
    list.Add(*emitter);

    ASSERT_EQ(list.BatchVertices().size(), 4u);
    // Half way through its life the particle has half its size: 2 * 10 * 0.5 = 10 across, so the
    // corner lies 5 from the centre. Its alpha has likewise faded to 0.5.
    EXPECT_LT(Distance(list.BatchVertices()[2].position, Vec3(expectedX + 5, 5, 0)), 1e-3) << space;
    EXPECT_EQ(list.BatchVertices()[2].color, (Color{1, 0, 0, 0.5f}));
  }
}

TEST_F(ParticleEmitterTest, LeavesTheGamesRandomStreamAlone) {
  // This copy is at the same point as the game's stream. If emitting drew even one number from
  // that stream, the next values of the two would differ.
  RandomStream untouched = Random();
  const auto emitter = Make(R"("rate": 100, "shape": "Sphere", "size": [1, 2], "prewarm": true)");
  RunFrames();
  EXPECT_NEAR(emitter->ParticleCount(), 100, 5);
  EXPECT_EQ(Random().Value(), untouched.Value());
}

}  // namespace
