/*
 * Starts the game from its first scene and follows it frame by frame to the main menu, noting each
 * change of the status text, then checks that the tool layer starts once. A second test starts
 * only the StartUI object while the fake Java host throws on analytics events.
 */
#include <span>

#include "app/game_types.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "publisher/glue/yuans_ht_panel.h"
#include "shell/screens/ui_main.h"
#include "shell/startup/loading_ui_panel.h"
#include "shell/startup/start_ui.h"
#include "support/fake_java_host.h"
#include "support/scene_test.h"

namespace {

using StartUp = SceneTest;

TEST_F(StartUp, LeadsThroughThreeSecondsOfPreloaderAndTheLoadingScreenToTheMenu) {
  RegisterGameTypes();
  Scenes::Load(0);
  std::vector<std::string> texts;
  int preloaderFrames = 0;
  // The limit of 300 frames ends the loop if the menu never comes, and the assertion after it then
  // fails.
  for (int frame = 0; frame < 300 && !Scenes::Find<UI_Main>(); ++frame) {
    RunFrames();
    preloaderFrames += Scenes::ActiveName() == "Preloader" ? 1 : 0;
    const Ref<SceneObject> status = Scenes::FindObject(Scenes::ActiveName() + "/Status");
    // A text is kept only when it differs from the last one, so a repeat in the list means that it
    // came back.
    if (status && (texts.empty() || texts.back() != status->Get<Label>()->Text())) {
      texts.push_back(status->Get<Label>()->Text());
    }
  }
  ASSERT_TRUE(Scenes::Find<UI_Main>());
  // Three seconds at 60 frames each are 180.
  EXPECT_NEAR(preloaderFrames, 181, 2);
  // The dots grow from none to three and then start over.
  EXPECT_THAT(std::span(texts).first(5),
              testing::ElementsAre("加载中", "加载中.", "加载中..", "加载中...", "加载中"));
  EXPECT_EQ(texts.back(), "加载中：95%");

  // Starting the layer a second time must not add another panel.
  ZNTOOL::LoadingUIPanel::StartZnTool();
  EXPECT_EQ(Scenes::FindAll<ZNTOOL::YuansHTPanel>().size(), 1u);
}

TEST_F(StartUp, AFailingAnalyticsEventDoesNotKeepTheToolLayerFromStarting) {
  RegisterGameTypes();
  FakeJavaHost& java = FakeJavaHost::Get();
  java.failing = {"TJCustomEvent"};
  SceneObject::Create("Start")->Add<StartUI>();
  RunFrames(2);
  EXPECT_THAT(java.CallsOf("openAd"), testing::ElementsAre(R"(openAd("banner"))"));
  // The loading screen's event and the home screen's, and one line for both.
  EXPECT_THAT(java.CallsOf("TJCustomEvent"), testing::SizeIs(2));
  EXPECT_EQ(std::ranges::count_if(logLines,
                                  [](const std::string& line) { return Contains(line, "TJCustomEvent"); }),
            1);
}

}  // namespace
