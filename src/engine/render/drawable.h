#pragma once

#include <cstdint>
#include <list>
#include <optional>

#include "engine/scene/component.h"

class Camera;
class DrawList;

/// A component that appears in pictures while it is running. It describes itself to a DrawList, and so
/// needs no graphics calls of its own.
class Drawable : public Component {
 public:
  Drawable();
  ~Drawable() override;

  void Describe(Fields& fields) override;

  /// Called once for each view of each frame that is drawn, which may be none: it must not change the game.
  virtual void Draw(DrawList& list) = 0;
  /// An overlay is drawn after all cameras, in a view whose world units are the screen's pixels.
  virtual bool IsOverlay() const { return false; }
  /// By default, when the camera sees the object's layer.
  virtual bool IsSeenBy(const Camera& camera) const;
  /// A group draws in the order that it gives, and the drawables below it only where it nests them.
  virtual bool IsGroup() const { return false; }

  /// The running groups, and the other running drawables that are not below one; oldest first.
  static std::vector<Drawable*> TopLevel();

  /// Among groups and transparent things, a higher one is drawn later.
  int sortingOrder = 0;

 private:
  void OnRunningChanged() final;

  /// Its place in the order of creation.
  uint64_t serial;
  /// In the list of running drawables, while it runs. Thousands more wait in templates and hidden screens.
  std::optional<std::list<Drawable*>::iterator> entry;
};
