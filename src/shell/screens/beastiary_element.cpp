/*
 * Fills one bestiary cell from a page entry: ingredient icons, name, new tag, and a 3D model that
 * is coloured if the entry was brewed and black if not. Models are borrowed from the parent
 * screen's pool and given back when the cell needs another body. The cell swaps materials on the
 * borrowed model, so it saves a copy of the starting ones when it takes a body and puts them back
 * before it reuses or returns that body.
 */
#include "shell/screens/beastiary_element.h"

#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"
#include "level/creature/prize_body.h"
#include "level/ingredients/ingredient_base.h"

void BeastiaryElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("ingredients", ingredients);
  fields.Value("newTag", newTag);
  fields.Value("brewletName", brewletName);
  fields.Value("stage", stage);
}

void BeastiaryElement::SetBlack() {
  SetAllMaterials(MeshAssets::Instance()->beastiaryBlack);
}

// Works from the shader each material has now, so a reused model must have its materials reset
// first: a second pass over "Toon_Beastiary" would look for "Toon_Beastiary_Beastiary". A material
// without a variant keeps its shader, and the rest are still changed.
void BeastiaryElement::SetShadersOnMats() {
  constexpr float kStencil = 99;
  LogInfo("Shaders on " + brewlet->Name());
  for (const Ref<MeshRenderer>& renderer : renderers) {
    for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
      const std::string name = material->GetShader()->Name() + "_Beastiary";
      if (const std::shared_ptr<Shader> shader = Shader::Find(name)) {
        material->SetShader(shader);
        material->SetFloat("_Stencil", kStencil);
      } else {
        LogError("No shader found: " + name);
      }
    }
  }
}

void BeastiaryElement::ResetMaterials() {
  // The two lists run in parallel: startingMaterials[i] belongs to renderers[i], so they must be
  // filled and cleared together.
  for (size_t i = 0; i < renderers.size(); ++i) {
    renderers[i]->SetSharedMaterials(startingMaterials[i]);
  }
}

void BeastiaryElement::SetAllMaterials(const std::shared_ptr<Material>& mat) {
  for (const Ref<MeshRenderer>& renderer : renderers) {
    renderer->SetSharedMaterials({mat});
  }
}

BeastiaryElement::Materials BeastiaryElement::GetCopy(const Materials& materials) {
  Materials copies;
  for (const std::shared_ptr<Material>& material : materials) {
    copies.push_back(material->Copy());
  }
  return copies;
}

void BeastiaryElement::PrepBrewlet(const UI_Beastiary::Entry& entry) {
  // Set before ShowIngredients and TakeBody, which both reach the screen through it.
  beastiary = Owner()->GetInParent<UI_Beastiary>();
  Owner()->SetActive(true);
  ShowIngredients(entry.ingredients);
  const bool isBrewed = entry.tier.has_value();
  // Name and tag come first, so that a cell whose body has no model still names it, and its tag still counts
  // as seen when the popup closes.
  brewletName->SetText(isBrewed ? entry.name : "???");
  newTag->SetActive(isBrewed && PlayerData::ShouldShowAsNewInBeastiary(entry.ingredients));
  if (newTag->IsActive()) {
    beastiary->QueueHasShownAsNew(entry.ingredients);
  }

  // An entry not yet brewed has no tier, and its silhouette is that of tier 0.
  const int tier = entry.tier.value_or(0);
  // An error line, though nothing is wrong: it marks each grander Brewlet that the page shows.
  if (tier > 0) {
    LogError("Tier1");
  }
  const Ref<PrizeBody> original = PrizeBody::FindTemplate(entry.contributions, tier);
  TakeBody(original ? original->Name() : "");
  if (!brewlet) {
    return;
  }
  brewlet->Dress(entry.contributions);
  if (isBrewed) {
    SetShadersOnMats();
  } else {
    SetBlack();
  }
  PoseBody(tier);
}

void BeastiaryElement::ShowIngredients(const std::vector<std::string>& names) {
  for (int i = 0; i < Count(ingredients); ++i) {
    // With five slots and three names, slots 0 to 2 are filled and slots 3 and 4 are hidden.
    ingredients[i]->Owner()->SetActive(i < Count(names));
    if (i < Count(names)) {
      ingredients[i]->SetSprite(LevelAssets::GetIngredient(names[i])->icon);
      ingredients[i]->CopyMaterial().SetFloat("_Greyscale", beastiary->IsUnlocked(names[i]) ? 0 : 1);
    }
  }
}

void BeastiaryElement::TakeBody(const std::string& bodyName) {
  // Has to come first: the lists it reads are cleared below, and a body must not go back to the
  // pool black or with bestiary shaders.
  ResetMaterials();
  if (brewlet && brewlet->Name() == bodyName) {
    return;
  }
  if (brewlet) {
    beastiary->PoolBody(brewlet);
  }
  renderers.clear();
  startingMaterials.clear();
  brewlet = beastiary->GetPooledBody(bodyName, stage);
  if (!brewlet) {
    return;
  }
  brewlet->Owner()->SetLayerWithChildren(Layers::IndexOf("Beastiary"));
  // Inactive parts are included, so that one switched on later is blackened and restored like the
  // rest.
  renderers = brewlet->Owner()->GetAllInChildren<MeshRenderer>(Inactive::Include);
  for (const Ref<MeshRenderer>& renderer : renderers) {
    startingMaterials.push_back(GetCopy(renderer->SharedMaterials()));
    renderer->shadowMode = ShadowMode::Off;
  }
}

// Sets the whole transform each time, because a body kept or taken from the pool may still have
// the scale of another tier.
void BeastiaryElement::PoseBody(int tier) {
  SceneObject& model = *brewlet->Owner();
  model.SetLocalScale(Vec3(tier > 0 ? 45 : 60));
  model.SetLocalPosition({0, -250, 0});
  model.SetLocalRotation({});
  brewlet->anim->Play("Idle", 1);
}
