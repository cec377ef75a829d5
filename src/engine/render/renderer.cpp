#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <array>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/gpu/painter.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace {

constexpr std::array kSamplesByQuality{4, 4, 2, 0};
/// Well under the 100,000 of a frame, which also has its render textures to draw: a software renderer's
/// time goes mostly into small triangles, and a crowded view that is simplified by another third of a pixel
/// looks the same.
constexpr int kTriangleBudget = 80000;
constexpr std::array kCoarsenesses{1.0f, 1.25f, 1.5f, 2.25f, 3.4f};
constexpr Color kBarColor{0.11f, 0.07f, 0.22f, 1};

RenderTarget screen;
/// Of the screen's format, so that what is drawn into it is compiled as it will be for the screen.
RenderTarget primed;
FrameStatistics statistics;
std::vector<std::string> screenshotPaths;

/// A software renderer allocates and frees megabytes for each draw. Handing them back to the system every
/// time, as the allocator would, doubles the length of a frame.
bool KeepFreedMemoryAtHand() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 8 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
  // The threads that make simpler meshes and unpack sprites would otherwise each keep an arena of their own,
  // and the memory freed in it: 3 to 8 MB more.
  mallopt(M_ARENA_MAX, 1);
#endif
  return true;
}

/// Before main() and so before any thread: the allocator works its limit of arenas out only once, when a
/// thread first needs one, so a limit set after the first threads have started never holds.
[[maybe_unused]] const bool kFreedMemoryKeptAtHand = KeepFreedMemoryAtHand();

/// What stays free between frames is handed back every few seconds of play. Kept at hand, it grows as the
/// blocks in use spread through the heap: over 50 brews and garden visits, from 33 to 51 MB. The frame after
/// fetches its own blocks again, for a few milliseconds.
void HandBackFreedMemoryNowAndThen() {
#ifdef __GLIBC__
  constexpr double kSecondsBetween = 5;
  static double last = 0;
  const double now = Clock::PreciseUnscaledTime();
  // A clock that starts again, as a new game's does, starts the wait again.
  if (now >= last && now - last < kSecondsBetween) {
    return;
  }
  last = now;
  malloc_trim(0);
#endif
}

int Samples() {
  return kSamplesByQuality.at(Device::QualityLevel());
}

DrawList Collect(const View& view, const std::vector<Drawable*>& drawables) {
  DrawList list(view);
  for (Drawable* drawable : drawables) {
    const bool isOverlay = drawable->IsOverlay();
    if (view.camera != nullptr ? !isOverlay && drawable->IsSeenBy(*view.camera) : isOverlay) {
      RunGuarded(drawable->TypeName(), [&] { list.Add(*drawable); });
    }
  }
  return list;
}

DrawList Collect(const Camera& camera, const std::vector<Drawable*>& drawables) {
  DrawList list = Collect(camera.GetView(), drawables);
  if (camera.background) {
    list.AddFullPicture(*camera.background);
  }
  return list;
}

/// Simplifies what is distant, and more coarsely when the picture would not otherwise fit its budget.
void FitBudget(std::span<DrawList> lists) {
  for (const float coarseness : kCoarsenesses) {
    int triangles = 0;
    for (DrawList& list : lists) {
      list.Simplify(coarseness);
      triangles += list.TriangleCount();
    }
    if (triangles <= kTriangleBudget) {
      return;
    }
  }
}

void DrawCamera(const Camera& camera, const DrawList& list, const std::optional<Color>& clear) {
  const View& view = list.GetView();
  Painter::Clear(clear);
  statistics += Painter::Paint(list, camera.studioLight ? Lighting::Studio(view) : Lighting::OfScene(view));
}

std::optional<Color> ClearColorOf(const Camera& camera) {
  return camera.clear == CameraClear::Color ? std::optional(camera.clearColor) : std::nullopt;
}

void DrawTarget(const Camera& camera, const std::vector<Drawable*>& drawables) {
  RenderTarget& target = camera.target->Target();
  // Multisampling starts from a buffer of its own, which does not hold what the target shows.
  const bool antialiased = camera.antialiasing && camera.clear == CameraClear::Color;
  target.BeginDrawing(antialiased ? kSamplesByQuality.front() : 0);
  DrawList list = Collect(camera, drawables);
  FitBudget({&list, 1});
  DrawCamera(camera, list, ClearColorOf(camera));
  target.ShowToShaders();
}

