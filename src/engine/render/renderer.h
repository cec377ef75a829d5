#pragma once

#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/frame_statistics.h"

class Camera;
class Material;
class RenderTexture;
class Texture;

/// Draws the game. One may live while a Window does; without it everything here does nothing, and pictures
/// come out transparent, so the game runs the same with no graphics at all.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  /// The frame loop's step. It draws if told to, or if a screenshot is waiting.
  static void RunFrameStep(bool draw);
  /// Puts the last picture into the window's framebuffer, between bars if their shapes differ.
  static void CopyToWindow();
  /// Waits until all that has been asked for is drawn. Only for measuring.
  static void Finish();
  /// Of the last picture.
  static FrameStatistics Statistics();

  /// Draws the screen as things stand, and gives the picture.
  static Bitmap Capture();
  /// Writes this frame's picture as a PNG file, in a folder that exists, when the frame is drawn.
  static void SaveScreenshot(const std::string& path);

  /// See Camera::Render.
  static void DrawIntoTarget(const Camera& camera);
  /// Fills the target with the source; with a material, with what that makes of it as its "_MainTex".
  static void Blit(const Texture& source, RenderTexture& target, const Material* material = nullptr);
  /// Draws a triangle with the material, as a batch and as a mesh, at each sample count the screen is drawn
  /// with, into a target that nothing shows: the driver then compiles now what those draws need.
  static void Prime(const Material& material);
  /// Frees what the driver needs only to compile shaders, once they are all compiled. A shader compiled
  /// later still compiles, only more slowly.
  static void ReleaseCompiler();
};
