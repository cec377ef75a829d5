/*
 * Shows one level of the funnel as a progress dot: not reached, current or completed, with a
 * cauldron mark where the level's data asks for it.
 */
#include "shell/screens/main_progress_dot_element.h"

#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "level/content/level_assets.h"
#include "level/flow/level.h"

void MainProgressDotElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("rt", rt);
  fields.Value("text", text);
  fields.Value("notReached", notReached);
  fields.Value("current", current);
  fields.Value("completed", completed);
  fields.Value("cauldron", cauldron);
}

void MainProgressDotElement::Setup(int idx, bool isCurrent, bool isComplete) {
  cauldron->SetActive(LevelAssets::Funnel()->GetLevel(idx)->tempUnlockCauldron);
  notReached->SetActive(!isCurrent && !isComplete);
  current->SetActive(isCurrent);
  completed->SetActive(isComplete);
  // Indexes count from zero, so index 4 reads "5"; a completed dot hides its number.
  text->SetText(ToText(idx + 1));
  text->Owner()->SetActive(!isComplete);
}
