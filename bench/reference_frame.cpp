/*
 * Draws a fixed grid of identical balls into a target of its own, then copies it to the window.
 * UnitBall makes the mesh once, for the constructor. Draw fits the cells and the target to the
 * current screen, so the number of pixels follows the resolution while the number of triangles
 * stays the same.
 */
#include "reference_frame.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/gpu/painter.h"

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 10;
constexpr uint32_t kRings = 20;
constexpr uint32_t kSegments = 25;
constexpr int kSamples = 4;

MeshData UnitBall() {
  MeshData ball;
  for (uint32_t ring = 0; ring <= kRings; ++ring) {
    const float down = kPi * static_cast<float>(ring) / kRings;
    for (uint32_t segment = 0; segment < kSegments; ++segment) {
      const float round = 2 * kPi * static_cast<float>(segment) / kSegments;
      ball.vertices.emplace_back(std::sin(down) * std::cos(round), std::cos(down),
                                 std::sin(down) * std::sin(round));
      // The last ring has none below it to join: 20 bands of 25 segments, at two triangles each,
      // make 1,000.
      if (ring < kRings) {
        const uint32_t left = ring * kSegments + segment;
        // The modulo joins segment 24 to segment 0, so the ball closes without a gap.
        const uint32_t right = ring * kSegments + (segment + 1) % kSegments;
        ball.triangles.insert(ball.triangles.end(),
                              {left, right, right + kSegments, left, right + kSegments, left + kSegments});
      }
    }
  }
  // On a ball of radius 1 about the origin, a point is its own normal.
  ball.normals = ball.vertices;
  return ball;
}

}  // namespace

ReferenceFrame::ReferenceFrame() : ball(UnitBall()), material(*Material::Load("Prop")) {
  // An outline would draw every triangle twice.
  material.outline = false;
}

void ReferenceFrame::Draw() {
  DrawList list(View::OfPixels(Screen::Size()));
  // On a screen of 600 by 1,000 a cell is 100 by 100, and the radius about 70.7.
  const Vec2 cell = Screen::Size() / Vec2(kColumns, kRows);
  // Each ball just covers the corners of its cell.
  const Vec3 radius(glm::length(cell) / 2);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Vec3 centre((Vec2(column, row) + 0.5f) * cell, 0);
      const Mat4 model = glm::scale(glm::translate(Mat4(1), centre), radius);
      list.AddMesh(ball, 0, material, model, kWhite, centre, MeshDetail::Exact);
    }
  }
  target.Configure(Screen::Width(), Screen::Height(), true);
  target.BeginDrawing(kSamples);
  Painter::Clear(kWhite);
  Painter::Paint(list, Lighting::Studio(list.GetView()));
  target.Resolve();
  target.CopyToWindow(0, 0);
}
