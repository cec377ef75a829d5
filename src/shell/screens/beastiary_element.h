#pragma once

#include <memory>
#include <vector>

#include "shell/screens/ui_beastiary.h"

class Image;
class Label;
class Material;
class MeshRenderer;

/// One cell of the bestiary: a model, in colour or as a silhouette, with its name and its ingredients.
class BeastiaryElement : public Component {
 public:
  using Materials = std::vector<std::shared_ptr<Material>>;

  void Describe(Fields& fields) override;

  void Setup(const UI_Beastiary::Entry& entry) { PrepBrewlet(entry); }

  void SetBlack();
  /// Gives the model materials of its own, with the "_Beastiary" variant of each shader.
  void SetShadersOnMats();
  /// Puts back the materials that the model came with.
  void ResetMaterials();
  void SetAllMaterials(const std::shared_ptr<Material>& mat);
  static Materials GetCopy(const Materials& materials);

 private:
  void PrepBrewlet(const UI_Beastiary::Entry& entry);
  void ShowIngredients(const std::vector<std::string>& names);
  /// Keeps the model if it is of that body, and otherwise trades it through the pool.
  void TakeBody(const std::string& bodyName);
  void PoseBody(int tier);

  /// The slots for the ingredients' icons.
  std::vector<Ref<Image>> ingredients;
  Ref<SceneObject> newTag;
  Ref<Label> brewletName;
  /// The model's parent, which fits it into the cell.
  Ref<SceneObject> stage;

  Ref<UI_Beastiary> beastiary;
  Ref<PrizeBody> brewlet;
  std::vector<Ref<MeshRenderer>> renderers;
  std::vector<Materials> startingMaterials;
};
