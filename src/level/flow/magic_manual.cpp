/*
 * Keeps the recipe book in step with the level. Init brings it in, CountDown rewrites the current
 * line as ingredients go in, and TurnPage strikes that line and reveals the next, or chargeUp
 * after the last. The book holds no progress of its own: it reads the group index from the current
 * level, so TurnPage must be called while that index still names the finished group.
 */
#include "level/flow/magic_manual.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "level/flow/level.h"
#include "publisher/glue/ad_manager.h"
#include "publisher/glue/zn_player_prefs.h"

namespace {

constexpr const char* kBody = "身体";
constexpr const char* kColor = "颜色";
constexpr const char* kFeature = "特征";

std::string Line(int count, std::string_view word) {
  return Format("{0}x {1}", count, word);
}

// A group with another name is shown under that name, so the line is never blank for lack of a
// word.
std::string WordFor(const std::string& groupName) {
  if (groupName == "Features") {
    return kFeature;
  }
  if (groupName == "BodyTypes") {
    return kBody;
  }
  return groupName == "ColourTheme" ? kColor : groupName;
}

// Sets the alpha rather than scaling it, so striking a line twice leaves it at 0.5.
void StrikeThrough(Ref<Label> line) {
  line->SetColor(line->GetColor().WithAlpha(0.5f));
  line->SetStrikethrough(true);
}

}  // namespace

void MagicManual::Describe(Fields& fields) {
  fields.Value("pageColor", pageColor);
  fields.Value("icon", icon);
  fields.Value("essenceNone", essenceNone);
  fields.Value("howtoText", howtoText);
  fields.Value("liquid", liquid);
  fields.Value("color", color);
  fields.Value("feature", feature);
  fields.Value("taps", taps);
  fields.Value("chargeUp", chargeUp);
  fields.Value("iMat", iMat);
}

void MagicManual::OnFirstFrame() {
  // Init may have run already, so these two follow isStarted; hiding them outright would blank a
  // book that is on the table.
  liquid->Owner()->SetActive(isStarted);
  howtoText->Owner()->SetActive(isStarted);
  color->Owner()->SetActive(false);
  feature->Owner()->SetActive(false);
  WriteRecipe();
  for (const Ref<Label>& tap : taps) {
    tap->Owner()->SetActive(false);
  }
  chargeUp->SetActive(false);
}

// The body line is fixed at one. With three groups the words go by position; with two, the second
// group may be of either kind, so its name picks the word.
void MagicManual::WriteRecipe() {
  const std::vector<Level::IngredientGroupData>& groups = Level::Current()->ingredientGroups;
  liquid->SetText(Line(1, kBody));
  if (groups.size() == 3) {
    color->SetText(Line(groups[1].ingredientsToAddCount, kColor));
    feature->SetText(Line(groups[2].ingredientsToAddCount, kFeature));
  } else if (groups.size() == 2) {
    color->SetText(Line(groups[1].ingredientsToAddCount, WordFor(groups[1].id.name)));
  }
}

void MagicManual::Init() {
  isStarted = true;
  liquid->Owner()->SetActive(true);
  howtoText->Owner()->SetActive(true);
  Get<Animator>()->Play("Arrive");
}

void MagicManual::TurnPage() {
  Get<Animator>()->Play("TurnPage", 0);
  const Ref<Level> level = Level::Current();
  if (level->currentIngredientGroupIdx == 0) {
    StrikeThrough(liquid);
    color->Owner()->SetActive(true);
  } else if (level->currentIngredientGroupIdx == 1) {
    StrikeThrough(color);
    // With two groups, index 1 is the last and the feature line stays hidden; with three, it comes
    // next.
    const bool isLast = level->ingredientGroups.size() == 2;
    (isLast ? chargeUp : feature->Owner())->SetActive(true);
  } else if (level->currentIngredientGroupIdx == 2) {
    StrikeThrough(feature);
    chargeUp->SetActive(true);
  }
  if (ZnPlayerPrefs::GetInt("GAMEOVERSTATE", 0) == 1) {
    ZNTOOL::AdManager::Instance()->OpenAd(ZNTOOL::ADNAME::level_win);
  }
}

void MagicManual::Tap(int /*idx*/) {
  // TurnPage may have shown this already; showing it again changes nothing, so every tap can do
  // it.
  chargeUp->SetActive(true);
}

// With 3 to add and `idx` 1, the line reads 2x. Group 0 is left alone, as its line is always 1x,
// and without a current group nothing changes.
void MagicManual::CountDown(int idx) {
  const Ref<Level> level = Level::Current();
  const Level::IngredientGroupData* group = level->CurrentIngredientGroup();
  if (group && level->currentIngredientGroupIdx == 1) {
    color->SetText(Line(group->ingredientsToAddCount - idx, kColor));
  } else if (group && level->currentIngredientGroupIdx == 2) {
    feature->SetText(Line(group->ingredientsToAddCount - idx, kFeature));
  }
}
