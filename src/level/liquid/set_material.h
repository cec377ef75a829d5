#pragma once

#include "engine/render/mesh_renderer.h"

/// Names an egg's renderer. It does nothing at run time.
class SetMaterial : public Component {
 public:
  void Describe(Fields& fields) override { fields.Value("egg", egg); }

  Ref<MeshRenderer> egg;
};
