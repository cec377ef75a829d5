#pragma once

#include <string>
#include <vector>

#include "level/flow/level.h"
#include "level/ingredients/grouped_ingredients.h"
#include "level/ingredients/ingredient_base.h"
#include "support/saved_brewlets.h"
#include "support/scene_test.h"

/// The real table, screens and catalogues, with no window. A test sets up the save and the
/// catalogue's templates as it likes, and then begins a level.
class BrewTest : public SceneTest {
 protected:
  BrewTest();

  /// Loads and starts a level of the folder "Levels", and waits for its first shelf.
  void Begin(const std::string& levelName);

  static Ref<IngredientBase> OnShelf(const std::string& name);
  /// Skips the ingredient's mini-game, and stirs it in by pointer.
  static void StirIn(Ref<IngredientBase> ingredient);
  /// Stirs in the first of each shelf that is left, declining to add more, and then chooses a wand.
  void PlayUpToTheWave();
  /// Holds the pointer down, for good, until the Brewlet has hatched.
  static void WaveAndHatch();

  static Vec2 PixelOf(Vec3 point);
  static Vec2 PixelOf(Ref<IngredientBase> ingredient);
  /// Presses, and moves in a third of a second. The pointer stays down.
  static void Drag(Vec2 from, Vec2 to);
  static void Release();

  Ref<Level> level;
};
