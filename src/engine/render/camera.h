#pragma once

#include <memory>

#include "engine/core/bounds.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

class Material;
class RenderTexture;

/// What a camera wipes before it draws. Depth is always wiped.
enum class CameraClear { Color, DepthOnly };

/// Which textures of the scene's depth a camera is asked for. No shader reads them, so none is drawn.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

/// Looks along its object's z axis. While it runs it draws each frame, to the screen or into its target; a
/// disabled one can still mark a pose, convert points or be told to render.
///
/// Screen points are in pixels and viewport points from 0 to 1, both from the bottom left. The z of either is
/// the distance in front of the camera.
class Camera : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The running camera that is marked as the main one, if any.
  static Ref<Camera> Main();
  /// The running cameras, in the order in which they draw.
  static std::vector<Camera*> Running();

  /// Of its target, or else of the screen.
  Vec2 PixelSize() const;
  float Aspect() const;
  View GetView() const;

  /// It starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;
  Ray ViewportPointToRay(Vec2 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec2 ScreenToViewportPoint(Vec2 point) const { return point / PixelSize(); }
  Vec2 ViewportToScreenPoint(Vec2 point) const { return point * PixelSize(); }

  /// Draws into its target at once. Nothing happens without a target, or while nothing can be drawn.
  void Render() const;

  bool isMain = false;
  /// A higher one draws later. Cameras with a target draw before all others.
  int order = 0;
  LayerMask layers = LayerMask::All();
  /// Vertical, in degrees.
  float fieldOfView = 30;
  bool orthographic = false;
  /// Half the height of an orthographic picture.
  float orthographicSize = 5;
  /// On a screen narrower than 9:16, shows more above and below in place of cutting the sides off.
  bool keepWidth = false;
  float nearClip = 0.3f;
  float farClip = 1000;

  CameraClear clear = CameraClear::Color;
  Color clearColor{0.22f, 0.15f, 0.44f, 1};
  /// Fills the picture behind everything solid.
  std::shared_ptr<Material> background;
  /// Uses the standard key light, whatever lights the scene has.
  bool studioLight = false;
  /// Multiplies the width of outlines.
  float outlineScale = 1;
  /// For its target. On the screen the quality level decides.
  bool antialiasing = true;
  DepthTextureMode depthTextureMode = DepthTextureMode::None;
  std::shared_ptr<RenderTexture> target;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// See View::span.
  float Span() const;
};
