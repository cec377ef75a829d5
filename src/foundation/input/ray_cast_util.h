#pragma once

#include <string_view>

#include "engine/core/bounds.h"
#include "foundation/singletons/singleton_create.h"

class Camera;

/// Reads the pointer for the game: presses outside the UI, points on planes, and objects under it. An empty
/// `cam` means the main camera. Only the drag delta needs the instance, which reading it creates.
class RayCastUtil : public SingletonCreate<RayCastUtil> {
 public:
  static bool IsOverUI();
  /// In the frame of a press that is not over the UI.
  static bool IsMouseDown();
  /// Over the UI or not.
  static bool IsMouseHold();

  /// The ray of a camera through the pointer.
  static Ray PointerRay(Ref<Camera> cam = nullptr);

  // These give false, and a zero `hit`, when the plane is not ahead of the ray.
  static bool YPlaneRaycast(const Ray& r, float y, Vec3& hit);
  static bool YPlaneRaycast(const Ray& r, Vec3& hit);
  static bool ZPlaneRaycast(const Ray& r, Vec3& hit);
  static bool PlaneRaycast(const Ray& r, const Plane& plane, Vec3& hit);
  static bool GetScreenToWorldPosition(Vec2 screenPosition, Vec3& hit, Ref<Camera> cam, const Plane& p);

  /// The object of the nearest collider under the pointer.
  static Ref<SceneObject> GetClickedOnObject(LayerMask lm, Ref<Camera> cam = nullptr);
  static Ref<SceneObject> GetClickedOnObject(Ref<Camera> cam = nullptr);

  /// The T on that object.
  template <class T>
  static Ref<T> GetClickedOnObject(LayerMask lm, Ref<Camera> cam = nullptr) {
    const Ref<SceneObject> object = GetClickedOnObject(lm, cam);
    return object ? object->Get<T>() : nullptr;
  }

  template <class T>
  static Ref<T> GetClickedOnObject(Ref<Camera> cam = nullptr) {
    return GetClickedOnObject<T>(LayerMask::All(), cam);
  }

  /// That object, if it has the tag.
  static Ref<SceneObject> ClickedTag(std::string_view tag, LayerMask lm, Ref<Camera> cam = nullptr);
  static Ref<SceneObject> ClickedTag(std::string_view tag, Ref<Camera> cam = nullptr);
  /// An object with the tag under the pointer, even behind others.
  static Ref<SceneObject> ClickedAnyTag(std::string_view tag, LayerMask lm, Ref<Camera> cam = nullptr);
  static Ref<SceneObject> ClickedAnyTag(std::string_view tag, Ref<Camera> cam = nullptr);

  /// How far, in pixels, a press that began outside the UI has been dragged since the last frame.
  static Vec2 MouseDelta();
  /// In screen widths and heights.
  static Vec2 MouseDeltaViewport();
  /// In screen heights on both axes.
  static Vec2 MouseDeltaViewportUniform();

  static inline const Plane yZeroPlane{Vec3(0, 1, 0), 0};
  static inline const Plane zZeroPlane{Vec3(0, 0, 1), 0};

 private:
  void OnCreate() override;
  void OnFrame() override;
  void BeginPress();

  Vec2 lastMouse;
  Vec2 mouseDelta;
  bool isPressing = false;
};
