#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

/// The area of the game-over popup in which a drag turns the hatched Brewlet.
class GameOverBrewletSpin : public Component, public DragListener {
 public:
  void Describe(Fields& fields) override;
  void OnDrag(const PointerEvent& event) override;

  /// In degrees for each screen height of the drag.
  float rotationSpeed = 10;

 private:
  void OnEnable() override;
  void OnFrame() override;

  float wantedRotation = 0;
  float rotation = 0;
};
