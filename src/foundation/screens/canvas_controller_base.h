#pragma once

#include <vector>

#include "foundation/singletons/singleton_create.h"

class Camera;
class Canvas;
class UiRect;
class UI_GenericAlert;

/// Opens and closes the screens of the one canvas. There are three kinds, named by the enums Y (panels),
/// U (popups) and W (overlays); an element is the object in its kind's list that is named like the value.
/// Opening one hides the others of its kind at once.
template <class T, class Y, class U, class W>
class CanvasControllerBase : public SingletonCreate<T> {
 public:
  void Describe(Fields& fields) override;

  static void Open(Y panel);
  static void Open(U popup);
  static void Open(W overlay);

  // These play the close animation and then call back; at once when the element is not shown.
  static void ClosePanel(Y panel, Action onCloseCompleteAction = {});
  static void ClosePopup(U popup, Action onCloseCompleteAction = {});
  static void CloseOverlay(W overlay, Action onCloseCompleteAction = {});

  // These hide at once, with no animation, sound or callback.
  void CloseAllPanels();
  void CloseAllPopups();
  void CloseAllOverlays();

  /// The first panel that has an R, shown or not.
  template <class R>
  static Ref<R> GetPanel() {
    return FirstWith<R>(T::Instance()->panels);
  }

  template <class R>
  static Ref<R> GetPopup() {
    return FirstWith<R>(T::Instance()->popups);
  }

  template <class R>
  static Ref<R> GetOverlay() {
    return FirstWith<R>(T::Instance()->overlays);
  }

  static Ref<UI_GenericAlert> GenericAlert() { return T::Instance()->alert; }

  /// How many elements are opening or closing. While there are any, the interaction blocker is shown.
  static int AnimationCount() { return animationCount; }
  static void SetAnimationCount(int value);
  /// While above zero, the loading indicator is shown.
  static int LoadingCount() { return loadingCount; }
  static void SetLoadingCount(int value);

  /// Whether the screen is narrower than 9:16 by a clear margin.
  bool NarrowAspectLayout();

  std::vector<Ref<SceneObject>> panels;
  std::vector<Ref<SceneObject>> popups;
  std::vector<Ref<SceneObject>> overlays;
  Ref<UI_GenericAlert> alert;
  Ref<SceneObject> loading;
  Ref<SceneObject> interactionBlocker;
  Ref<Camera> CanvasCamera;
  Ref<Canvas> canvas;
  Ref<UiRect> narrowViewScaler;
  Ref<SceneObject> DebugMenu;

 protected:
  void OnCreate() override;

 private:
  template <class R>
  static Ref<R> FirstWith(const std::vector<Ref<SceneObject>>& elements) {
    for (const Ref<SceneObject>& element : elements) {
      // An element destroyed with its scene is not looked into.
      if (!element) {
        continue;
      }
      if (const Ref<R> found = element->Get<R>()) {
        return found;
      }
    }
    return nullptr;
  }

  static inline int animationCount = 0;
  static inline int loadingCount = 0;
};
