/*
 * Loads a scene in the background and holds back its activation while the bar is updated once per
 * frame.
 */
#include "shell/startup/loading_scene.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "shell/startup/build_scenes.h"

void LoadingScene::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("progress", progress);
  fields.Value("progressText", progressText);
}

void LoadingScene::loadScene(int sceneIndex) {
  StartRoutine(Load(sceneIndex));
}

void LoadingScene::OnFirstFrame() {
  Show(0, 0);
  loadScene(BuildScenes::ROOM_SCENE_INDEX);
}

Routine LoadingScene::Load(int sceneIndex) {
  constexpr float kLoaded = 0.9f;
  const std::shared_ptr<SceneLoad> load = Scenes::Load(sceneIndex);
  load->allowActivation = false;
  // The load's progress is scaled by 0.9 for display: 0.5 shows as 45%, while 0.02 would give
  // 0.018 and is raised to the minimum of 5%. The loop therefore ends at about 81%, and the bar
  // then jumps to 95%.
  while (load->progress < kLoaded) {
    // The value that the bar shows, and the same as a percentage.
    const float loadTime = std::max(minProgress, kLoaded * load->progress);
    const int loadPro = static_cast<int>(loadTime * 100);
    Show(loadTime, loadPro);
    co_await Wait::EndOfFrame();
  }

  co_await Wait::EndOfFrame();
  Show(0.95f, 95);
  // These frames let the 95% be drawn before the new scene may take over.
  co_await Wait::EndOfFrame();
  co_await Wait::EndOfFrame();

  LogInfo(Format("GOTO SCENE {0}", sceneIndex));
  load->allowActivation = true;
  Scenes::Load("UI", SceneMode::Additive);
}

void LoadingScene::Show(float value, int percentage) {
  progress->SetValue(value);
  progressText->SetText(Format("加载中：{0}%", percentage));
}
