/*
 * Names the saved fields of a building's model; `buildingType` is not among them, as
 * GardenBuilding sets it in code.
 */
#include "garden/buildings/building_mesh.h"

#include "engine/assets/fields.h"

void BuildingMesh::BrewletSlot::Describe(Fields& fields) {
  fields.Value("transform", transform);
  fields.Value("animationName", animationName);
}

void BuildingMesh::Describe(Fields& fields) {
  fields.Value("brewletPositions", brewletPositions);
}
