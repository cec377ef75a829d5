#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/ui/ui_rect.h"

class Camera;

enum class CanvasMode {
  /// Fills the screen, over everything that cameras draw.
  Overlay,
  /// Fills the screen, on a plane in front of its camera. With no camera it is an overlay.
  Camera,
  /// Stands in the scene like any other object.
  World,
};

/// Draws the graphics, models and particles on and below its object, in the order of the hierarchy.
///
/// A canvas inside another only lifts what is below it to its own `sortingOrder`. A canvas that fills the
/// screen scales so that all of the reference size fits: 1080 by 1920 gives 1440 by 1920 units at 3:4, and
/// 1080 by 2520 at 9:21.
class Canvas : public Drawable {
 public:
  void Describe(Fields& fields) override;

  CanvasMode Mode() const { return mode; }
  void SetMode(CanvasMode value);
  /// The authored or assigned camera. A world canvas without one takes the pointer through the main camera.
  Ref<Camera> GetCamera() const { return camera; }
  void SetCamera(Ref<Camera> value);
  Vec2 ReferenceSize() const { return referenceSize; }
  void SetReferenceSize(Vec2 value);
  /// Pixels to the unit, for a canvas that fills the screen.
  float ScaleFactor() const;

  UiRect& GetRect();
  /// The outermost canvas on or above this one.
  Ref<Canvas> Root();
  bool TakesPointer() const { return mode != CanvasMode::World || takesPointerInWorld; }

  // For a root canvas.

  /// Nothing when there is no camera to look through.
  std::optional<Ray> RayThrough(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec3 point) const;
  /// Follows the screen's size and the camera. Called each frame.
  void Fit();

  /// The running root canvases, from the one drawn last to the one drawn first.
  static std::vector<Ref<Canvas>> FrontToBack();
  /// For the frame loop.
  static void FitAll();

  void Draw(DrawList& list) override;
  bool IsOverlay() const override;
  bool IsSeenBy(const Camera& viewer) const override;
  bool IsGroup() const override { return true; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool IsRoot() const;
  Ref<Camera> ViewCamera() const;
  void FillScreen();

  CanvasMode mode = CanvasMode::Overlay;
  Ref<Camera> camera;
  /// How far in front of the camera it stands in camera mode.
  float distance = 10;
  Vec2 referenceSize{1080, 1920};
  /// A world canvas keeps turning to face the camera.
  bool facesCamera = false;
  bool takesPointerInWorld = false;
};
