#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "level/creature/ingredient_prize_contribution.h"

class Animator;
class MeshRenderer;
class PrizeFeature;
class Texture;
struct PrizeColorList;

/// The top of a creature's model. It holds every feature that it can wear, switched off, and is
/// coloured through four channels of its materials.
class PrizeBody : public Component {
 public:
  using Contributions = std::vector<IngredientPrizeContribution>;

  struct FeatureLocation {
    PrizeFeatureLocation location = PrizeFeatureLocation::Head;
    PrizeFeatureTheme theme = PrizeFeatureTheme::Mane;
    Ref<SceneObject> transform;

    void Describe(Fields& fields);
  };

  struct ColorParts {
    PrizeColorLocation location = PrizeColorLocation::Part1;
    std::vector<Ref<MeshRenderer>> mrs;

    void Describe(Fields& fields);
  };

  /// The colour list of a Brewlet that was given no colour.
  static constexpr const char* kDefaultColors = "DefaultBrewlet";

  /// The template of the recipe's body at that tier; empty when it has none, or an unknown one.
  static Ref<PrizeBody> FindTemplate(const Contributions& recipe, int tier);
  /// A coloured and dressed model of the recipe under `parent`; empty when there is no template.
  static Ref<PrizeBody> Build(const Contributions& recipe, int tier, Ref<SceneObject> parent);

  void Describe(Fields& fields) override;

  /// Applies all the colours and features of a recipe.
  void Dress(const Contributions& recipe);
  /// The first colour fills all four channels; a second takes over B, and a third A.
  void SetColor(const Contributions& colors);
  void SetColor(const PrizeColorList& list);
  /// Shows the first feature of each location, matched by theme, and hides the rest.
  void AddFeature(const Contributions& worn, bool hasTailFeature);

  /// Shown while the Brewlet works in the garden.
  Ref<SceneObject> mallet;
  Ref<Animator> anim;
  std::shared_ptr<Texture> manualIcon;
  std::shared_ptr<Texture> manualIconMask;
  Ref<SceneObject> baseTail;
  /// The renderers that take the colours. Left out of a template, it is all of the model's.
  std::vector<Ref<MeshRenderer>> smr;
  std::vector<FeatureLocation> featureLocations;
  std::vector<Ref<PrizeFeature>> features;
  std::map<PrizeColorLocation, Color> assignedColors;
  /// What the last AddFeature dressed.
  std::vector<PrizeFeatureLocation> location;

 private:
  void OnCreate() override;
  void SetChannel(int channel, Color color);
  /// For a model that is dressed before it is first active.
  void FindParts();
};
