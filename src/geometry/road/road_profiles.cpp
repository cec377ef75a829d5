/*
 * Lists the fields of the shared cross-sections and reports profiles too short to close a road's
 * ends.
 */
#include "geometry/road/road_profiles.h"

#include "engine/render/material.h"

void ProfileVertex::Describe(Fields& fields) {
  fields.Value("point", point);
  fields.Value("uv", uv);
}

void ProfileStrip::Describe(Fields& fields) {
  fields.Value("list", list);
}

void RoadProfiles::Describe(Fields& fields) {
  fields.Value("meshMaterial", meshMaterial);
  fields.Value("meshDataList", meshDataList);
  fields.Value("meshDataListGlobal", meshDataListGlobal);
  fields.Value("meshData", meshData);
}

void RoadProfiles::Check(Problems& problems) {
  // Both lists are used for end caps: the first by the surface, the second by the collider.
  if (meshDataListGlobal.size() < 4 || meshData.size() < 4) {
    problems.Report("the end of a road needs four vertices");
  }
}
