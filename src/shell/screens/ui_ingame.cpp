/*
 * Shows a brew's state as other code reports it. Both progress bars share one target, wantedFill,
 * which OnFrame approaches a little each frame. Showing either bar resets that target to zero, so
 * progress has to be sent after the bar is shown. Locks are copies of a template, placed through
 * the camera that OnCreate fetched, and RemoveLocks clears them all together.
 */
#include "shell/screens/ui_ingame.h"

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/ingredients/ingredient_base.h"
#include "shell/screens/template_list.h"

void UI_Ingame::Describe(Fields& fields) {
  UI_Panel::Describe(fields);
  fields.Value("lockTemplate", lockTemplate);
  fields.Value("nextPageBtn", nextPageBtn);
  fields.Value("prevPageBtn", prevPageBtn);
  fields.Value("instuctions", instuctions);
  fields.Value("progressDots", progressDots);
  fields.Value("ingredientProgressPivot", ingredientProgressPivot);
  fields.Value("ingredientProgress", ingredientProgress);
  fields.Value("ingredientProgressCauldronPrivot", ingredientProgressCauldronPrivot);
  fields.Value("ingredientProgressCauldron", ingredientProgressCauldron);
}

void UI_Ingame::ToggleInstructions(bool state) {
  instuctions->Owner()->Parent()->SetActive(state);
}

void UI_Ingame::SetInstructionText(const std::string& instructionText) {
  instuctions->SetText(instructionText);
}

// Steps other than Ingredient and TapWand leave the dots as they were. In an Ingredient step with
// groupIdx 2, dots 0 and 1 are on and the rest off, so the group being worked on has no dot yet.
// TapWand lights them all.
void UI_Ingame::SetLevelStep(Level::LevelStep levelStep) {
  const bool allDone = levelStep.levelStep == Level::LevelSteps::TapWand;
  if (allDone || levelStep.levelStep == Level::LevelSteps::Ingredient) {
    for (int i = 0; i < Count(progressDots); ++i) {
      progressDots[i]->SetActive(allDone || i < levelStep.groupIdx);
    }
  }
}

void UI_Ingame::ShowIngredientProgressBar() {
  ShowBar(*ingredientProgressPivot, *ingredientProgress);
}

void UI_Ingame::HideIngredientProgressBar() {
  ingredientProgressPivot->SetActive(false);
}

void UI_Ingame::ShowIngredientProgressBarCauldron() {
  ShowBar(*ingredientProgressCauldronPrivot, *ingredientProgressCauldron);
}

void UI_Ingame::HideIngredientProgressBarCauldron() {
  ingredientProgressCauldronPrivot->SetActive(false);
}

void UI_Ingame::AddLock(Ref<IngredientBase> ingredient) {
  const Ref<Image> lock = locks.emplace_back(ShowCopyOf(lockTemplate));
  // A local position lies in the parent's rect: mapped into the lock's own rect, the lock would land off
  // the ingredient by as far as the template stands from its parent's pivot.
  lock->Owner()->SetLocalPosition(
      WorldToLocalRect(ingredient->Owner()->Position(), lock->GetRect().ParentRect()));
}

void UI_Ingame::RemoveLocks() {
  ShrinkList(locks, 0);
}

Vec3 UI_Ingame::WorldToLocalRect(Vec3 wp, Ref<UiRect> rt) const {
  const Vec2 pixel(cam->WorldToScreenPoint(wp));
  // When the rectangle gives no local point for this pixel, the raw screen coordinates are
  // returned instead.
  return {rt->ScreenToLocal(pixel).value_or(pixel), 0};
}

void UI_Ingame::OnCreate() {
  UI_Panel::OnCreate();
  HideIngredientProgressBar();
  HideIngredientProgressBarCauldron();
  lockTemplate->Owner()->SetActive(false);
  cam = Camera::Main();
  nextPageBtn->SetActive(false);
  prevPageBtn->SetActive(false);
  ToggleInstructions(false);
}

void UI_Ingame::OnEnable() {
  UI_Panel::OnEnable();
  wantedFill = 0;
}

void UI_Ingame::OnFrame() {
  constexpr float kEasePerFrame = 0.2f;
  for (const Ref<Image>& bar : {ingredientProgress, ingredientProgressCauldron}) {
    // Each frame covers a fifth of the distance left: from 0 towards 1 the fill goes 0.2, 0.36,
    // 0.488. The hidden bar moves too, as both follow the same target.
    bar->SetFillAmount(Lerp(bar->FillAmount(), wantedFill, kEasePerFrame));
  }
}

void UI_Ingame::ShowBar(SceneObject& pivot, Image& bar) {
  pivot.SetActive(true);
  // Without this the bar would appear at its last fill and slide down from there.
  bar.SetFillAmount(0);
  wantedFill = 0;
}
