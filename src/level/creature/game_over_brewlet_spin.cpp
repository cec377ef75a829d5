#include "level/creature/game_over_brewlet_spin.h"

#include "engine/animation/animator.h"
#include "engine/platform/screen.h"
#include "level/flow/level.h"

void GameOverBrewletSpin::Describe(Fields& fields) {
  fields.Value("rotationSpeed", rotationSpeed);
}

void GameOverBrewletSpin::OnEnable() {
  wantedRotation = 0;
  rotation = 0;
}

void GameOverBrewletSpin::OnDrag(const PointerEvent& event) {
  wantedRotation += rotationSpeed * event.delta.x / static_cast<float>(Screen::Height());
}

void GameOverBrewletSpin::OnFrame() {
  rotation = Lerp(rotation, wantedRotation, 0.5f);
  const Ref<Level> level = Level::Current();
  // The popup is still closing when the next level is built, whose Brewlet must not start turned.
  if (level && level->prize) {
    level->prizeAnim->Owner()->SetEulerAngles({0, rotation, 0});
  }
}
