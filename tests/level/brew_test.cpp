/*
 * Loads the brewing scenes and plays them with made-up pointer events. Begin starts a level,
 * StirIn or PlayUpToTheWave fill the pot, and WaveAndHatch finishes it. The helpers run frames as
 * they go, so the game's own timers and animations move the level on.
 */
#include "level/brew_test.h"

#include "app/game_types.h"
#include "engine/physics/collider.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "level/content/level_assets.h"
#include "level/flow/level_screens.h"
#include "level/wand/grouped_wands.h"
#include "level/wand/move_spoon.h"
#include "shell/game/game_manager.h"
#include "shell/screens/ui_add_more_ingredients.h"

BrewTest::BrewTest() {
  RegisterGameTypes();
  // Set before any scene loads, so that saves are read and written in the test's own folder.
  Files::SetDataFolder(folder.Path() + "/data");
  // Made before the scenes, so it has to be kept, or loading "Room" would remove it. "UI" is then
  // added beside "Room" and does not replace it.
  Instantiate(Content::Template("UI/JQHTYSPanel"))->KeepAcrossScenes();
  Scenes::Load("Room");
  Scenes::Load("UI", SceneMode::Additive);
  RunSeconds(1);
}

void BrewTest::Begin(const std::string& levelName) {
  level = Instantiate(LevelAssets::GetLevelFromResources(levelName));
  GameManager::Instance()->LoadAndStartLevel(level);
  RunSeconds(1.5);
}

// Null when the shelf has no such object, as after the ingredient was stirred in and destroyed.
Ref<IngredientBase> BrewTest::OnShelf(const std::string& name) {
  const Ref<SceneObject> found = Level::Current()->groupedIngredients->Owner()->FindDescendant(name);
  return found ? found->Get<IngredientBase>() : nullptr;
}

void BrewTest::StirIn(Ref<IngredientBase> ingredient) {
  const Ref<Level> running = Level::Current();
  // These three steps leave the level as a drop into the pot and a finished mini-game would.
  running->groupedIngredients->SetEnabled(false);
  MoveSpoon::objectsInCauldron.push_back(ingredient->Owner());
  running->EndedIngredient(ingredient);
  RunSeconds(1);
  Input::Push(InputEvent::PointerDown(PixelOf(Vec3(0))));
  // The limit makes a pot that never finishes end the loop and not hang the test.
  for (int stroke = 0; stroke < 100 && running->wand->IsStirring(); ++stroke) {
    Input::Push(InputEvent::PointerMove(PixelOf(Vec3(stroke % 2 == 0 ? 3 : -3, 0, 0))));
    RunFrames(2);
  }
  Release();
}

void BrewTest::PlayUpToTheWave() {
  while (level->CurrentIngredientGroup()) {
    const int group = level->currentIngredientGroupIdx;
    StirIn(level->groupedIngredients->ingredients.at(0));
    // A shelf that is still open means that the group allows more, and the question is waiting for
    // an answer.
    if (level->groupedIngredients->IsEnabled()) {
      CanvasController::GetPopup<UI_AddMoreIngredients>()->Cancel();
    }
    RunSeconds(2);
    // Each pass must move on to a later group. If one does not, the assertion leaves the method
    // and the loop cannot run for ever.
    ASSERT_GT(level->currentIngredientGroupIdx, group);
  }
  // Needs the tray of wands, which a level with a single usable wand does not have.
  level->groupedWands->ClickedWand(level->groupedWands->wands.at(0));
  RunSeconds(1);
}

void BrewTest::WaveAndHatch() {
  Input::Push(InputEvent::PointerDown(PixelOf(Vec3(0))));
  RunSeconds(7);
}

Vec2 BrewTest::PixelOf(Vec3 point) {
  return Vec2(Camera::Main()->WorldToScreenPoint(point));
}

Vec2 BrewTest::PixelOf(Ref<IngredientBase> ingredient) {
  return PixelOf(ingredient->Owner()->GetInChildren<Collider>()->WorldBounds().center);
}

void BrewTest::Drag(Vec2 from, Vec2 to) {
  constexpr int kFrames = 20;
  Input::Push(InputEvent::PointerDown(from));
  RunFrames();
  for (int frame = 1; frame <= kFrames; ++frame) {
    // The cast keeps the division from giving 0 until the last frame, where the fraction is
    // exactly 1 and the pointer reaches its goal.
    Input::Push(InputEvent::PointerMove(Lerp(from, to, static_cast<float>(frame) / kFrames)));
    RunFrames();
  }
  RunSeconds(0.2);
}

void BrewTest::Release() {
  Input::Push(InputEvent::PointerUp(Input::PointerPosition()));
  RunFrames(2);
}
