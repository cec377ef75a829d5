/*
 * Sets the quality level, then starts loading the next scene while a bar fills and dots are added
 * to the text.
 */
#include "shell/startup/preloader.h"

#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/routines/routine_helper.h"
#include "shell/startup/build_scenes.h"
#include "shell/startup/quality_rules.h"

namespace {

constexpr float kBarSeconds = 3;
constexpr float kSecondsPerDot = 0.3f;

}  // namespace

void Preloader::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("fill", fill);
  fields.Value("loadingText", loadingText);
}

void Preloader::OnFirstFrame() {
  QualityRules::ApplyInPreloader();
  didPreload = true;
  fill->SetFillAmount(0);

  const std::shared_ptr<SceneLoad> load = Scenes::Load(BuildScenes::MAIN_SCENE_INDEX);
  load->allowActivation = false;
  // The bar follows the clock, not the load. Activation is allowed only when the three seconds are
  // over, so even a quick load waits for the bar to fill.
  RoutineHelper::Lerp(kBarSeconds, WhileAlive([this](float t) { fill->SetFillAmount(t); }),
                      [load] { load->allowActivation = true; });
}

void Preloader::OnFrame() {
  if (Clock::Time() - timeSinceLastDotChange > kSecondsPerDot) {
    timeSinceLastDotChange = Clock::Time();
    const std::string text = loadingText->Text() + ".";
    // A fourth dot resets the text to no dots, so it runs through none, one, two and three, with a
    // little over 0.3 seconds for each.
    loadingText->SetText(text.ends_with("....") ? "加载中" : text);
  }
}
