#pragma once

#include <vector>

#include "engine/scene/component.h"

class RigidBody;

/// A row of slots that the player swipes sideways and takes things from. It tells a swipe, a drag and
/// a tap apart; what is on the slots is the subclass's business. It reads the pointer only while it
/// is enabled, and is created disabled.
class ScrollingShelf : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<RigidBody> rb;
  /// The slots, from left to right. At least two are authored.
  std::vector<Ref<SceneObject>> ingredientPositions;

 protected:
  void OnCreate() override;
  /// Adds slots at the spacing of the last two.
  void ExtendSlots(int count);
  /// Reads the pointer from now on, resting where it is.
  void TakeInput();

  /// The pointer went down on this object, or on none.
  virtual void Touch(Ref<SceneObject> object) = 0;
  virtual void ForgetTouched() = 0;
  /// In each frame of a drag that is not a swipe.
  virtual void DragTouched() = 0;
  virtual void TapTouched() = 0;

  bool hasBeenStarted = false;

 private:
  void OnFrame() override;
  void OnPhysicsStep() override;
  void Press();
  void Hold();
  void Release();
  void Scroll(float screenHeights);

  /// Where it rests when it is not scrolled.
  Vec3 tablePosition;
  /// The gesture is still undecided.
  bool checkForSwipe = false;
  bool isSwiping = false;
  Vec2 startInputPos;
  Vec2 lastInputPos;
  Vec3 wantedPosition;
};
