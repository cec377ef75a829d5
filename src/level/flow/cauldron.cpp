/*
 * Supplies a pot's tap heights, fades its crystal with a charge and sets off the hatching smoke.
 * The smoke takes its colour from the current level's liquid, and its trail then moves over to the
 * level's prizeAnim, so ActivateSmoke needs a current level that has both.
 */
#include "level/flow/cauldron.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/guide_lines.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/routines/routine_helper.h"
#include "level/content/curve_manager.h"
#include "level/flow/cauldron_smoke.h"
#include "level/flow/level.h"
#include "level/liquid/liquid.h"

void Cauldron::Describe(Fields& fields) {
  fields.Value("waterMin", waterMin);
  fields.Value("waterMax", waterMax);
  fields.Value("wandTapHeight", wandTapHeight);
  fields.Value("wandTapCurveHeight", wandTapCurveHeight);
  fields.Value("ingredientOverCauldronY", ingredientOverCauldronY);
  fields.Value("smoke", smoke);
  fields.Value("cauldronLight", cauldronLight);
  fields.Value("crystal", crystal);
  fields.Value("crystalGlow", crystalGlow);
  fields.Value("vfxColor", vfxColor);
}

void Cauldron::OnCreate() {
  ac = CurveManager::GetCurve("EaseIn");
  UpdateGlow(0);
  cauldronLight->SetEnabled(false);
}

float Cauldron::TapY() const {
  return Owner()->Position().y + wandTapHeight;
}

// The distance from the middle is eased by the curve, the same on both sides. Where the curve
// gives 0.5, the default curve height of 5 adds 2.5 to TapY.
float Cauldron::GetTapY(float x) const {
  return TapY() + ac.Evaluate(std::abs(x)) * wandTapCurveHeight;
}

void Cauldron::DrawGuides() const {
  constexpr float kMarkerRadius = 0.2f;
  const Vec3 middle = Owner()->Position();
  for (const float height : {TapY(), ingredientOverCauldronY}) {
    GuideLines::Sphere({middle.x, height, middle.z}, kMarkerRadius);
  }
}

void Cauldron::UpdateGlow(float progress) {
  crystal->OwnMaterial().SetFloat("_Fade", progress);
  Material& glow = crystalGlow->OwnMaterial();
  // Only the alpha follows the charge; the glow keeps its authored colour.
  glow.SetMainColor(glow.MainColor().WithAlpha(progress));
}

void Cauldron::ActivateSmoke() {
  const Color color = Level::Current()->liquid->GetCurrentColor();
  // Switched on before the searches below, which do not ask for inactive objects.
  smoke->SetActive(true);
  Material& cloud = smoke->GetInChildren<MeshRenderer>()->OwnMaterial();
  cloud.SetMainColor(color);
  cloud.SetColor("_ColorShadow", color * Color{1, 0.8f, 0.8f, 1});
  for (const Ref<ParticleEmitter>& emitter : Owner()->GetAllInChildren<ParticleEmitter>()) {
    emitter->SetStartColor(color);
    emitter->Play();
  }
  HandTrailToPrize();
}

void Cauldron::HandTrailToPrize() {
  const Ref<ParticleEmitter> trail = smoke->Get<CauldronSmoke>()->trailSmoke;
  // The new parent comes first, because the local position that follows is measured from it.
  trail->Owner()->SetParent(Level::Current()->prizeAnim->Owner());
  trail->Owner()->SetLocalPosition({0, 6, 0});
  trail->Stop();
  // The trail pauses for three seconds after the move, and WhileAlive ties the restart to the
  // trail's own life.
  RoutineHelper::DelayedCall(3, trail->WhileAlive([trail] { trail->Play(); }));
}
