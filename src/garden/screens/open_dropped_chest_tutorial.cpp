/*
 * Copies a marker template under its own object for each chest and lists the copies.
 */
#include "garden/screens/open_dropped_chest_tutorial.h"

#include "engine/assets/fields.h"
#include "engine/core/lists.h"
#include "garden/screens/arrow_object.h"

void OpenDroppedChestTutorial::Describe(Fields& fields) {
  fields.Value("arrowObject", arrowObject);
}

void OpenDroppedChestTutorial::AddArrowObject(Ref<SceneObject> chestWorldPosition) {
  const Ref<ArrowObject> marker = Instantiate(arrowObject, Owner());
  // Set before the activation, so that a copy of an inactive template has its target when it
  // starts.
  marker->target = chestWorldPosition;
  marker->Owner()->SetActive(true);
  arrowobjs.push_back(marker);
}

void OpenDroppedChestTutorial::RemoveArrowObject(Ref<ArrowObject> obj) {
  RemoveFirst(arrowobjs, obj);
}
