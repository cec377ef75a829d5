/*
 * Exposes a world panel's label as a public field for other code to fill.
 */
#pragma once

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "garden/screens/world_panel.h"

/// The countdown over an egg.
class GardenEggCanvas : public WorldPanel {
 public:
  void Describe(Fields& fields) override { fields.Value("text", text); }

  Ref<Label> text;
};
