#pragma once

#include <string>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

class ParticleEmitter;
class SceneObject;

/// The garden's three currencies: how they are paid, and how they are written and shown.
class Rewards {
 public:
  static void Give(int rocks, int wood);
  static void GiveCrystals(int crystals);
  static bool CanAfford(int rocks, int wood);
  /// False, and nothing is taken, unless the player has both.
  static bool TryPay(int rocks, int wood);

  // An amount after its icon, as the garden's labels number them.
  static std::string WoodText(int amount) { return "<sprite=0>" + std::to_string(amount); }
  static std::string RockText(int amount) { return "<sprite=1>" + std::to_string(amount); }
  static std::string CrystalText(int amount) { return "<sprite=2>" + std::to_string(amount); }
  /// Rocks over wood, leaving out what is not above 0.
  static std::string Lines(int rocks, int wood);

  static void Float(const std::string& text, Vec3 position, bool scaleUp, Ref<SceneObject> parent = nullptr);
  /// Plays a copy of an effect that removes itself once played, or each burst would stay in the scene for
  /// good.
  static void Burst(Ref<ParticleEmitter> effect, Vec3 position);
};
