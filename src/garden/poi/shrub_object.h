#pragma once

#include "foundation/effects/pooled_object.h"
#include "garden/poi/shrub_type.h"

/// The pooled model of one kind of shrub, rock or tree.
class ShrubObject : public PooledObject {
 public:
  void Describe(Fields& fields) override {
    PooledObject::Describe(fields);
    fields.Value("shrubType", shrubType);
    fields.Value("size", size);
  }

  ShrubType shrubType = ShrubType::TallGrass;
  /// The cells that the model spans.
  Vec2Int size = Vec2Int(1);
};
