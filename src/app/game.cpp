/*
 * Builds the game in the constructor, runs it frame by frame in Step and shuts it down in Quit.
 * Messages for the player that come up during the start are collected in `notices`, as there is no
 * window yet, and Step shows them later. Pausing, losing focus and quitting follow one pattern:
 * the life cycle hooks run first, then the preferences are flushed.
 */
#include "app/game.h"

#include <random>
#include <utility>

#include "app/content_setup.h"
#include "app/desktop/host_settings.h"
#include "app/java_setup.h"
#include "engine/assets/content_files.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/frame.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/platform_error.h"
#include "engine/platform/preferences.h"
#include "engine/render/bitmap.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"

namespace {

void ShowIconOn(Window& window) {
  if (const std::optional<Bitmap> icon = Bitmap::FromPng(ContentFiles::ReadBytes("sprites/AppIcon.png"))) {
    window.SetIcon(icon->Width(), icon->Height(), icon->Pixels().data());
  }
}

}  // namespace

Game::Game(const LaunchSettings& settings) {
  // The order matters: the host settings are read from the data folder, and the icon and scenes
  // further down need the content roots.
  OpenDataFolder(settings);
  SetUpContent(settings.extraContentRoots);
  SetUpJavaSide(settings, LoadHostSettings());

  // The seed goes into the log even if it was drawn at random, so a run can be started again with
  // the same one.
  const uint64_t seed = settings.seed ? *settings.seed : std::random_device()();
  Random() = RandomStream(seed);
  LogInfo("Brewlets " + std::string(Application::Version()) + " on " + Device::SystemText() + ", seed " +
          std::to_string(seed));

  window.emplace(WindowSettings{"Brewlets", settings.width, settings.height, settings.mode});
  renderer.emplace();
  // An offscreen run needs neither an icon nor a sound device.
  if (settings.mode != WindowMode::Offscreen) {
    ShowIconOn(*window);
    AudioOutput::OpenDevice();
  }

  if (!Scenes::Listed().empty()) {
    Scenes::Load(0);
  }
}

Game::~Game() {
  // Covers an owner that never called Quit, or a game that ends through an exception after
  // construction.
  if (!hasQuit) {
    Quit();
  }
}

void Game::Step(double realSeconds, bool draw) {
  // Events are handled even while paused, because the one that ends the pause arrives here too.
  for (const WindowEvent event : window->PollEvents()) {
    Handle(event);
  }
  if (paused) {
    return;
  }
  notices.ShowPending();
  RunFrame(realSeconds, draw);
  if (draw) {
    Renderer::CopyToWindow();
    window->Present();
  }
}

bool Game::Quit() {
  // The hooks run at the first call alone, but a later call still flushes and returns whether that
  // worked.
  if (!std::exchange(hasQuit, true)) {
    LifeCycle::Quit();
    AudioOutput::Close();
    LogInfo("Quit");
  }
  return Preferences::Flush();
}

void Game::OpenDataFolder(const LaunchSettings& settings) {
  Files::SetDataFolder(settings.dataFolder.empty() ? Files::DefaultDataFolder("brewlets")
                                                   : settings.dataFolder);
  const std::string& folder = Files::DataFolder();
  const std::string logPath = folder + "/brewlets.log";
  if (Files::CanWrite(folder)) {
    // The lock comes first, so that a second game touches neither the log nor the save of the first.
    lock.emplace(folder);
    // In a writable folder a log that can't be opened stops the start; in a read-only one the
    // result is ignored, as failure is to be expected there.
    if (!OpenLog(logPath, settings.logToTerminal)) {
      throw PlatformError("cannot write the log " + logPath);
    }
  } else {
    // No game can change a read-only folder, so there is nothing to lock: play on with the old save.
    OpenLog(logPath, settings.logToTerminal);
    notices.Tell("the data folder " + folder + " is read-only, so the game cannot be saved",
                 "存档目录无法写入，进度不会保存");
  }
  Preferences::Open(folder);
  TellWhatWasRead(folder);
  // In a read-only folder the player has been told already.
  if (!Preferences::CanSave() && Files::CanWrite(folder)) {
    notices.Tell("a damaged save in " + folder + " cannot be moved aside, so the game cannot be saved",
                 "存档已损坏且无法移开，进度不会保存");
  }
}

void Game::TellWhatWasRead(const std::string& folder) {
  // A whole save needs no message. The other two cases differ in what the player keeps: part of
  // the progress, or a new game.
  switch (Preferences::WhatWasRead()) {
    case PreferencesFile::Reading::Whole:
      break;
    case PreferencesFile::Reading::InPart:
      notices.TellOfDamage("the save in " + folder +
                           " could be read only in part; the damaged files are kept aside");
      break;
    case PreferencesFile::Reading::Lost:
      notices.Tell(
          "the save in " + folder + " could not be read; it is kept as it was, and a new game starts",
          "存档无法读取，已保留原文件，将开始新游戏");
      break;
  }
}

HostSettings Game::LoadHostSettings() {
  try {
    return HostSettings::Load(Files::DataFolder());
  } catch (const PlatformError& error) {
    notices.Tell(std::string(error.what()) + "; the file is ignored", "host.json 有误，已忽略");
    // A faulty host.json is no reason not to start: the player is told, and the defaults apply.
    return {};
  }
}

void Game::Handle(WindowEvent event) {
  switch (event) {
    case WindowEvent::Minimised:
    case WindowEvent::Restored:
      SetPaused(event == WindowEvent::Minimised);
      break;
    case WindowEvent::FocusLost:
    case WindowEvent::FocusGained:
      SetFocused(event == WindowEvent::FocusGained);
      break;
    case WindowEvent::CloseRequested:
      // Just asks for the end; the hooks and the flush are left to Quit.
      Application::RequestQuit();
      break;
  }
}

// The hooks put what they want kept into the preferences, so the flush follows them.
void Game::SetPaused(bool value) {
  paused = value;
  AudioOutput::SetSuspended(paused);
  LifeCycle::NotifyPause(paused);
  Preferences::Flush();
}

void Game::SetFocused(bool value) {
  // Hooks run on a real change only, so a second FocusGained in a row does nothing.
  if (std::exchange(focused, value) != value) {
    LifeCycle::NotifyFocus(focused);
    Preferences::Flush();
  }
}
