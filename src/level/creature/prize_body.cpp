/*
 * Turns a recipe of contributions into a visible model. The recipe's body entry picks a template
 * by name and tier, Build copies that template under a parent, and Dress colours the copy and
 * switches on what it wears. Colours go into material channels and features are objects that the
 * template already holds, so dressing adds nothing to the scene. FindParts must have filled the
 * renderer list before a channel is written, which SetChannel sees to itself.
 */
#include "level/creature/prize_body.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "foundation/save/saved_brewlet.h"
#include "level/content/lookup.h"
#include "level/content/mesh_assets.h"

namespace {

using Type = IngredientPrizeContribution::ContributionType;

// The index is the channel number used by SetChannel: colour 0 of a list goes to _ColorR and
// colour 3 to _ColorA.
constexpr std::array<std::string_view, 4> kChannels = {"_ColorR", "_ColorG", "_ColorB", "_ColorA"};

}  // namespace

void PrizeBody::FeatureLocation::Describe(Fields& fields) {
  fields.Value("location", location);
  fields.Value("theme", theme);
  fields.Value("transform", transform);
}

void PrizeBody::ColorParts::Describe(Fields& fields) {
  fields.Value("location", location);
  fields.Value("mrs", mrs);
}

void PrizeBody::Describe(Fields& fields) {
  fields.Value("mallet", mallet);
  fields.Value("manualIcon", manualIcon);
  fields.Value("manualIconMask", manualIconMask);
  fields.Value("baseTail", baseTail);
  fields.Value("smr", smr);
  fields.Value("featureLocations", featureLocations);
}

Ref<PrizeBody> PrizeBody::FindTemplate(const Contributions& recipe, int tier) {
  const auto* body = FindRecord(recipe, &IngredientPrizeContribution::contributionType, Type::Body);
  return body ? MeshAssets::GetPrizeBody(body->bodyId.name, tier) : nullptr;
}

Ref<PrizeBody> PrizeBody::Build(const Contributions& recipe, int tier, Ref<SceneObject> parent) {
  const Ref<PrizeBody> body = FindTemplate(recipe, tier);
  if (!body) {
    return nullptr;
  }
  const Ref<PrizeBody> model = Instantiate(body, parent);
  model->Dress(recipe);
  return model;
}

void PrizeBody::OnCreate() {
  FindParts();
}

// Runs at creation and again before each channel is written. What is already set is kept, so a
// template that names its own renderers is coloured on those alone.
void PrizeBody::FindParts() {
  if (!anim) {
    anim = Owner()->GetInChildren<Animator>();
  }
  if (smr.empty()) {
    // Inactive renderers count too: a feature that is hidden now may be shown later and must
    // already have its colours.
    smr = Owner()->GetAllInChildren<MeshRenderer>(Inactive::Include);
  }
}

void PrizeBody::Dress(const Contributions& recipe) {
  SetColor(SavedBrewlet::OfType(recipe, Type::Color));
  const Contributions worn = SavedBrewlet::OfType(recipe, Type::Feature);
  AddFeature(worn, std::ranges::any_of(worn, [](const IngredientPrizeContribution& feature) {
               return feature.featureId.location == PrizeFeatureLocation::Tail;
             }));
}

void PrizeBody::SetColor(const Contributions& colors) {
  // A save may name a colour that the catalogue no longer has; it counts as not given.
  std::vector<const PrizeColorList*> lists;
  for (const IngredientPrizeContribution& color : colors) {
    if (const PrizeColorList* list = color.colorId.Value()) {
      lists.push_back(list);
    }
  }
  // The default list stands in only when no given colour was found. If that is missing as well,
  // the materials keep the colours they have.
  if (const PrizeColorList* first = lists.empty() ? MeshAssets::GetPrizeColor(kDefaultColors) : lists[0]) {
    SetColor(*first);
  }
  // Must follow the full fill, which writes these channels too. With three lists, list 1 gives its
  // first colour to channel 2 (_ColorB) and list 2 to channel 3 (_ColorA); a fourth list is
  // ignored.
  for (int extra = 1; extra <= 2 && extra < Count(lists); ++extra) {
    SetChannel(extra + 1, lists[extra]->colors.at(0).color);
  }
}

// The list needs at least four colours, one for each channel, as at() throws on a shorter one.
void PrizeBody::SetColor(const PrizeColorList& list) {
  for (int channel = 0; channel < Count(kChannels); ++channel) {
    SetChannel(channel, list.colors.at(channel).color);
  }
}

void PrizeBody::SetChannel(int channel, Color color) {
  FindParts();
  for (const Ref<MeshRenderer>& renderer : smr) {
    for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
      material->SetColor(kChannels.at(channel), color);
    }
  }
}

void PrizeBody::AddFeature(const Contributions& worn, bool hasTailFeature) {
  location.clear();
  for (const FeatureLocation& held : featureLocations) {
    held.transform->SetActive(false);
  }
  baseTail->SetActive(worn.empty() || !hasTailFeature);
  for (const IngredientPrizeContribution& feature : worn) {
    const FeatureLocation* held =
        FindRecord(featureLocations, &FeatureLocation::theme, feature.featureId.theme);
    // A location is taken only when a feature is really shown there. Of two horns the first wins,
    // but if the model lacks the first one's theme, the second still gets its turn.
    if (held && !Contains(location, feature.featureId.location)) {
      held->transform->SetActive(true);
      location.push_back(feature.featureId.location);
    }
  }
}
