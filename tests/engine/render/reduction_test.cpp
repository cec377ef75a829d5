/*
 * Checks that a crowd is drawn with fewer triangles and draw calls without looking different, and
 * that what is kept between frames is renewed when something changes. The fixture builds twelve
 * creatures and a camera, and the tests compare captures through CountUnlike or read the
 * statistics of the latest capture. Repeated captures are deliberate steps, since joined geometry
 * is built in one and reused in later ones. The last tests work on the simplified levels of single
 * meshes.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/detail_levels.h"
#include "engine/render/mesh_renderer.h"
#include "support/picture_test.h"

namespace {

/// A crowd of the sample creature, a third of them red and a third mirrored.
class ReductionTest : public PictureTest {
 protected:
  static constexpr int kCreatures = 12;

  ReductionTest() {
    for (int index = 0; index < kCreatures; ++index) {
      const Ref<SceneObject> creature = Spawn(R"({"model": "SampleCreature"})");
      // Three columns and four rows, each creature one unit deeper than the one before: index 5
      // stands at (3, -3, 5).
      creature->SetPosition(Vec3(index % 3 * 3 - 3, index / 3 * 3 - 6, index));
      creature->SetLocalScale({index % 3 == 1 ? -1 : 1, 1, 1});
      for (const Ref<MeshRenderer>& part : creature->GetAllInChildren<MeshRenderer>()) {
        // Every part gets a material of its own, so parts can share a draw only if materials of
        // equal content are recognised as such.
        part->OwnMaterial().SetMainColor(index % 3 == 2 ? Color{1, 0.2f, 0.2f} : kWhite);
        parts.push_back(part);
      }
    }
  }

  // Counts the pixels in which some channel differs by more than 90: 200 against 100 counts, 200
  // against 110 does not. The second picture must be at least as large as the first, whose size
  // sets the range.
  static int CountUnlike(Bitmap a, Bitmap b) {
    int unlike = 0;
    for (size_t index = 0; index < a.Pixels().size(); ++index) {
      const Pixel first = a.Pixels()[index];
      const Pixel second = b.Pixels()[index];
      unlike += std::max({std::abs(first.r - second.r), std::abs(first.g - second.g),
                          std::abs(first.b - second.b)}) > 90;
    }
    return unlike;
  }

  std::vector<Ref<MeshRenderer>> parts;
  Ref<SceneObject> camera = Spawn(R"({"position": [0, 0, -45], "components": {"Camera": {"isMain": true}}})");
};

TEST_F(ReductionTest, ADistantCrowdLooksTheSameInFarFewerTrianglesAndDraws) {
  for (const bool orthographic : {false, true}) {
    camera->Get<Camera>()->orthographic = orthographic;
    camera->Get<Camera>()->orthographicSize = 13;
    const Bitmap reduced = Renderer::Capture();
    // Copied now, because the exact capture below replaces the statistics.
    const FrameStatistics cost = Renderer::Statistics();

    // A further material, even an empty one, asks for the exact mesh.
    for (const Ref<MeshRenderer>& part : parts) {
      part->AppendMaterial(nullptr);
    }
    const Bitmap exact = Renderer::Capture();
    for (const Ref<MeshRenderer>& part : parts) {
      // Takes the empty material off again, so that the second projection also starts with reduced
      // meshes.
      part->RemoveLastMaterial();
    }

    EXPECT_LT(cost.triangles, Renderer::Statistics().triangles / 8);
    // Five draws for each of two colours. The mirrored creatures are white too and must join the
    // plain ones in spite of their reversed winding.
    EXPECT_EQ(cost.draws, 10) << "skin and horns with their outlines, and eyes, in each of two colours";
    EXPECT_LT(CountUnlike(reduced, exact), 100 * kCreatures);
  }
}

TEST_F(ReductionTest, AJoinedCrowdIsDrawnAnewWhereverItMovesOrChanges) {
  // A mesh of its own, which is never simplified, is drawn as it is.
  const auto horn = std::make_shared<Mesh>(Mesh::Load("SampleCreature#HornRight")->Data());
  for (const Ref<MeshRenderer>& part : parts) {
    if (part->GetMesh() == Mesh::Load("SampleCreature#HornRight")) {
      part->SetMesh(horn);
    }
  }
  const Bitmap first = Renderer::Capture();
  // Now joined apart from what moves, and then kept.
  EXPECT_EQ(CountUnlike(Renderer::Capture(), first), 0);
  EXPECT_EQ(CountUnlike(Renderer::Capture(), first), 0);

  const Ref<SceneObject> creature = parts.front()->Owner()->Root();
  // Only one creature moves, yet a picture made from kept geometry would show it in its old place.
  creature->SetPosition(creature->Position() + Vec3(0, 1.5f, 0));
  const Bitmap moved = Renderer::Capture();
  EXPECT_GT(CountUnlike(moved, first), 100);
  // The new place must be kept as faithfully as the first one was.
  EXPECT_EQ(CountUnlike(Renderer::Capture(), moved), 0);

  std::vector<Vec3> longer = horn->Vertices();
  for (Vec3& vertex : longer) {
    vertex *= 3;
  }
  // The objects stay where they are and only the mesh changes, which has to renew the joined crowd
  // as well.
  horn->SetVertices(longer);
  EXPECT_GT(CountUnlike(Renderer::Capture(), moved), 10 * kCreatures);
}

TEST_F(ReductionTest, AKeptCrowdIsSortedAnewForAnEyeThatHasMoved) {
  // Its levels of detail stay as they are wherever the camera looks from.
  camera->Get<Camera>()->orthographic = true;
  camera->Get<Camera>()->orthographicSize = 13;
  const auto lookFrom = [this](Vec3 position) {
    camera->SetPosition(position);
    // Turns the camera towards the origin, as the way there from a position is its negative.
    camera->SetRotation(LookRotation(-position));
  };
  const Vec3 left(-30, -10, -35);
  lookFrom(left);
  const Bitmap joinedHere = Renderer::Capture();
  lookFrom({30, 10, -35});
  // Captured twice from the other side, so that the crowd is kept and sorted for that eye before
  // the camera returns.
  Renderer::Capture();
  Renderer::Capture();
  lookFrom(left);
  const Bitmap keptAndSorted = Renderer::Capture();
  // Triangles left in the other eye's order would show up as differing pixels.
  EXPECT_EQ(CountUnlike(keptAndSorted, joinedHere), 0);
}

TEST_F(ReductionTest, AnOvercrowdedViewStaysWithinTheBudget) {
  Renderer::Capture();
  // The triangles one creature costs while there is no crowding.
  const int each = Renderer::Statistics().triangles / kCreatures;
  // Adds creatures until their usual cost reaches 120000. If each cost 500, that would be 240 of
  // them, so the limit checked below can hold only if detail is given up.
  for (int wanted = 0; wanted < 120000; wanted += each) {
    Spawn(R"({"model": "SampleCreature", "position": [0, 0, 5]})");
  }
  Renderer::Capture();
  EXPECT_LT(Renderer::Statistics().triangles, 100000);
}

TEST_F(ReductionTest, ShadowsShareADrawUnlessSomethingElseIsDrawnBetweenThem) {
  Renderer::Capture();
  const int without = Renderer::Statistics().draws;
  std::vector<Ref<SceneObject>> shadows;
  for (int index = 0; index < 5; ++index) {
    shadows.push_back(Spawn(R"({"base": "Common/BlobShadow"})"));
    // All in one place on the screen and one unit apart in depth, which fixes their order.
    shadows.back()->SetPosition(Vec3(0, -8, index));
  }
  Renderer::Capture();
  EXPECT_EQ(Renderer::Statistics().draws, without + 1);

  // The red one is third of five. Blending needs the order kept, so the others can no longer be
  // joined across it: two, one and two make three draws.
  shadows[2]->Get<MeshRenderer>()->tint = Color{1, 0, 0};
  Renderer::Capture();
  EXPECT_EQ(Renderer::Statistics().draws, without + 3);
}

TEST_F(ReductionTest, AMeshThatHasBeenChangedIsNoLongerDrawnFromItsOldLevels) {
  const std::shared_ptr<Mesh> mesh = Mesh::Load("SampleCreature#Body");
  ASSERT_NE(mesh->Simplified(0, 0.05f), nullptr);
  // The same vertices again, so the setting itself counts as a change and no comparison of values
  // is involved.
  mesh->SetVertices(mesh->Vertices());
  EXPECT_EQ(mesh->Simplified(0, 0.05f), nullptr);
}

TEST_F(ReductionTest, LevelsMadeSideBySideAreThoseMadeOneByOneAndAreKept) {
  const MeshData& body = Mesh::Load("SampleCreature#Body")->Data();
  Mesh together(body);
  Mesh oneByOne(body);
  Mesh notAllowed(body);
  together.AllowSimplifying();
  oneByOne.AllowSimplifying();
  // The repeated entry must not make a level twice or upset the work, and the last mesh never
  // allowed simplifying.
  const std::vector<DetailLevels::Wanted> wanted{
      {&together, 0, 0.05f}, {&together, 0, 0.05f}, {&together, 0, 0.3f}, {&notAllowed, 0, 0.05f}};

  DetailLevels::MakeTogether(wanted);
  const Mesh* kept = together.Simplified(0, 0.05f);
  // A second request must leave finished levels in place, because pointers such as the one above
  // are still held.
  DetailLevels::MakeTogether(wanted);

  EXPECT_EQ(together.Simplified(0, 0.05f), kept);
  EXPECT_EQ(notAllowed.Simplified(0, 0.05f), nullptr);
  for (const float error : {0.05f, 0.3f}) {
    // Nothing prepared the levels of the other mesh, so Simplified makes them here on demand.
    EXPECT_EQ(together.Simplified(0, error)->Triangles(), oneByOne.Simplified(0, error)->Triangles());
    EXPECT_EQ(together.Simplified(0, error)->Vertices(), oneByOne.Simplified(0, error)->Vertices());
  }
  // A larger permitted error has to leave fewer triangles.
  EXPECT_LT(together.Simplified(0, 0.3f)->Triangles().size(),
            together.Simplified(0, 0.05f)->Triangles().size());
}

}  // namespace
