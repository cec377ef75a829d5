#pragma once

#include "foundation/input/authored_event.h"

/// Sorts a press into a tap, a hold, a drag or a swipe. Its owner calls `Update` once a frame. The events
/// carry the pointer's position in pixels, and for drags and swipes its movement since the last frame.
class GenericInput {
 public:
  enum class InputState { None, Tap, Hold, Drag, Swipe };

  virtual ~GenericInput() = default;

  void Describe(Fields& fields);
  /// Forgets the press under way.
  virtual void Init() { inputState = InputState::None; }
  virtual void Update();

  InputState State() const { return inputState; }

  float tapMaxDuration = 0.2f;
  float tapMaxDistance = 5;
  bool useTap = true;
  bool useHold = true;
  bool useDrag = true;
  bool useSwipe = true;

  // Of each pair the first is raised in every frame of its gesture, and the second on release.
  AuthoredEvent<Vec3> OnTap;
  AuthoredEvent<Vec3> OnTapRelease;
  AuthoredEvent<Vec3> OnHold;
  AuthoredEvent<Vec3> OnHoldEnded;
  AuthoredEvent<Vec3, Vec3> OnDrag;
  AuthoredEvent<Vec3, Vec3> OnDragEnded;
  AuthoredEvent<Vec3, Vec3> OnSwipe;
  AuthoredEvent<Vec3, Vec3> OnSwipeEnded;
  /// The press has outgrown its gesture, and none that it could become is in use.
  AuthoredEvent<Vec3> OnInputCancelled;

 protected:
  virtual Vec3 InputPos() const;
  virtual void InputDown();
  virtual void InputHold();
  virtual void InputUp();

  virtual void Tap(Vec3 pos);
  virtual void TapRelease(Vec3 pos) { OnTapRelease.Raise(pos); }
  virtual void Hold(Vec3 pos);
  virtual void HoldEnded(Vec3 pos) { OnHoldEnded.Raise(pos); }
  virtual void Drag(Vec3 pos, Vec3 delta) { OnDrag.Raise(pos, delta); }
  virtual void DragEnded(Vec3 pos, Vec3 delta) { OnDragEnded.Raise(pos, delta); }
  virtual void Swipe(Vec3 pos, Vec3 delta) { OnSwipe.Raise(pos, delta); }
  virtual void SwipeEnded(Vec3 pos, Vec3 delta) { OnSwipeEnded.Raise(pos, delta); }
  virtual void InputCancelled(Vec3 pos);

  InputState inputState = InputState::None;
  Vec3 startInputPos;
  Vec3 lastInputPos;
  float startInputTime = 0;

 private:
  /// The first of these gestures that is in use, or else `None`.
  InputState FirstInUse(std::initializer_list<InputState> states) const;
  /// Turns into the first of these that is in use, or else is cancelled.
  void Become(std::initializer_list<InputState> states, Vec3 pos);
};
