#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/frame_statistics.h"
#include "engine/render/gpu/vertex_array.h"
#include "engine/render/lighting.h"
#include "engine/render/render_state.h"

class Program;

/// Turns one draw list into OpenGL calls on the bound framebuffer. Outside a painter, scissoring is off and
/// every buffer may be written, which is what clears and copies rely on.
class Painter {
 public:
  /// Clears depth and stencil, and the colours too if one is given.
  static void Clear(const std::optional<Color>& color);
  static FrameStatistics Paint(const DrawList& list, const Lighting& lighting);
  /// Starts a frame. Meshes that were joined for the pictures of the last, and are not needed again in this
  /// one, are let go.
  static void NextFrame();

 private:
  Painter(const DrawList& list, const Lighting& lighting);
  ~Painter();

  void Draw(const DrawCall& call);
  void DrawPass(const DrawCall& call, bool outline);
  void Use(const Program& program);
  void SetTransform(const Program& program, const DrawCall& call) const;
  void SetProperties(const Program& program, const DrawCall& call) const;
  void SetState(const RenderState& state, int stencilValue) const;
  void SetClip(const std::optional<Rect>& clip) const;

  const View& view;
  const Lighting& lighting;
  VertexArray batches;
  const Program* programInUse = nullptr;
  FrameStatistics statistics;
};
