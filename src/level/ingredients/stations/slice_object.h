#pragma once

#include "engine/physics/cuttable.h"

/// Food that the knife can cut. Its pieces fall, and join CuttingIngredient::cutPieces.
class SliceObject : public Cuttable {
 public:
  /// Does nothing when `id` is that of the last request. `callBack` may be empty.
  void Slice(const Plane& plane, int id, const Report& callBack);

 private:
  int sliceId = -1;
};
