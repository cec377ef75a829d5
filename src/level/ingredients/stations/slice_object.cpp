/*
 * Cuts the food once per request id, then lets both pieces fall and registers their bodies in the
 * list shared with CuttingIngredient.
 */
#include "level/ingredients/stations/slice_object.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "level/ingredients/stations/cutting_ingredient.h"

void SliceObject::Slice(const Plane& plane, int sliceId, const Report& callBack) {
  if (sliceId == _sliceId) {
    return;
  }
  // Stored before the cut, so a repeated id is refused whatever the cut yields.
  _sliceId = sliceId;
  LogError("Slice");
  Cut(plane, [&](const CutReport& report) {
    LogError("A");
    LogError("B");
    CallIfSet(callBack, report);
    for (const Ref<SceneObject>& piece : {report.kept, report.added}) {
      const Ref<RigidBody> body = piece->Get<RigidBody>();
      body->SetKinematic(false);
      body->useGravity = true;
      // A piece that is cut again may already be listed.
      if (!Contains(CuttingIngredient::cutPieces, body)) {
        CuttingIngredient::cutPieces.push_back(body);
      }
    }
  });
}
