#pragma once

#include "engine/particles/particle_listener.h"
#include "engine/scene/component.h"

class Label;
class UiRect;

/// The garden's crystal counter. Crystals fly to it from where they were won, and it then counts up.
class UI_ManacrystalCollected : public Component, public ParticleListener {
 public:
  void Describe(Fields& fields) override;

  /// For crystals that the player has just been given.
  void PlayCollectionEffect(int amountCollected, Vec3 worldPos);
  void OnParticleHit(const ParticleHit& hit) override;
  /// Counts over this many, also once the count has begun: for crystals given while the others fly.
  void SetTotalCrystals(int crystals);

  /// The count always runs over this many.
  int totalCrystals = 10;

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  /// Shows the player's crystals, less those that are still to arrive.
  void ShowWithout(int crystals);

  Ref<Label> text;
  /// Anchored to the middle of the screen, with this object as its target.
  Ref<ParticleEmitter> gemsPfx;

  int collectedCrystals = 10;
  bool firstParticleHit = false;
  /// The rectangle of the canvas that holds the counter.
  Ref<UiRect> caRT;
};
