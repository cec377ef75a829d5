#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Destruction and deferred work for code that authoring helpers share with the game. The game is
/// always playing, so objects go at the end of the frame and actions run at once.
class EditorActions {
 public:
  /// Takes a Ref to an object or to a component. Whatever the name says, it goes at the end of the frame,
  /// as with `Destroy`.
  template <class T>
  static void DestroyImmidiate(Ref<T> object) {
    Destroy(object);
  }

  template <class T>
  static void DelayedEditorDestroy(Ref<T> object) {
    Destroy(object);
  }

  static void DelayedEditorAction(const Action& action) { CallIfSet(action); }
};
