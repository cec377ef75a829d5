#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Label;

/// Shows the player's rocks over their wood.
class GardenInventory : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateText();

  Ref<Label> text;
  EventToken subscription{};
};
