/*
 * Moves the liquid's surface towards a wanted volume and blends its look as it is stirred. The
 * base look is held in fields, while the added ingredient (set R) and the mix (set G) live only in
 * the material. A stir runs in order: set the base and the ingredient, compute the mix with
 * Mix2ndChannel, blend with SetStirProgress, then make the mix the new base with MixBase. Skipping
 * a step leaves later ones reading old material values.
 */
#include "level/liquid/liquid.h"

#include "engine/core/clock.h"
#include "engine/render/mesh_renderer.h"
#include "level/liquid/color_ryb.h"
#include "level/liquid/ingredient_textures.h"

namespace {

/// The share of the remaining gap that the fill closes in a second.
constexpr float kFillRate = 5;

/// `set` is "Base", "R" or "G".
bool Glitters(const Material& mat, const std::string& set) {
  return mat.GetFloat("_UseGlitter" + set) > 0.5f;
}

Color GlitterOrBlack(const Material& mat, const std::string& set) {
  // A set with glitter off may still hold a colour, so black stands in for it in the mix.
  return Glitters(mat, set) ? mat.GetColor("_GlitterColor" + set) : kBlack;
}

}  // namespace

void Liquid::Describe(Fields& fields) {
  fields.Value("fillCurve", fillCurve);
  fields.Value("waterLevelMin", waterLevelMin);
  fields.Value("waterLevelMax", waterLevelMax);
  fields.Value("wantedVolume", wantedVolume);
  fields.Value("mr", mr);
}

Material& Liquid::Mat() const {
  return *mr->SharedMaterial();
}

void Liquid::OnCreate() {
  Owner()->SetLocalScale({6, 1, 6});
  // Starts at the wanted level, so the surface does not rise from empty on the first frames.
  currentVolume = wantedVolume;
  PlaceSurface();
}

void Liquid::OnFrame() {
  UpdateSurface();
}

void Liquid::UpdateSurface() {
  // The step shrinks with the gap: at 0.02 seconds a frame it closes a tenth, so from 0 towards 1
  // it reaches 0.1, then 0.19.
  currentVolume = Lerp(currentVolume, wantedVolume, Clock::DeltaTime() * kFillRate);
  PlaceSurface();
}

void Liquid::PlaceSurface() {
  Vec3 position = Owner()->LocalPosition();
  position.y = Lerp(waterLevelMin, waterLevelMax, currentVolume);
  Owner()->SetLocalPosition(position);
}

void Liquid::AddVolume(float volume) {
  // Changes only the target, which UpdateSurface then approaches. Volume beyond 0 to 1 is lost:
  // 0.9 plus 0.2 gives 1.
  wantedVolume = Clamp01(wantedVolume + volume);
}

void Liquid::SetBaseColor(const IngredientTextures& style) {
  baseColor = style.diffuse;
  baseSmoothness = style.smoothness;
  baseMetallic = style.metallic;
  baseUseGlitter = style.glitter;
  baseGlitterColor = style.glitterColor;
  SetBaseValues();
}

void Liquid::SetBaseValues() {
  Material& mat = Mat();
  mat.SetColor("_Color", baseColor);
  mat.SetFloat("_Glossiness", baseSmoothness);
  mat.SetFloat("_Metallic", baseMetallic);
  mat.SetFloat("_UseGlitterBase", baseUseGlitter ? 1 : 0);
  mat.SetColor("_GlitterColorBase", baseGlitterColor);
}

void Liquid::SetFirstIngredient(const IngredientTextures& style) {
  SetIngredientChannel(0, style);
}

void Liquid::SetIngredientChannel(int channel, const IngredientTextures& style) {
  // Channel 0 is "R" and 1 is "G"; an index outside 0 to 2 makes at() throw.
  const std::string set(1, std::string_view("RGB").at(channel));
  Material& mat = Mat();
  mat.SetColor("_Color" + set, style.diffuse);
  mat.SetFloat("_Glossiness" + set, style.smoothness);
  mat.SetFloat("_Metallic" + set, style.metallic);
  mat.SetFloat("_UseGlitter" + set, style.glitter ? 1 : 0);
  mat.SetColor("_GlitterColor" + set, style.glitterColor);
}

// Reads the base from the material, not from the fields, so it must run after SetBaseValues and
// SetFirstIngredient. Smoothness and metallic are plain means; the colours are mixed as paint.
void Liquid::Mix2ndChannel() {
  const Material& mat = Mat();
  IngredientTextures mix;
  mix.diffuse = ColorRYB::GetAverageSqrt({mat.GetColor("_Color"), mat.GetColor("_ColorR")});
  mix.smoothness = (mat.GetFloat("_Glossiness") + mat.GetFloat("_GlossinessR")) / 2;
  mix.metallic = (mat.GetFloat("_Metallic") + mat.GetFloat("_MetallicR")) / 2;
  mix.glitter = Glitters(mat, "Base") || Glitters(mat, "R");
  mix.glitterColor = ColorRYB::GetAverageSqrt({GlitterOrBlack(mat, "Base"), GlitterOrBlack(mat, "R")});
  SetIngredientChannel(1, mix);
}

void Liquid::SetStirProgress(float f) {
  Material& mat = Mat();
  // Blends from the stored base, not from the colour now in the material, so repeated calls do not
  // pile up and f may move either way. A smoothness of 0.4 with a mix of 0.8 gives 0.5 at f =
  // 0.25.
  mat.SetColor("_Color", Lerp(baseColor, mat.GetColor("_ColorG"), f));
  mat.SetFloat("_Glossiness", Lerp(baseSmoothness, mat.GetFloat("_GlossinessG"), f));
  mat.SetFloat("_Metallic", Lerp(baseMetallic, mat.GetFloat("_MetallicG"), f));
  // Glitter is on from the start if either side has it, since a switch cannot be blended; the
  // colour below does the fading.
  mat.SetFloat("_UseGlitterBase", baseUseGlitter || Glitters(mat, "G") ? 1 : 0);
  // So that new glitter fades in.
  if (!baseUseGlitter) {
    baseGlitterColor.a = 0;
  }
  mat.SetColor("_GlitterColorBase", Lerp(baseGlitterColor, mat.GetColor("_GlitterColorG"), f));
}

// Without this the next stir would blend from the look before the last one. Set G is left as it
// is.
void Liquid::MixBase() {
  const Material& mat = Mat();
  baseColor = mat.GetColor("_ColorG");
  baseSmoothness = mat.GetFloat("_GlossinessG");
  baseMetallic = mat.GetFloat("_MetallicG");
  baseUseGlitter = Glitters(mat, "G");
  baseGlitterColor = mat.GetColor("_GlitterColorG");
  SetBaseValues();
}

Color Liquid::GetCurrentColor() const {
  // This is the mix that the stir leads to, not the blend visible midway.
  return Mat().GetColor("_ColorG");
}
