/*
 * Checks the director that moves the main camera between the poses of disabled anchor cameras.
 * Requests come as static calls, either a glide over time or a jump, and the director remembers
 * which position was asked for last.
 */
#include "foundation/camera/camera_positions.h"

#include "foundation/kit_test.h"

using Position = CameraPositions::CameraPosition;

class CameraPositionsTest : public KitTest {
 protected:
  // The director comes first, so that it is created before the main camera runs.
  Ref<SceneObject> view = Spawn(R"({
    "components": {"CameraPositions": {"cams": [
      {"position": "Start", "cam": "Start"}, {"position": "Table", "cam": "Table"}, {"position": "Melt"}]}},
    "children": {
      "View": {"components": {"Camera": {"isMain": true}}},
      "Start": {"position": [0, 5, 0], "components": {"Camera": {"enabled": false}}},
      "Table": {"position": [10, 5, 0], "rotation": [0, 90, 0], "components": {"Camera": {"enabled": false}}}
    }})")
                              ->Child(0);
};

TEST_F(CameraPositionsTest, OnlyForcingMovesToThePositionLastAskedFor) {
  CameraPositions::LerpPosition(Position::Start);
  RunSeconds(1);
  // Start counts as the current position from the outset, so a glide to it does nothing even
  // though the view is elsewhere.
  EXPECT_THAT(view->Position(), IsAt(0, 0, 0));
  CameraPositions::ForcePosition(Position::Start);
  EXPECT_THAT(view->Position(), IsAt(0, 5, 0));

  CameraPositions::LerpPosition(Position::Table, 1);
  RunSeconds(0.5);
  EXPECT_NEAR(view->Position().x, 5, 0.3);
  // Table is already the goal, so this call must not restart the glide with a length of 100 s.
  CameraPositions::LerpPosition(Position::Table, 100);
  // Melt is listed without a camera; the request is only logged and the glide to Table carries on,
  // ending after 1 s of the 1.1 s run.
  CameraPositions::LerpPosition(Position::Melt);
  RunSeconds(0.6);
  EXPECT_THAT(view->Position(), IsAt(10, 5, 0));
  // Table's turn of 90 degrees about y points the forward axis along x.
  EXPECT_THAT(view->Forward(), IsAt(1, 0, 0));
  EXPECT_TRUE(WasLogged("Missing camera position: Melt"));
}

TEST_F(CameraPositionsTest, ForcingStopsAGlide) {
  CameraPositions::LerpPosition(Position::Table);
  RunSeconds(0.2);
  // The glide is still under way after 0.2 s. Had it gone on, the view would be drawn away from
  // Start during the next second.
  CameraPositions::ForcePosition(Position::Start);
  RunSeconds(1);
  EXPECT_THAT(view->Position(), IsAt(0, 5, 0));
}
