/*
 * Runs the crystal counter, whose label shows the player's balance less a held-back number,
 * collectedCrystals. PlayCollectionEffect holds back the amount won and starts the particles where
 * it was won. The first particle to arrive starts a timed count that brings the held-back number
 * down to zero, so the label climbs to the balance.
 */
#include "garden/screens/ui_manacrystal_collected.h"

#include "engine/core/text.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/effects/feedback_manager.h"
#include "foundation/routines/routine_helper.h"
#include "foundation/save/player_data.h"

namespace {

constexpr float kCountSeconds = 0.65f;

}  // namespace

void UI_ManacrystalCollected::Describe(Fields& fields) {
  fields.Value("text", text);
  fields.Value("totalCrystals", totalCrystals);
  fields.Value("gemsPfx", gemsPfx);
}

void UI_ManacrystalCollected::OnFirstFrame() {
  caRT = &Get<UiRect>()->RootCanvas()->GetRect();
}

void UI_ManacrystalCollected::OnEnable() {
  collectedCrystals = totalCrystals;
  firstParticleHit = false;
}

void UI_ManacrystalCollected::PlayCollectionEffect(int amountCollected, Vec3 worldPos) {
  const Vec2 viewport = Camera::Main()->WorldToViewportPoint(worldPos);
  // Viewport positions run from 0 to 1, so taking off a half centres them: 0.75 across a canvas
  // 1000 wide gives an offset of 250.
  gemsPfx->Get<UiRect>()->SetOffset((viewport - 0.5f) * caRT->Size());
  gemsPfx->Play();
  firstParticleHit = false;
  ShowWithout(amountCollected);
}

void UI_ManacrystalCollected::OnParticleHit(const ParticleHit&) {
  FeedbackManager::Scale(Owner());
  // Each hit pulses the counter, but only the first since the last reset gets past this line and
  // starts the count.
  if (std::exchange(firstParticleHit, true)) {
    return;
  }
  RoutineHelper::Lerp(kCountSeconds, WhileAlive([this](float t) {
                        // The total is read anew at each step. With a total of 10 and a balance of
                        // 50, halfway through holds back 5 and shows 45.
                        ShowWithout(FloorToInt(Lerp(static_cast<float>(totalCrystals), 0.0f, t)));
                        ZNTOOL::AudioManager::OpenAudio(AudioType::get_gems);
                      }));
}

void UI_ManacrystalCollected::SetTotalCrystals(int crystals) {
  totalCrystals = crystals;
  if (!firstParticleHit) {
    collectedCrystals = crystals;
  }
  ShowWithout(collectedCrystals);
}

void UI_ManacrystalCollected::ShowWithout(int crystals) {
  collectedCrystals = crystals;
  // The count runs over its total whatever was won, so a player with fewer crystals would see a debt.
  text->SetText("<sprite=0>" + ToText(std::max(0, PlayerData::ManaCrystals() - collectedCrystals)));
}
