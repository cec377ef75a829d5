#pragma once

#include "engine/core/bounds.h"
#include "engine/core/ref.h"

class Camera;
class GardenGrid;

/// Steers the main camera while the garden is open. It eases towards a wanted point on the ground and a
/// wanted distance from it, and never turns.
class GardenCamera {
 public:
  explicit GardenCamera(GardenGrid& grid) : grid(grid) {}

  /// Takes the main camera over, with the lens of `lens`, at the grid's saved view or else the starting one.
  void Open(Ref<Camera> lens);
  /// Gives the main camera its own lens back.
  void Close();
  /// One frame of easing. The wanted view is kept in the grid.
  void Step();

  /// May look beyond the limits.
  void FocusOnPosition(Vec3 position);
  float SecondsSinceFocus() const;
  void Pan(Vec3 movement);
  void Zoom(float distance);

  Ref<Camera> Cam() const { return cam; }
  Vec3 WantedCamPos() const { return wantedCamPos; }
  /// 0 at the nearest and 1 at the farthest.
  float CurrentZoomNormalized() const;

  /// The wanted distance.
  float currentZoom = 0;

 private:
  /// What of a camera the garden changes, beside its place.
  struct Lens {
    static Lens Of(const Camera& camera);
    void FitTo(Camera& camera) const;

    float fieldOfView = 0;
    float outlineScale = 0;
    float nearClip = 0;
  };

  void ClampCameraWantedPosition();
  void ClampCameraWantedPositionStrict();
  void ClampBetween(Vec2Int lowCell, Vec2Int highCell);

  GardenGrid& grid;
  Ref<Camera> cam;
  Lens ownLens;
  Vec3 wantedCamPos;
  Vec3 camPos;
  Vec3 wantedCamOffset;
  Vec3 camOffset;
  float lastFocusTime = 0;
};
