#include "shell/screens/main_progress_dots.h"

#include "engine/ui/image.h"
#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "shell/screens/main_progress_dot_element.h"
#include "shell/screens/template_list.h"

namespace {

constexpr int kDotCount = 5;

/// How far along the row a dot stands.
float ShareOf(int dot) {
  return static_cast<float>(dot) / (kDotCount - 1);
}

}  // namespace

void MainProgressDots::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("group", group);
  fields.Value("fill", fill);
  fields.Value("dotTemplate", dotTemplate);
}

void MainProgressDots::OnEnable() {
  GrowList(dots, dotTemplate, kDotCount);
  // A negative index, which a damaged save may hold, would mark no dot as current, and below -4 it would
  // ask for levels before the first.
  const int selected = std::max(PlayerData::SelectedLevelIdx(), 0);
  const int levelCount = LevelAssets::Funnel()->GetAmountOfLevels();
  const int first = selected - selected % kDotCount;
  fill->SetFillAmount(ShareOf(selected - first));
  for (int i = 0; i < kDotCount; ++i) {
    const int levelIdx = first + i;
    dots[i]->Owner()->SetActive(levelIdx < levelCount);
    if (levelIdx < levelCount) {
      dots[i]->Setup(levelIdx, levelIdx == selected, levelIdx < selected);
      dots[i]->rt->SetOffset({group->Width() * ShareOf(i), 0});
    }
  }
}
