// The disk fills up in mid-game, and is cleared again.

#include <sys/resource.h>

#include <csignal>

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "foundation/save/player_data.h"
#include "playtest/journeys/journeys.h"
#include "playtest/moves/playing_on.h"

namespace {

/// While it lives, no file of this process can take a byte.
class FullDisk {
 public:
  // By default, SIGXFSZ ends a process that writes past its file size limit. With the signal
  // ignored, the write fails with an error instead, which the game can handle as it would a full
  // disk.
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    // The hard limit stays as it was, since an ordinary process could not raise it again in the
    // destructor.
    const rlimit none = {0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

 private:
  rlimit before{};
};

bool IsWarned() {
  return Contains(ToastText(), "保存失败");
}

int CountSavedBrewlets() {
  return Count(PlayerData::GetSavedBrewlets()->brewlets);
}

void BrewWithNoRoom(Player& player) {
  // Counted before both brews, so the next launch can expect two more.
  player.Notes().Set("brewlets", CountSavedBrewlets());
  FinishABrew(player);
  player.StepAway(1);
  const std::string path = Files::DataFolder() + "/preferences.json";
  const std::optional<std::string> saved = Files::Read(path);
  player.Expect(saved && !IsWarned(), "a save, and no warning yet");
  {
    // The limit lasts to the end of this block, and the screenshot comes after it, when files can
    // be written again.
    const FullDisk full;
    PlayOnUntil(player, "a warning", IsWarned);
    FinishABrew(player);
    player.StepAway(1);
    player.Expect(IsWarned(), "another warning on coming back");
    // The text is compared as a whole, so a file cut short or emptied by a failed write is caught
    // too.
    player.Expect(Files::Read(path) == saved, "the old save to stay whole");
  }
  player.Wait(0.2);
  player.Shot("warning");
}

}  // namespace

void PlayFullDisk(Journey& journey) {
  journey.Launch(BrewWithNoRoom);
  journey.Launch([](Player& player) {
    // With 4 noted, 6 are expected: one brewed before the disk filled up and one while it was
    // full.
    player.Expect(CountSavedBrewlets() == player.Notes()["brewlets"].AsInt() + 2,
                  "both to be saved once there was room");
    FinishABrew(player);
  });
}
