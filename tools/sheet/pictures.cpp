/*
 * Draws the pictures behind both modes. A contact sheet takes one thing at a time: it is built,
 * woken, animated and measured, photographed once for each yaw by a shared camera and then
 * switched off. A whole screen builds everything first, animates it together and captures the
 * renderer's output. In both, waking comes before Animate, and Animate before anything is measured
 * or drawn, so the picture shows the pose that was asked for.
 */
#include "sheet/pictures.h"

#include <cstdio>

#include "engine/animation/animator.h"
#include "engine/frame.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "sheet/subject.h"

namespace {

/// How much larger than its subject a cell is.
constexpr float kMargin = 1.12f;
/// Light enough for outlines to show.
constexpr Color kCellCentre{0.72f, 0.54f, 0.86f};
constexpr Color kCellEdge{0.52f, 0.38f, 0.72f};

void Animate(const SheetOptions& options) {
  constexpr int kRate = 60;
  RunFrame(0, false);
  for (const Ref<Animator>& animator : Scenes::FindAll<Animator>()) {
    if (animator->HasState(options.state)) {
      animator->Play(options.state);
    }
  }
  for (int frame = 0; frame < RoundToInt(options.seconds * kRate); ++frame) {
    RunFrame(1.0 / kRate, false);
  }
}

Ref<Camera> MakeCamera(const SheetOptions& options) {
  const Ref<Camera> camera = SceneObject::Create("SheetCamera")->Add<Camera>();
  camera->isMain = true;
  if (options.background.empty()) {
    // The colours are set on a copy, so the loaded backdrop keeps its own.
    camera->background = Material::Load("Backdrop")->Copy();
    camera->background->SetMainColor(kCellCentre);
    camera->background->SetColor("_EdgeColor", kCellEdge);
    camera->background->SetColor("_GlowColor", kClear);
    camera->background->SetColor("_StarColor", kClear);
  } else {
    camera->clearColor = ParseColor(options.background);
  }
  return camera;
}

/// Every vertex that is drawn, in world space.
std::vector<Vec3> VisiblePoints(const Camera& camera) {
  View seesAll = camera.GetView();
  // The camera has not been aimed yet, so its view must not decide what is listed. A zero matrix
  // sends every point to the same place, wherever it is.
  seesAll.viewProjection = Mat4(0);
  DrawList list(seesAll);
  for (Drawable* drawable : Drawable::TopLevel()) {
    if (!drawable->IsOverlay()) {
      list.Add(*drawable);
    }
  }
  std::vector<Vec3> points;
  for (const BatchVertex& vertex : list.BatchVertices()) {
    points.push_back(vertex.position);
  }
  // Batched vertices are in world space already; those of a draw call still need its model matrix.
  for (const DrawCall* call : list.Sorted()) {
    for (size_t index = 0; call->mesh != nullptr && index < call->mesh->Vertices().size(); ++index) {
      points.push_back(TransformPoint(call->model, call->mesh->Vertices()[index]));
    }
  }
  return points;
}

Bounds BoxAround(const std::vector<Vec3>& points, Quat turn) {
  // Starts at the first point, since a box started at the origin would stretch to include it. No
  // points give an empty box at the origin.
  Bounds box{points.empty() ? Vec3(0) : turn * points.front(), Vec3(0)};
  for (const Vec3& point : points) {
    box.Include(turn * point);
  }
  return box;
}

/// Turns the camera and moves it back until the points just fit, or until it sees `span` units.
void Frame(Camera& camera, const std::vector<Vec3>& points, Quat rotation, float span) {
  const Quat toCamera = Inverse(rotation);
  const Bounds box = BoxAround(points, toCamera);
  const float slope = std::tan(Radians(camera.fieldOfView) / 2);
  // The minimum keeps the distance, and with it the near clip, above zero when there is no point
  // or just one.
  float distance = std::max(span / 2 / slope, 0.01f);
  for (size_t index = 0; span <= 0 && index < points.size(); ++index) {
    const Vec3 offset = toCamera * points[index] - box.center;
    distance =
        std::max(distance, std::max(std::abs(offset.x), std::abs(offset.y)) * kMargin / slope - offset.z);
  }
  camera.Owner()->SetRotation(rotation);
  camera.Owner()->SetPosition(rotation * (box.center - kForward * distance));
  camera.nearClip = distance / 20;
  camera.farClip = (distance + box.extents.z) * 2;
}

// Gives the cost of this one rendering, as the difference between the renderer's counts before and
// after.
FrameStatistics Photograph(const Camera& camera) {
  FrameStatistics cost = Renderer::Statistics();
  camera.Render();
  return {Renderer::Statistics().triangles - cost.triangles, Renderer::Statistics().draws - cost.draws};
}

std::vector<Bitmap> DrawCells(const std::string& name, Camera& camera, const SheetOptions& options) {
  const std::vector<Ref<SceneObject>> objects = BuildSubject(name, options);
  LifeCycle::Wake(objects, nullptr);
  Animate(options);

  // Measured once for all yaws, after the animation, so the cells fit the pose.
  const std::vector<Vec3> points = VisiblePoints(camera);
  std::vector<Bitmap> cells;
  FrameStatistics cost;
  for (const float yaw : options.yaws) {
    Frame(camera, points, Euler(options.pitch, yaw, 0), options.span);
    cost = Photograph(camera);
    cells.push_back(camera.target->Read());
  }
  // The size is taken without any turn, and the cost is that of the last yaw.
  const Vec3 size = BoxAround(points, Quat()).Size();
  std::printf("%s: %.2f x %.2f x %.2f, %d triangles in %d draws with outlines\n", name.c_str(), size.x,
              size.y, size.z, cost.triangles, cost.draws);
  // Otherwise this thing would also stand in the cells of the next one. Outside --screen a subject
  // is a single object, so the first is all of it.
  objects.front()->SetActive(false);
  return cells;
}

}  // namespace

