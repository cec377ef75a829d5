#pragma once

#include <string>
#include <vector>

#include "foundation/screens/ui_panel.h"
#include "level/flow/level.h"

class Camera;
class Image;
class Label;

/// The display during a brew: an instruction, a dot for each finished group, and two progress bars. The
/// level and its stations drive it.
class UI_Ingame : public UI_Panel {
 public:
  void Describe(Fields& fields) override;

  void ToggleInstructions(bool state);
  void SetInstructionText(const std::string& instructionText);
  void SetLevelStep(Level::LevelStep levelStep);

  void ShowIngredientProgressBar();
  void HideIngredientProgressBar();
  void ShowIngredientProgressBarCauldron();
  void HideIngredientProgressBarCauldron();
  void UpdateIngredientProgressBar(float progress) { wantedFill = progress; }

  /// Puts a lock icon where the ingredient appears now.
  void AddLock(Ref<IngredientBase> ingredient);
  void RemoveLocks();
  /// Where a point of the scene appears, in a rectangle's own space.
  Vec3 WorldToLocalRect(Vec3 wp, Ref<UiRect> rt) const;

  /// What both bars ease towards, from 0 to 1.
  float wantedFill = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void ShowBar(SceneObject& pivot, Image& bar);

  Ref<Image> lockTemplate;
  std::vector<Ref<Image>> locks;
  Ref<Camera> cam;
  Ref<SceneObject> nextPageBtn;
  Ref<SceneObject> prevPageBtn;
  /// Its parent is the box around it.
  Ref<Label> instuctions;
  std::vector<Ref<SceneObject>> progressDots;
  Ref<SceneObject> ingredientProgressPivot;
  Ref<Image> ingredientProgress;
  Ref<SceneObject> ingredientProgressCauldronPrivot;
  Ref<Image> ingredientProgressCauldron;
};
