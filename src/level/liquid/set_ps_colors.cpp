/*
 * Recolours in two independent steps: the splat emitters get one pure channel on every call, while
 * the other particles and the meshes take an ingredient's diffuse and glitter colours only when a
 * style is named.
 */
#include "level/liquid/set_ps_colors.h"

#include "engine/particles/particle_emitter.h"
#include "engine/render/mesh_renderer.h"
#include "level/liquid/color_styles.h"

namespace {

void SetGlitter(Material& material, const IngredientTextures& style) {
  material.SetFloat("_UseGlitterBase", style.glitter ? 1 : 0);
  material.SetColor("_GlitterColorBase", style.glitterColor);
}

void Tint(const std::vector<Ref<MeshRenderer>>& renderers, Color color, const IngredientTextures& style) {
  for (const Ref<MeshRenderer>& renderer : renderers) {
    renderer->OwnMaterial().SetMainColor(color);
    SetGlitter(renderer->OwnMaterial(), style);
  }
}

}  // namespace

void SetPSColors::Describe(Fields& fields) {
  fields.Value("splatmapPs", splatmapPs);
  fields.Value("colorPs", colorPs);
  fields.Value("colorMr", colorMr);
  fields.Value("colorSolidMr", colorSolidMr);
}

void SetPSColors::SetPS(int splatmapChannel, const std::string& ingredientTexId) {
  for (const Ref<ParticleEmitter>& emitter : splatmapPs) {
    const Color old = emitter->StartColor();
    // The old channels are summed into the chosen one, so strength survives repeated calls: (0,
    // 0.8, 0) with channel 0 becomes (0.8, 0, 0).
    const auto share = [&](int channel) { return channel == splatmapChannel ? old.r + old.g + old.b : 0; };
    emitter->SetStartColor({share(0), share(1), share(2), 1});
  }
  if (ingredientTexId.empty()) {
    return;
  }
  // The result is dereferenced at once, so the name must be one for which ColorStyles returns a
  // style.
  const IngredientTextures& style = *ColorStyles::GetIngredientTexture(ingredientTexId);
  for (const Ref<ParticleEmitter>& emitter : colorPs) {
    emitter->SetStartColor(style.diffuse);
    // Emitters whose material has no glitter property take only the start colour.
    if (emitter->OwnMaterial()->HasProperty("_UseGlitterBase")) {
      SetGlitter(*emitter->OwnMaterial(), style);
    }
  }
  Tint(colorMr, style.diffuse, style);
  Tint(colorSolidMr, style.diffuse.WithAlpha(1), style);
}
