/*
 * Checks that the names and enum values which the code relies on have their counterpart in the
 * content. CheckNames runs three groups of checks: files, layers and scenes, then the garden's
 * records, then the tutorial hints. RequireAll goes through fixed lists of names and RequireEach
 * through the values of an enum; both go on after a miss, so one run reports the misses together.
 */
#include "app/content_rules/content_rules.h"
#include "engine/assets/content.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "foundation/screens/ui_tutorial.h"
#include "level/content/lookup.h"
#include "level/content/mesh_assets.h"
#include "shell/startup/build_scenes.h"

namespace {

// The result of `exists` is just tested as a condition, so a lookup that returns a reference or an
// optional serves as well as one that returns a bool.
template <class Exists>
void RequireAll(std::string_view kind, std::initializer_list<const char*> names, Exists exists,
                Problems& problems) {
  for (const char* name : names) {
    if (!exists(name)) {
      problems.Report(Format("the game asks for the {0} \"{1}\"", kind, name));
    }
  }
}

/// The list has a record for each value of the enum that is its key, from `first` on.
template <class Record, class Key>
void RequireEach(std::string_view list, const std::vector<Record>& records, Key Record::*key,
                 Problems& problems, Key first = {}) {
  for (const Key value : EnumValues<Key>()) {
    // Values below `first` need no record. For decorations the check starts at Flowers, so an
    // enumerator placed before it is skipped.
    if (value >= first && !FindRecord(records, key, value)) {
      problems.Report(Format("{0} has no record for {1}", list, EnumName(value)));
    }
  }
}

void CheckFiles(Problems& problems) {
  RequireAll(
      "template",
      {"Singletons/SoundManager", "Singletons/ObjectPoolSingleton", "FeedbackManager", "EffectManager",
       "InputManager", "UI/JQUIManager", "UI/JQHTYSPanel", "UI/Tools/Cansas", "Geometry/StartPoint"},
      [](const char* name) { return Content::Template(name); }, problems);
  RequireAll(
      "asset",
      {"Localization", "GameSettings", "CurveManager", "MeshAssets", "LevelAssets", "LayerManager",
       "ColorStyles", "GuideConfig", "JQDebug"},
      [](const char* name) { return Content::LoadAsset(name); }, problems);
  RequireAll("text", {"TextData", "brewletNames", "Chinese_Text", "initGridLayout0", "initGridLayout1"},
             Content::Text, problems);
  RequireAll(
      "layer",
      {"Default", "DefaultAlt", "UI", "NoCollision", "PourArea", "Trigger", "Dynamic", "Garden",
       "BrewletImages", "RT", "Beastiary"},
      [](const char* name) { return Layers::IndexOf(name) >= 0; }, problems);
  // Looking for the room's index is enough: a list that reaches it also has entries at the indices
  // before it.
  if (!HasIndex(Scenes::Listed(), BuildScenes::ROOM_SCENE_INDEX)) {
    problems.Report("scenes.json must list the preloader, the loading screen and the room");
  }
}

void CheckGardenRecords(Problems& problems) {
  const Problems::Scope scope(problems, "assets/MeshAssets.json");
  const MeshAssets& assets = *MeshAssets::Instance();
  RequireEach("shrubs", assets.shrubs, &MeshAssets::ShrubMesh::shrubType, problems);
  RequireEach("buildings", assets.buildings, &MeshAssets::BuildingMesh::buildingType, problems);
  RequireEach("bluePrints", assets.bluePrints, &MeshAssets::BuildingBlueprinMesh::bluePrinttype, problems);
  RequireEach("decorations", assets.decorations, &MeshAssets::Decoration::decorationType, problems,
              DecorationType::Flowers);
  // The gems are compared by number, not by key: with five gems in the enum, four or six models
  // are both reported.
  if (assets.gardenGems.size() != EnumValues<PortalGems>().size()) {
    problems.Report("gardenGems must have one model for each gem");
  }
}

void CheckHints(Problems& problems) {
  const Problems::Scope scope(problems, "templates/UI/Canvas.json");
  // The hints are found even while their object is inactive in the template.
  const Ref<UI_Tutorial> hints =
      Content::Template("UI/Canvas")->GetInChildren<UI_Tutorial>(Inactive::Include);
  RequireEach("tutorials", hints->tutorials, &UI_Tutorial::Tutorial::tutorialId, problems);
}

}  // namespace

void CheckNames(Problems& problems) {
  CheckFiles(problems);
  CheckGardenRecords(problems);
  CheckHints(problems);
}