Bitmap DrawContactSheet(const SheetOptions& options) {
  const int size = options.cellSize;
  const Ref<Camera> camera = MakeCamera(options);
  camera->target = std::make_shared<RenderTexture>(size, size);
  camera->studioLight = true;
  // As thick, next to the thing, as on a phone where it fills half the height.
  camera->outlineScale = 1.3f;

  const int count = static_cast<int>(options.names.size() * options.yaws.size());
  // Cells of 400 pixels give up to 4 columns, so 6 cells take 2 rows. Cells wider than 1600 still
  // get one column.
  const int columns = options.columns > 0 ? options.columns : std::min(count, std::max(1600 / size, 1));
  const int rows = (count + columns - 1) / columns;
  Bitmap sheet(columns * size, rows * size, Pixel::From(camera->clearColor));
  int index = 0;
  for (const std::string& name : options.names) {
    // The line is left open here; DrawCells finishes it.
    std::printf("row %d, column %d: ", index / columns + 1, index % columns + 1);
    for (const Bitmap& cell : DrawCells(name, *camera, options)) {
      // Offsets count from the bottom: in a sheet of 2 rows the first cell goes to a height of one
      // cell, and the last row to 0.
      sheet.Paste(cell, index % columns * size, (rows - 1 - index / columns) * size);
      ++index;
    }
  }
  return sheet;
}

Bitmap DrawWholeScreen(const SheetOptions& options) {
  for (const std::string& name : options.names) {
    const std::vector<Ref<SceneObject>> objects = BuildSubject(name, options);
    // A lone piece of interface without a canvas gets one as its parent.
    const bool needsCanvas =
        objects.size() == 1 && objects.front()->Get<UiRect>() && !objects.front()->Get<Canvas>();
    LifeCycle::Wake(objects, needsCanvas ? SceneObject::Create("Canvas")->Add<Canvas>()->Owner() : nullptr);
  }
  // Checked after everything is awake, because a scene may bring its own camera.
  if (Camera::Running().empty()) {
    MakeCamera(options);
  }
  Animate(options);
  Bitmap picture = Renderer::Capture();
  std::printf("%d triangles in %d draws\n", Renderer::Statistics().triangles, Renderer::Statistics().draws);
  return picture;
}
