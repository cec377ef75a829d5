/*
 * Carries out a draw list as OpenGL calls. Paint makes a short-lived Painter, has MergedDraws
 * prepare the calls, and runs each through Draw, which makes one pass for the surface and a second
 * for an outline. Each pass chooses a program, sends uniforms, sets the full render state and then
 * draws. The destructor resets clip and state for whoever uses the framebuffer next. Joined meshes
 * are kept outside the painter and so outlast a single Paint.
 */
#include "engine/render/gpu/painter.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/clock.h"
#include "engine/render/gpu/program.h"
#include "engine/render/material.h"
#include "engine/render/merged_draws.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace {

/// Shader time starts again after this many seconds, before a float grows too coarse for smooth movement.
constexpr double kTimePeriod = 3600;

JoinedMeshes joinedMeshes;

void Switch(GLenum capability, bool on) {
  if (on) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

/// Shaders give straight alpha; framebuffers hold premultiplied colours.
void SetBlend(BlendMode mode) {
  Switch(GL_BLEND, mode != BlendMode::Off);
  switch (mode) {
    case BlendMode::Off:
      break;
    case BlendMode::Alpha:
      // Colour is multiplied by its alpha on the way in, but alpha itself is not, hence the
      // separate factors. Red (1, 0, 0) at alpha 0.5 over a transparent pixel leaves (0.5, 0, 0,
      // 0.5), which is premultiplied.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Multiply:
      // The stored colour is scaled by the shader's colour, and the stored alpha stays as it was.
      glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
      break;
    case BlendMode::Replace:
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ZERO, GL_ONE, GL_ZERO);
      break;
  }
}

void SetStencil(StencilMode mode, int value) {
  Switch(GL_STENCIL_TEST, mode != StencilMode::Off);
  const GLenum test = mode == StencilMode::Equal      ? GL_EQUAL
                      : mode == StencilMode::NotEqual ? GL_NOTEQUAL
                                                      : GL_ALWAYS;
  glStencilFunc(test, value, 0xFF);
  // The value is written only where the depth test passes too, since the first two actions keep
  // what is there.
  glStencilOp(GL_KEEP, GL_KEEP, mode == StencilMode::Write ? GL_REPLACE : GL_KEEP);
}

// Where facingCount is given, the indices up to it are for the surface and the rest for the
// outline. With firstIndex 30, indexCount 90 and facingCount 60, the surface draws 60 indices from
// 30 and the outline 30 from 90. Without it, both passes draw the whole range.
Mesh::IndexRange RangeOf(const DrawCall& call, bool outline) {
  if (!outline) {
    return {call.firstIndex, call.facingCount.value_or(call.indexCount)};
  }
  const uint32_t skipped = call.facingCount.value_or(0);
  return {call.firstIndex + skipped, call.indexCount - skipped};
}

// Stands in for a texture that a material does not have: sampling it gives 1 in every channel,
// which leaves a product unchanged.
const Texture& WhiteTexture() {
  static const Texture white(Bitmap(1, 1, {255, 255, 255, 255}));
  return white;
}

}  // namespace