void DrawScreen() {
  statistics = {};
  Painter::NextFrame();
  const std::vector<Drawable*> drawables = Drawable::TopLevel();
  std::vector<const Camera*> screenCameras;
  for (const Camera* camera : Camera::Running()) {
    if (camera->target) {
      DrawTarget(*camera, drawables);
    } else {
      if (camera->clear == CameraClear::Color) {
        // It would wipe out whatever the earlier ones drew.
        screenCameras.clear();
      }
      screenCameras.push_back(camera);
    }
  }

  std::vector<DrawList> lists;
  for (const Camera* camera : screenCameras) {
    lists.push_back(Collect(*camera, drawables));
  }
  const DrawList& overlay = lists.emplace_back(Collect(View::OfPixels(Screen::Size()), drawables));
  FitBudget(lists);

  screen.Configure(Screen::Width(), Screen::Height(), true);
  screen.BeginDrawing(screenCameras.empty() && !overlay.HasMeshes() ? 0 : Samples());
  if (screenCameras.empty() || screenCameras.front()->clear != CameraClear::Color) {
    Painter::Clear(kBarColor);
  }
  for (size_t index = 0; index < screenCameras.size(); ++index) {
    const std::optional<Color> clear = ClearColorOf(*screenCameras[index]);
    DrawCamera(*screenCameras[index], lists[index],
               clear ? std::optional(clear->WithAlpha(1)) : std::nullopt);
  }

  // Images and text smooth their own edges, and cost several times less to draw with one sample.
  if (!overlay.HasMeshes()) {
    screen.Resolve();
  }
  Painter::Clear(std::nullopt);
  statistics += Painter::Paint(overlay, Lighting::Studio(overlay.GetView()));
  screen.Resolve();
}

/// Has every attribute that a baked model may have, so that the vertex layout is that of one.
const Mesh& PrimingMesh() {
  static const Mesh mesh(MeshData{.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
                                  .normals = {3, {0, 0, -1}},
                                  .uvs = {3, {0, 0}},
                                  .colors = {3, {1, 1, 1, 1}},
                                  .channels = {3, {1, 0, 0, 0}},
                                  .outlineNormals = {3, {0, 0, -1}},
                                  .triangles = {0, 1, 2}});
  return mesh;
}

Bitmap ReadScreen() {
  Bitmap picture = screen.Read();
  for (Pixel& pixel : picture.Pixels()) {
    pixel.a = 255;
  }
  return picture;
}

}  // namespace

Renderer::Renderer() {
  GlContext::Open();
  VertexArray::SetDefaults();
}

Renderer::~Renderer() {
  GlContext::Close();
}

void Renderer::RunFrameStep(bool draw) {
  const std::vector<std::string> paths = std::exchange(screenshotPaths, {});
  if (!GlContext::IsOpen() || (!draw && paths.empty())) {
    return;
  }
  DrawScreen();
  HandBackFreedMemoryNowAndThen();
  for (const std::string& path : paths) {
    // A failure is logged, and nobody is waiting for the result.
    std::ignore = Files::Write(path, ReadScreen().ToPng());
  }
}

void Renderer::CopyToWindow() {
  if (!GlContext::IsOpen()) {
    return;
  }
  const PixelRect viewport = Screen::Viewport();
  if (viewport != Screen::Drawable()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Painter::Clear(kBarColor);
  }
  screen.CopyToWindow(viewport.x, viewport.y);
}

void Renderer::Finish() {
  if (GlContext::IsOpen()) {
    glFinish();
  }
}

FrameStatistics Renderer::Statistics() {
  return statistics;
}

Bitmap Renderer::Capture() {
  if (!GlContext::IsOpen()) {
    return {Screen::Width(), Screen::Height()};
  }
  DrawScreen();
  return ReadScreen();
}

void Renderer::SaveScreenshot(const std::string& path) {
  screenshotPaths.push_back(path);
}

void Renderer::DrawIntoTarget(const Camera& camera) {
  if (GlContext::IsOpen() && camera.target) {
    DrawTarget(camera, Drawable::TopLevel());
  }
}

void Renderer::Blit(const Texture& source, RenderTexture& target, const Material* material) {
  if (!GlContext::IsOpen()) {
    return;
  }
  static const std::shared_ptr<Material> copy = Material::Load("Copy");
  Material overwriting = material != nullptr ? *material : *copy;
  overwriting.state = {
      .blend = BlendMode::Replace, .cull = CullMode::Off, .depthTest = false, .depthWrite = false};

  DrawList list(View::OfPixels(target.Target().Size()));
  list.AddFullPicture(overwriting, &source);
  target.Target().BeginDrawing(0);
  Painter::Paint(list, Lighting::Studio(list.GetView()));
  target.Target().ShowToShaders();
}

void Renderer::Prime(const Material& material) {
  if (!GlContext::IsOpen()) {
    return;
  }
  constexpr std::array<BatchVertex, 3> kCorners{
      {{.position = {0, 0, 0}}, {.position = {0, 1, 0}}, {.position = {1, 0, 0}}}};
  constexpr std::array<uint32_t, 3> kIndices{0, 1, 2};
  DrawList list(View::OfPixels({4, 4}));
  list.AddBatch(kCorners, kIndices, material);
  list.AddMesh(PrimingMesh(), 0, material, Mat4(1), Color{1, 1, 1, 1}, Vec3(0), MeshDetail::Exact);
  // The screen draws overlays of images and text with one sample, and everything else with several.
  primed.Configure(4, 4, true);
  for (const int samples : {Samples(), 0}) {
    primed.BeginDrawing(samples);
    Painter::Clear(std::nullopt);
    Painter::Paint(list, Lighting::Studio(list.GetView()));
    primed.Resolve();
  }
}

void Renderer::ReleaseCompiler() {
  if (!GlContext::IsOpen()) {
    return;
  }
  glReleaseShaderCompiler();
#ifdef __GLIBC__
  // The compiler's tables were many small blocks, which the allocator would otherwise keep.
  malloc_trim(0);
#endif
}
