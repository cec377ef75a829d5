/*
 * Handles the placeholder video from its opening to the game's answer, whether watched or closed
 * early. Both ways share the same checks: the sound is paused while the card is up and back
 * shortly after it goes.
 */
#include "playtest/moves/videos.h"

#include "engine/audio/audio_output.h"
#include "engine/platform/files.h"

namespace {

void AwaitVideo(Player& player) {
  player.WaitUntil("a video", IsVideoShown, 3);
  player.Expect(AudioOutput::IsPaused(), "silence during the video");
}

void AwaitAnswer(Player& player) {
  // The sound is checked a tenth of a second after the card has gone, not at once.
  player.WaitUntil(
      "the video to end", [] { return !IsVideoShown(); }, 4);
  player.Wait(0.1);
  player.Expect(!AudioOutput::IsPaused(), "the sound to be back");
}

}  // namespace

void WriteHostSettings(const Journey& journey, const std::string& json) {
  if (!Files::Write(journey.DataFile("host.json"), json)) {
    throw Stuck("host.json cannot be written");
  }
}

bool IsVideoShown() {
  return IsShown("PlaceholderVideo");
}

void WatchVideo(Player& player, const std::string& shot) {
  AwaitVideo(player);
  if (!shot.empty()) {
    player.Wait(1);
    player.Shot(shot);
  }
  AwaitAnswer(player);
}

void CloseVideoEarly(Player& player) {
  AwaitVideo(player);
  player.TapControl("PlaceholderVideo/Close");
  AwaitAnswer(player);
}