void Painter::Clear(const std::optional<Color>& color) {
  if (color) {
    // The clear colour bypasses blending, so it has to be premultiplied here.
    glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  }
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

FrameStatistics Painter::Paint(const DrawList& list, const Lighting& lighting) {
  Painter painter(list, lighting);
  const MergedDraws draws(list, joinedMeshes);
  for (const DrawCall& call : draws.Calls()) {
    painter.Draw(call);
  }
  return painter.statistics;
}

void Painter::NextFrame() {
  joinedMeshes.NextFrame();
}

// The view and lighting are held by reference, so the list and the lighting must outlive the
// painter.
Painter::Painter(const DrawList& list, const Lighting& lighting) : view(list.GetView()), lighting(lighting) {
  // Equal depth passes, so geometry drawn again at exactly the same depth still shows.
  glDepthFunc(GL_LEQUAL);
  if (!list.BatchIndices().empty()) {
    batches.Upload(list.BatchVertices(), list.BatchIndices());
  }
}

Painter::~Painter() {
  SetClip(std::nullopt);
  SetState({}, 0);
}

void Painter::Draw(const DrawCall& call) {
  // glClear obeys both the scissor and the depth mask, and the previous call may have left either
  // in force. They are lifted first, and this call's own clip is set afterwards.
  if (call.clearsDepth) {
    SetClip(std::nullopt);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  SetClip(call.clip);
  // A mirroring transform turns the triangles inside out.
  glFrontFace(glm::determinant(glm::mat3(call.model)) < 0 ? GL_CCW : GL_CW);
  DrawPass(call, false);
  // The outline comes second, so that the depth test throws nearly all of it away unshaded.
  if (call.material->outline) {
    DrawPass(call, true);
  }
}

void Painter::DrawPass(const DrawCall& call, bool outline) {
  const Material& material = *call.material;
  // A pass without a usable program is skipped and does not count in the statistics.
  if (!material.GetShader()) {
    return;
  }
  const Program& program =
      material.GetShader()->Compiled({.outline = outline, .clipped = material.HasProperty("_Plane")});
  if (!program.IsUsable()) {
    return;
  }
  RenderState state = material.state;
  if (outline) {
    // The outline shows only faces turned away from the viewer, whatever culling the material asks
    // for. The rest of the material's state applies to it unchanged.
    state.cull = CullMode::Front;
  }
  // This must come before the uniforms are sent, as glUniform calls write to the program in use.
  Use(program);
  SetTransform(program, call);
  SetProperties(program, call);
  SetState(state, static_cast<int>(material.GetFloat("_Stencil")));
  const Mesh::IndexRange range = RangeOf(call, outline);
  // A call's own vertices come first, then its mesh. A call with neither draws from the batches
  // that the constructor uploaded from the list.
  const VertexArray& vertices = call.vertices != nullptr ? *call.vertices
                                : call.mesh != nullptr   ? call.mesh->Uploaded()
                                                         : batches;
  vertices.Draw(range.first, range.count);
  // Each pass counts as a draw of its own, so a mesh of 90 indices with a full outline adds 60
  // triangles and 2 draws.
  statistics += {.triangles = static_cast<int>(range.count / 3), .draws = 1};
}

void Painter::Use(const Program& program) {
  // What follows is the same for a whole view, so it is sent only when the program changes. A new
  // painter starts with none, so values from an earlier view are replaced before a program is used
  // again.
  if (programInUse == &program) {
    return;
  }
  programInUse = &program;
  glUseProgram(program.Name());

  const Program::Locations& at = program.BuiltIns();
  // The last component tells the cases apart: 0 marks a direction towards the viewer, the same
  // everywhere, and 1 marks the position of the eye.
  const Vec4 eye = view.orthographic ? Vec4(-view.forward, 0) : Vec4(view.position, 1);
  // Computed from the view's forward direction and not from each point, so one vector serves the
  // whole view.
  const Vec3 halfway = Normalized(lighting.toLight - view.forward);
  glUniformMatrix4fv(at.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform4fv(at.eye, 1, glm::value_ptr(eye));
  glUniform2fv(at.viewSize, 1, glm::value_ptr(view.size));
  glUniform1f(at.viewSpan, view.span);
  glUniform1f(at.outlineScale, view.outlineScale);
  // The remainder is taken in double precision before narrowing: 7201.5 seconds becomes 1.5.
  glUniform1f(at.time, static_cast<float>(std::fmod(Clock::PreciseTime(), kTimePeriod)));
  glUniform3fv(at.toLight, 1, glm::value_ptr(lighting.toLight));
  glUniform3fv(at.halfway, 1, glm::value_ptr(halfway));
  glUniform4fv(at.light, 1, glm::value_ptr(Vec4(lighting.color, lighting.intensity)));
  glUniform4fv(at.pointLight, 1, glm::value_ptr(Vec4(lighting.pointPosition, lighting.pointRange)));
  glUniform3fv(at.pointColor, 1, glm::value_ptr(lighting.pointColor));
}

void Painter::SetTransform(const Program& program, const DrawCall& call) const {
  const Vec3 x(call.model[0]);
  const Vec3 y(call.model[1]);
  const Vec3 z(call.model[2]);
  // Cofactors, unlike the inverse, exist for a model that is squashed flat.
  const float mirror = glm::dot(x, glm::cross(y, z)) < 0 ? -1 : 1;
  // Cofactors are the inverse transpose times the determinant, so directions are right but lengths
  // are not 1. A model stretched to twice its size along x gives the diagonal 1, 2, 2, in
  // proportion to 0.5, 1, 1. The sign undoes the flip that a mirroring model would cause.
  const glm::mat3 normalMatrix = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * mirror;

  const Program::Locations& at = program.BuiltIns();
  glUniformMatrix4fv(at.model, 1, GL_FALSE, glm::value_ptr(call.model));
  glUniformMatrix3fv(at.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  // Uneven scaling is averaged: axis lengths of 2, 1 and 3 give 2.
  glUniform1f(at.modelScale, (glm::length(x) + glm::length(y) + glm::length(z)) / 3);
  glUniform4f(at.tint, call.tint.r, call.tint.g, call.tint.b, call.tint.a);
}

void Painter::SetProperties(const Program& program, const DrawCall& call) const {
  int textureUnit = 0;
  for (const Program::Property& property : program.Properties()) {
    switch (property.type) {
      case Program::Property::Type::Float:
        glUniform1f(property.location, call.material->GetFloat(property.name));
        break;
      case Program::Property::Type::Vector:
        glUniform4fv(property.location, 1, glm::value_ptr(call.material->GetVector(property.name)));
        break;
      case Program::Property::Type::Texture: {
        // The call's own texture replaces `_MainTex` alone; other textures still come from the
        // material.
        const bool replaced = call.texture != nullptr && property.name == "_MainTex";
        const Texture* texture = replaced ? call.texture : call.material->GetTexture(property.name).get();
        // The unit must be selected before binding, and the sampler is then given the same number.
        // Units are counted afresh for each pass.
        glActiveTexture(GL_TEXTURE0 + textureUnit);
        (texture != nullptr ? *texture : WhiteTexture()).Bind();
        glUniform1i(property.location, textureUnit++);
        break;
      }
    }
  }
}

// Sets every part of the state on each call, so no pass depends on what the one before it left.
void Painter::SetState(const RenderState& state, int stencilValue) const {
  SetBlend(state.blend);
  SetStencil(state.stencil, stencilValue);
  Switch(GL_CULL_FACE, state.cull != CullMode::Off);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  Switch(GL_DEPTH_TEST, state.depthTest);
  glDepthMask(state.depthWrite);
  glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
}

void Painter::SetClip(const std::optional<Rect>& clip) const {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (clip) {
    // The edges are rounded, not the size, so that neighbouring clips meet without a gap. With x
    // 10.4 and width 5.2, the clip runs from 10 to 16, and a neighbour that begins at 15.6 also
    // begins at 16.
    const auto left = static_cast<int>(std::lround(clip->x));
    const auto bottom = static_cast<int>(std::lround(clip->y));
    glScissor(left, bottom, static_cast<int>(std::lround(clip->x + clip->width)) - left,
              static_cast<int>(std::lround(clip->y + clip->height)) - bottom);
  }
}
