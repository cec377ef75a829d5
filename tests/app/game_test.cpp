/*
 * Drives a whole game without a visible window, by pushing SDL events and stepping it by hand, and
 * checks what reaches the disk and the error stream. A component writes each hook it receives into
 * the preferences, so the saved file shows both the order of the hooks and whether a save followed
 * them. Other tests damage or block the save file, and the last lets the real main loop run.
 */
#include "app/game.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "app/main_loop.h"
#include "engine/core/json.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/component.h"
#include "support/temp_folder.h"

namespace {

/// Notes its hooks in the preferences, as the game's own components save in theirs.
class Diarist : public Component {
 public:
  int frames = 0;
  // Frames are counted from 1, so -1 is never reached and the game runs on until a test sets
  // another number.
  int quitAtFrame = -1;

 private:
  static void Note(const std::string& word) {
    Preferences::SetString("diary", Preferences::GetString("diary") + word + " ");
  }

  void OnFrame() override {
    if (Input::PointerPressed()) {
      Note("press");
    }
    if (++frames == quitAtFrame) {
      Application::RequestQuit();
    }
  }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnQuit() override { Note("quit"); }
  void OnDisable() override { Note("disable"); }
};

/// A headless game whose list of scenes is empty.
class GameTest : public testing::Test {
 protected:
  void SetUp() override {
    // The list must be on disk before the game is built, which is why the game is an optional
    // filled here and not a plain member.
    ASSERT_TRUE(Files::Write(folder / "scenes.json", "[]"));
    game.emplace(LaunchSettings{.dataFolder = folder / "data",
                                .width = 180,
                                .height = 320,
                                .mode = WindowMode::Offscreen,
                                .extraContentRoots = {folder.Path()}});
    game->Step(0.02, false);
    diarist = SceneObject::Create("Diarist")->Add<Diarist>();
  }

  // SDL copies the event into its queue, and the step that follows takes it out and acts on it.
  void StepWith(SDL_Event event) {
    SDL_PushEvent(&event);
    game->Step(0.02, false);
  }
  void StepWith(Uint8 change) { StepWith({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

  // Reads the file itself and not the preferences in memory, so a word shows up only once it has
  // been saved. With no file yet, it reads an empty object.
  std::string SavedDiary() const {
    const std::string saved = Files::Read(folder / "data/preferences.json").value_or("{}");
    return Json::Parse(saved).value()["diary"].AsText();
  }

  // Members are destroyed in reverse order, so the folder outlives the game that may still write
  // to it.
  TempFolder folder;
  std::optional<Game> game;
  Ref<Diarist> diarist;
};

TEST_F(GameTest, WhatTheHooksSaveReachesTheDiskOnBlurPauseAndQuit) {
  // Both events arrive before a single step, and the press must still be seen in that frame.
  Input::Push(InputEvent::PointerDown({5, 5}));
  Input::Push(InputEvent::PointerUp({5, 5}));
  game->Step(0.02, false);
  StepWith(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(SavedDiary(), "press blur ");

  // The step that minimises runs OnPause but no frame. The step that restores runs OnResume's word
  // and exactly one frame.
  const int frames = diarist->frames;
  StepWith(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(SavedDiary(), "press blur pause ");
  EXPECT_EQ(diarist->frames, frames);
  StepWith(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(diarist->frames, frames + 1);

  // The event only raises the request. The hooks run and the save is written in Quit, hence "quit
  // disable" at the end.
  StepWith(SDL_Event{.type = SDL_QUIT});
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_TRUE(game->Quit());
  EXPECT_EQ(SavedDiary(), "press blur pause resume quit disable ");
}

TEST_F(GameTest, QuitSaysWhenTheSaveFailedAndWhat) {
  // A folder in the place of the temporary file makes the write fail for every user, even root,
  // which a change of permissions would not.
  ASSERT_TRUE(Files::CreateFolder(folder / "data/preferences.json.tmp"));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(game->Quit());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, testing::HasSubstr("cannot write "));
  EXPECT_THAT(said, testing::HasSubstr("/data/preferences.json.tmp: Is a directory"));
}

TEST_F(GameTest, DamageToTheSaveIsToldOnceHoweverMuchIsKeptAside) {
  testing::internal::CaptureStderr();
  Preferences::KeepAside("PlayerData:savedBrewletsUnreadable", "{\"brewlets\":[7]}");
  // The second report is silent although its key is a different one. The first key gains a number,
  // so its text is kept under a name ending in 0.
  Preferences::KeepAside("UnreadableGardenGrid0.", "{");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said,
            "brewlets: part of the save could not be read, and is kept under "
            "PlayerData:savedBrewletsUnreadable0\n");
}

TEST(GameLaunch, ASaveThatCannotBeReadWholeIsToldBeforeTheGameStarts) {
  struct Case {
    std::string save;
    std::string backup;
    const char* told;
  };
  // In the first case neither file holds anything readable. In the second both are cut short, but
  // the save still has one whole entry, rocks, before the cut.
  const Case cases[] = {
      {std::string(64, '\0'), std::string(64, '\0'),
       "could not be read; it is kept as it was, and a new game starts"},
      {R"({"rocks": 4, "wo)", R"({"ro)", "could be read only in part"},
  };
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.told);
    const TempFolder folder;
    ASSERT_TRUE(Files::Write(folder / "scenes.json", "[]"));
    ASSERT_TRUE(Files::CreateFolder(folder / "data"));
    ASSERT_TRUE(Files::Write(folder / "data/preferences.json", damaged.save));
    ASSERT_TRUE(Files::Write(folder / "data/preferences.json.backup", damaged.backup));
    // Capture must begin before the game is built, because the message is written during
    // construction.
    testing::internal::CaptureStderr();
    const Game game(LaunchSettings{.dataFolder = folder / "data",
                                   .width = 180,
                                   .height = 320,
                                   .mode = WindowMode::Offscreen,
                                   .extraContentRoots = {folder.Path()}});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(damaged.told));
  }
}

TEST_F(GameTest, TheMainLoopKeepsToTheTargetFrameRate) {
  Device::SetTargetFrameRate(25);
  diarist->quitAtFrame = 10;
  const auto start = std::chrono::steady_clock::now();
  RunMainLoop(*game);
  // At 25 frames a second a frame lasts 40 ms, and ten frames have nine gaps between them, so at
  // least 360 ms must pass. There is no upper limit, since a busy machine may take longer.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(9 * 40));
  EXPECT_EQ(diarist->frames, 10);
}

}  // namespace
