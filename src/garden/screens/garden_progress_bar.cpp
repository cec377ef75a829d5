/*
 * Sets a title and a fill amount; Setup also empties the bar, so progress has to be set after it,
 * not before.
 */
#include "garden/screens/garden_progress_bar.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void GardenProgressBar::Describe(Fields& fields) {
  fields.Value("text", text);
  fields.Value("fillImage", fillImage);
  fields.Value("yOffset", yOffset);
}

void GardenProgressBar::Setup(const std::string& title) {
  text->SetText(title);
  SetProgress(0);
}

void GardenProgressBar::SetProgress(float progress) {
  fillImage->SetFillAmount(progress);
}
