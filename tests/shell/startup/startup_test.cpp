#include <span>

#include "app/game_types.h"
#include "engine/ui/label.h"
#include "publisher/glue/yuans_ht_panel.h"
#include "shell/screens/ui_main.h"
#include "shell/startup/loading_ui_panel.h"
#include "support/scene_test.h"

namespace {

using StartUp = SceneTest;

TEST_F(StartUp, LeadsThroughThreeSecondsOfPreloaderAndTheLoadingScreenToTheMenu) {
  RegisterGameTypes();
  Scenes::Load(0);
  std::vector<std::string> texts;
  int preloaderFrames = 0;
  for (int frame = 0; frame < 300 && !Scenes::Find<UI_Main>(); ++frame) {
    RunFrames();
    preloaderFrames += Scenes::ActiveName() == "Preloader" ? 1 : 0;
    const Ref<SceneObject> status = Scenes::FindObject(Scenes::ActiveName() + "/Status");
    if (status && (texts.empty() || texts.back() != status->Get<Label>()->Text())) {
      texts.push_back(status->Get<Label>()->Text());
    }
  }
  ASSERT_TRUE(Scenes::Find<UI_Main>());
  EXPECT_NEAR(preloaderFrames, 181, 2);
  EXPECT_THAT(std::span(texts).first(5),
              testing::ElementsAre("加载中", "加载中.", "加载中..", "加载中...", "加载中"));
  EXPECT_EQ(texts.back(), "加载中：95%");

  ZNTOOL::LoadingUIPanel::StartZnTool();
  EXPECT_EQ(Scenes::FindAll<ZNTOOL::YuansHTPanel>().size(), 1u);
}

}  // namespace
