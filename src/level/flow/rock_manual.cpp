/*
 * Dims all three lines at the start and lights one per finished group, found by the level's
 * current group index.
 */
#include "level/flow/rock_manual.h"

#include "engine/core/lists.h"
#include "engine/render/material.h"
#include "engine/ui/label.h"
#include "level/flow/level.h"

void RockManual::Describe(Fields& fields) {
  fields.Value("disabledCol", disabledCol);
  fields.Value("activeCol", activeCol);
  fields.Value("bodyText", bodyText);
  fields.Value("colText", colText);
  fields.Value("featureText", featureText);
  fields.Value("deactivatedMaterial", deactivatedMaterial);
  fields.Value("activatedMaterial", activatedMaterial);
}

void RockManual::OnFirstFrame() {
  for (const Ref<Label>& line : {bodyText, colText, featureText}) {
    line->SetColor(disabledCol);
  }
}

void RockManual::NextStep() {
  // The order must match the level's groups: index 0 lights bodyText, 2 lights featureText. An
  // index past the last line is ignored.
  const std::vector<Ref<Label>> lines = {bodyText, colText, featureText};
  const int finished = Level::Current()->currentIngredientGroupIdx;
  if (HasIndex(lines, finished)) {
    lines[finished]->SetColor(activeCol);
    lines[finished]->SetMaterial(activatedMaterial);
  }
}
