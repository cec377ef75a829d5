#pragma once

#include "engine/physics/cuttable.h"

/// Food that the knife can cut. Its pieces fall, and join CuttingIngredient::cutPieces.
class SliceObject : public Cuttable {
 public:
  /// Does nothing when `sliceId` is that of the last request. `callBack` may be empty.
  void Slice(const Plane& plane, int sliceId, const Report& callBack);

 private:
  int _sliceId = -1;
};
