/*
 * Changes the player's currencies and shows the amounts as text and effects. Payments and rewards
 * share one path: TryPay checks both prices, then calls Give with negative amounts. Sum keeps each
 * counter within the range of an int and never below 0.
 */
#include "garden/poi/rewards.h"

#include <algorithm>
#include <limits>

#include "engine/particles/particle_emitter.h"
#include "foundation/effects/floating_text.h"
#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"

namespace {

/// A counter stops at the largest number that it can hold.
int Sum(int counter, int amount) {
  // The sum is made in 64 bits, so it cannot overflow before it is limited: 2147483647 + 1 stays
  // 2147483647, and 3 - 5 gives 0.
  return static_cast<int>(std::clamp<int64_t>(int64_t{counter} + amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void Rewards::Give(int rocks, int wood) {
  PlayerData::SetRocks(Sum(PlayerData::Rocks(), rocks));
  PlayerData::SetWood(Sum(PlayerData::Wood(), wood));
}

void Rewards::GiveCrystals(int crystals) {
  PlayerData::SetManaCrystals(Sum(PlayerData::ManaCrystals(), crystals));
}

bool Rewards::CanAfford(int rocks, int wood) {
  return PlayerData::Rocks() >= rocks && PlayerData::Wood() >= wood;
}

bool Rewards::TryPay(int rocks, int wood) {
  // Both prices are checked before either is taken, as Sum would turn a shortfall into 0 without a
  // word.
  if (!CanAfford(rocks, wood)) {
    return false;
  }
  Give(-rocks, -wood);
  return true;
}

std::string Rewards::Lines(int rocks, int wood) {
  std::string text = rocks > 0 ? RockText(rocks) : "";
  if (wood > 0) {
    // The line break is added only after a rock line: 3 and 2 give two lines, 0 and 2 give the
    // wood line alone.
    text += (text.empty() ? "" : "\n") + WoodText(wood);
  }
  return text;
}

void Rewards::Float(const std::string& text, Vec3 position, bool scaleUp, Ref<SceneObject> parent) {
  const Ref<FloatingText> original = LevelAssets::Instance()->floatingText;
  Instantiate(original, position, original->Owner()->Rotation(), parent)->SetText(text, scaleUp, true);
}

void Rewards::Burst(Ref<ParticleEmitter> effect, Vec3 position) {
  const Ref<ParticleEmitter> copy = Instantiate(effect, position, effect->Owner()->Rotation());
  copy->Owner()->SetActive(true);
  copy->SetDestroyOnStop(true);
  copy->Play();
}
