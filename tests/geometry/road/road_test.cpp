/*
 * Tests roads built by LineTool from a list of shape points, covering their measurements,
 * surfaces, colliders and links to other roads. Most tests spawn a road from JSON, query it by
 * distance along its length, and compare the answers with shapes whose geometry is known. Where a
 * test edits shape points afterwards, it calls OnValueChanged to have the road rebuilt before
 * reading it again. The last two load a whole scene, to roll a ball along the road and to look at
 * the drawn picture.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/guide_lines.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/kit_test.h"
#include "geometry/mesh_facts.h"
#include "geometry/road/collider_mesh_maker.h"
#include "geometry/road/line_tool.h"
#include "geometry/road/road_mesh_maker.h"
#include "support/picture_test.h"

class RoadTest : public KitTest {
 protected:
  // Takes the shape points as comma-separated JSON objects without the enclosing brackets; an
  // empty string gives an empty list.
  Ref<LineTool> Road(const std::string& points) {
    return Spawn(R"({"components": {"LineTool": {"shapePoints": [)" + points + "]}}}")->Get<LineTool>();
  }

  static std::vector<Ref<MeshRenderer>> Surfaces(Ref<LineTool> road) {
    return road->Owner()->GetAllInChildren<MeshRenderer>();
  }
};

TEST_F(RoadTest, AQuarterCircleHasItsKnownLengthAndEvenSamples) {
  // Control points 0.5523 radii along the tangents make a circle; handles reach twice their length.
  const Ref<LineTool> road = Road(R"({"position": [-20, 0, 0], "_handleDistances": [1, 5.523]},
                                     {"position": [0, 0, 20], "rot": [0, 90, 0], "_handleDistances": [5.523, 1]})");
  // The radius is 20, so a quarter is 10 * pi, about 31.4. The inner handles of 5.523 reach
  // 11.046, which is 0.5523 * 20.
  EXPECT_NEAR(road->totalShapeDistance(), 10 * kPi, 0.02);
  const std::vector<ShapePoint::PathPoint>& samples = road->shapePoints[0].pathPoints;
  ASSERT_EQ(samples.size(), 31u);
  for (size_t i = 1; i < samples.size(); ++i) {
    EXPECT_NEAR(Length(samples[i].point), 20, 0.01);
    // 31 samples make 30 steps, and 10 * pi / 30 = pi / 3. Even spacing is what lets a distance be
    // turned into a position.
    EXPECT_NEAR(samples[i].distance - samples[i - 1].distance, kPi / 3, 0.01);
  }
  EXPECT_THAT(road->GetPointAtNormalizedDistance(0.5f), IsWithin(0.02, Vec3(-1, 0, 1) * std::sqrt(200.0f)));
  EXPECT_THAT(road->GetTangentFromDistance(5 * kPi), IsWithin(0.04, Normalized(Vec3(1, 0, 1))));
  // Distances beyond either end are clamped to the end points.
  EXPECT_THAT(road->GetPointAtDistance(-5), IsAt(-20, 0, 0));
  EXPECT_THAT(road->GetPointAtDistance(99), IsAt(0, 0, 20));
}

TEST_F(RoadTest, ATwistRollsTheRoadOverAndPitchAddsUpAcrossSegments) {
  const Ref<LineTool> road = Road(R"({"twists": 1, "_handleDistances": [5, 5]},
                                     {"position": [0, 0, 30], "_handleDistances": [5, 2.76]},
                                     {"position": [0, -10, 40], "rot": [90, 0, 0], "_handleDistances": [2.76, 2.76]},
                                     {"position": [0, -20, 30], "rot": [180, 0, 0], "_handleDistances": [2.76, 1]})");
  // One twist is a full turn over the first segment, 30 long, so the road is upside down halfway
  // and upright again at its end. The roll must not count as pitch, which is still 0 there.
  EXPECT_THAT(road->GetNormalAtDistance(15), IsWithin(0.02, -kUp));
  EXPECT_THAT(road->GetNormalAtDistance(30), IsWithin(0.02, kUp));
  EXPECT_NEAR(road->GetAngleAtDistance(30), 0, 0.5);
  // The pitch is that of the chords, so each quarter turn of 15 steps falls half a step short.
  EXPECT_NEAR(road->GetAngleAtDistance(999), 2 * (90 - 3), 0.5);
}

TEST_F(RoadTest, GapsSplitTheRoadAndClosingOneDropsTheFirstChild) {
  const Ref<LineTool> road = Road(
      R"({}, {"position": [0, 0, 10], "isGap": true}, {"position": [0, 0, 15]}, {"position": [0, 0, 25]})");
  EXPECT_FALSE(road->IsOverGap(9));
  EXPECT_TRUE(road->IsOverGap(12));
  // The gap runs from 10 to 15. Starting ahead of it at 5, the answer is still past its far end:
  // 15 + 1 = 16.
  EXPECT_NEAR(road->GetNextDistanceNotInGap(5, 1), 16, 1e-3);
  EXPECT_EQ(road->GetShapePointIdxAtDistance(12), 1);
  // Four points make three segments, so a distance past the end gives index 2, the last segment,
  // and not the last point.
  EXPECT_EQ(road->GetShapePointIdxAtDistance(99), 2);
  // The ray starts 5 up and is 5.1 long, so it finds only a floor at road height or at most 0.1
  // below.
  const auto isFloorAt = [](float z) { return Physics::CastRay({{0, 5, z}, -kUp}, 5.1f).has_value(); };
  EXPECT_TRUE(isFloorAt(5) && !isFloorAt(12) && isFloorAt(20));

  const std::vector<Ref<MeshRenderer>> before = Surfaces(road);
  ASSERT_EQ(before.size(), 2u);
  road->shapePoints[1].isGap = false;
  // Rebuilding twice within one frame must not lose the surviving surface. The frame run
  // afterwards comes before the children are counted again.
  road->OnValueChanged();
  road->OnValueChanged();
  RunFrames();
  EXPECT_THAT(Surfaces(road), testing::ElementsAre(before[1]));
  EXPECT_TRUE(isFloorAt(12));
  // Segments of 10, 5 and 10 samples share two of them; there are two caps.
  const size_t ringSize = RoadProfiles::Instance()->meshData.size();
  EXPECT_EQ(road->Get<ColliderMeshMaker>()->Colliders().at(0)->mesh->Vertices().size(), (23 + 2) * ringSize);
}

TEST_F(RoadTest, ABranchStartsOnItsParentWhicheverComesFirstAndFollowsIt) {
  const Ref<SceneObject> roads = Spawn(R"({"children": {
    "Early": {"components": {"LineTool": {"startParentLineTool": "Main", "startingDistance": 4, "startingHeight": 1}}},
    "Main": {"components": {"LineTool": {"startingDistance": 2, "shapePoints": [{}, {"position": [0, 0, 10]}]}}, "children": {
      "Below": {"components": {"LineTool": {"endParentLineTool": "..", "endingDistance": 50}}}}}}})");
  const auto find = [&](const char* name) { return roads->FindDescendant(name)->Get<LineTool>(); };
  EXPECT_THAT(find("Early")->GetPointAtDistance(0), IsAt(0, 1, 4));
  // Starting distances add up along the parents, 4 + 2 = 6, while the position uses only the
  // branch's own 4 along Main.
  EXPECT_EQ(find("Early")->GetTotalStartingDistance(), 6);

  find("Main")->shapePoints[1].position.z = 7;
  find("Main")->OnValueChanged();
  // Only Main was told of the change, so Below must have been updated through it. Its
  // endingDistance of 50 exceeds Main's length and is held to the end, now at z = 7.
  EXPECT_THAT(find("Below")->GetPointAtNormalizedDistance(1), IsAt(0, 0, 7));

  int arrowLines = 0;
  GuideLines::drawn.Add([&](const GuideLine& line) { arrowLines += line.color == Color{1, 0, 0} ? 1 : 0; });
  find("Below")->DrawGuides();
  EXPECT_EQ(arrowLines, 5);
}

TEST_F(RoadTest, DegenerateRoadsAnswerZeroAndMakeNoNaN) {
  Application::SetPlaying(false);
  // The cases are no points, a single point, gaps before the last point, coincident points with
  // zero handles, and a vertical road, whose direction is parallel to up. They invite division by
  // a zero length or a zero cross product.
  for (const char* points :
       {"", "{}", R"({"isGap": true}, {"isGap": true}, {})",
        R"({"_handleDistances": [0, 0]}, {"_handleDistances": [0, 0]})", R"({}, {"position": [0, 9, 0]})"}) {
    const Ref<LineTool> road = Road(points);
    EXPECT_TRUE(road->Owner()->FindChild("StartPoint"));
    EXPECT_THAT(road->GetPointAtNormalizedDistance(0), IsAt(0, 0, 0)) << points;
    // One sum checks three values, since a NaN in any of them makes the comparison fail.
    EXPECT_EQ(
        road->StartPointNormalized() + road->GetNormalizedTime(0, 0) + road->shapePoints[0].normalizedTime, 0)
        << points;
    for (const Ref<MeshRenderer>& surface : Surfaces(road)) {
      EXPECT_TRUE(StaysWithin(*surface->GetMesh(), 20)) << points;
    }
  }
  RunFrames(3);
}

TEST_F(RoadTest, ABallRollsDownTheRoadAndRoundItsBend) {
  OpenScene("Road");
  const Ref<LineTool> road = Scenes::FindObject("Road")->Get<LineTool>();
  const Ref<RigidBody> ball = Scenes::FindObject("Ball")->Get<RigidBody>();
  // The loop ends on reaching x = 6, round the bend, or after 900 frames; the check after it tells
  // the two apart. Every frame the ball must be within 2.6 of a sample of the first two segments.
  for (int frame = 0; frame < 900 && ball->Position().x < 6; ++frame) {
    RunFrames();
    const Vec3 position = ball->Position();
    const auto isNear = [&](const Vec3& sample) { return Distance(sample, position) < 2.6f; };
    ASSERT_TRUE(std::ranges::any_of(road->shapePoints[0].rawPathPoints, isNear) ||
                std::ranges::any_of(road->shapePoints[1].rawPathPoints, isNear))
        << "it left the road at z = " << position.z;
  }
  EXPECT_GE(ball->Position().x, 6);
  // Spin shows that the ball rolled and did not merely slide.
  EXPECT_GT(Length(ball->AngularVelocity()), 3);
}

class RoadPictureTest : public PictureTest {
 protected:
  RoadPictureTest() : PictureTest(720, 960) { RegisterGameTypes(); }
};

TEST_F(RoadPictureTest, TheDeckIsDrawnWhereTheRoadRuns) {
  Scenes::Load("Road");
  RunSeconds(2);
  const Bitmap picture = Renderer::Capture();
  Keep(picture, "road");
  const Ref<LineTool> road = Scenes::FindObject("Road")->Get<LineTool>();
  const auto brightnessAt = [&](float distance) {
    // The sample lies one unit to the road's own right of its centre line, so it follows bends and
    // banking.
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(road->GetPointAtDistance(distance) +
                                                          road->GetRotationAtDistance(distance) * kRight);
    return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).g;
  };
  EXPECT_GT(brightnessAt(12), 180);
  EXPECT_LT(brightnessAt(road->shapePoints[2].distance + 3), 80) << "the gap";
}
