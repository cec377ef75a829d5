// Real play, cut off at random moments by mischief, restarts and power cuts. It lasts for --minutes.

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "foundation/save/player_data.h"
#include "foundation/save/player_data_util.h"
#include "foundation/screens/canvas_controller.h"
#include "garden/grid/garden_store.h"
#include "garden/screens/ui_garden.h"
#include "level/flow/level.h"
#include "playtest/journeys/journeys.h"
#include "playtest/moves/gardening.h"
#include "playtest/moves/mischief.h"
#include "playtest/moves/playing_on.h"
#include "playtest/moves/pottering.h"
#include "playtest/moves/prepared_saves.h"

namespace {

// Used when the options give no number of minutes.
constexpr double kDefaultMinutes = 10;
/// By their keys, since PlayerData would read a debt as 0.
constexpr const char* kCurrencies[] = {"manaCrystals", "rocks", "wood"};
// One frame in this many is stepped with its picture, the others without.
constexpr int kFramesPerPicture = 1500;

/// Thrown out of a frame, and so out of whatever move the bot is in the middle of.
struct Interruption {};

// Puts ids, names and ingredients into one text, so that a single comparison between launches
// notices a Brewlet that was lost, added, renamed, changed or moved in the list.
std::string NameEveryBrewlet() {
  std::string names;
  for (const auto& brewlet : PlayerData::GetSavedBrewlets()->brewlets) {
    names += Format("{0} {1} {2}; ", brewlet->brewletId, brewlet->firstName, Join(brewlet->ingredients, "+"));
  }
  return names;
}

/// Once transitions are over one screen is left, and the garden or the level is on show to match it.
bool DoScreensAgree() {
  // With no canvas yet, or while the game is covered, there is nothing settled to judge, and that
  // counts as agreement.
  const Ref<CanvasController> canvas = CanvasController::ExistingInstance();
  if (!canvas || IsGameCovered()) {
    return true;
  }
  const auto isActive = [](Ref<SceneObject> panel) { return panel->IsActive(); };
  const bool isInGarden = UI_Garden::Panel()->IsRunning();
  const Ref<Level> level = Level::Current();
  // The garden must run exactly when its panel does, and the level exactly when it doesn't. A
  // missing level counts as disagreement.
  return std::ranges::count_if(canvas->panels, isActive) <= 1 && Garden().IsRunning() == isInGarden &&
         level && level->IsRunning() != isInGarden;
}

std::string DescribeScreens() {
  std::string text =
      Format("garden {0}, level {1}, panels", Garden().IsRunning(), Level::Current()->IsRunning());
  for (const Ref<SceneObject>& panel : CanvasController::Instance()->panels) {
    text += panel->IsActive() ? " " + panel->Name() : "";
  }
  return text;
}

bool IsAnyBrewletInBothWorlds() {
  // There are two worlds, 0 and 1, so 1 minus the current one gives the other. It is read from its
  // store, since only the current world is loaded as Garden().
  const std::optional<GardenGrid> other = GardenStore::Peek(1 - PlayerData::WorldIdx());
  return other && std::ranges::any_of(other->brewlets, [](const auto& record) {
           // A record counts only if its Brewlet is still saved, so one left behind by a Brewlet
           // that no longer exists is not taken for a double.
           return Garden().FindBrewlet(record->brewletId) && PlayerData::GetSavedBrewlet(record->brewletId);
         });
}

/// One launch of the game, in the monkey's hands.
class Monkey {
 public:
  Monkey(Player& thePlayer, double journeyEnd);
  // The hook holds a pointer to this object, so it must go before the object does, also when an
  // exception ends the launch.
  ~Monkey() { player.stepFrame = nullptr; }

  void Play();

 private:
  void StepFrame(Game& game);
  /// Until that many seconds have passed, which is seldom at the end of a move.
  void PlayFor(double seconds);
  void PlaySensibly();
  void Misbehave();
  void ExpectOrder();
  bool Happens(float probability) { return player.Chance().Value() < probability; }
  bool IsOver() const { return player.SecondsPlayed() >= end || Application::IsQuitRequested(); }

  // Must stay declared before end, whose initial value is worked out from it.
  Player& player;
  double end;
  // Empty while no interruption is due, as during mischief and checks.
  std::optional<double> interruptAt;
  bool wantsGarden = false;
};

// The launch lasts from 400^0.5 = 20 seconds to 400^1.1, about 728, unless the journey ends
// sooner. Drawing the exponent rather than the length makes short launches the more common.
Monkey::Monkey(Player& thePlayer, double journeyEnd)
    : player(thePlayer),
      end(std::min(journeyEnd, player.SecondsPlayed() + std::pow(400.0, player.Chance().Float(0.5f, 1.1f)))) {
  player.stepFrame = [this](Game& game) { StepFrame(game); };
}

void Monkey::Play() {
  const Json& hatched = player.Notes()["hatched"];
  // The first launch has no note to compare with. Later ones must find the Brewlets just as the
  // launch before left them, even if that one ended in a power cut.
  player.Expect(hatched.IsNull() || hatched.AsText() == NameEveryBrewlet(),
                Format("the Brewlets {0}, not {1}", hatched.AsText(), NameEveryBrewlet()));
  while (!IsOver()) {
    // Comparing with != flips the wish when the chance comes up, about once in eight rounds, and
    // otherwise keeps it.
    wantsGarden = wantsGarden != Happens(0.12f);
    // Half of the stretches last up to 2 seconds and half up to 12, so that mischief strikes both
    // early and late in a move.
    PlayFor(player.Chance().Float(0, Happens(0.5f) ? 2 : 12));
    Misbehave();
    if (Happens(0.3f)) {
      ExpectOrder();
    }
  }
  // A restart would hide a stall.
  if (!Application::IsQuitRequested() && Happens(0.4f)) {
    FinishABrew(player);
  }
  // Has to come before the plug may be pulled, as nothing runs in this launch after that.
  player.Notes().Set("hatched", NameEveryBrewlet());
  if (Happens(0.5f)) {
    player.PullThePlug();
  }
}

void Monkey::StepFrame(Game& game) {
  if (interruptAt && player.SecondsPlayed() >= *interruptAt) {
    // Cleared before the throw, or the next frame stepped after the catch would be interrupted
    // again.
    interruptAt.reset();
    throw Interruption();
  }
  // About one frame in 500 takes up to half a second longer, as on a device that stutters.
  const double hitch = Happens(0.002f) ? player.Chance().Float(0, 0.5f) : 0;
  game.Step(Player::kFrameSeconds + hitch, Clock::FrameCount() % kFramesPerPicture == 0);
  if (std::ranges::any_of(kCurrencies, [](const char* key) { return PlayerDataUtil::GetInt(key) < 0; })) {
    Faults::Report("the player's purse", "a currency is below 0");
  }
}

void Monkey::PlayFor(double seconds) {
  // The loop below has no exit of its own. StepFrame throws the Interruption when this time comes,
  // from however deep inside a move.
  interruptAt = player.SecondsPlayed() + seconds;
  try {
    while (true) {
      Attempt([this] { PlaySensibly(); });
      // Lets time pass even if the attempt took no frame, so that the deadline is sure to come.
      player.Frame();
    }
  } catch (const Interruption&) {
    return;
  }
}

// Potters in the garden if that is wanted and shown, heads there if its button can be tapped, and
// otherwise plays on, which in time leads back to a screen with the button.
void Monkey::PlaySensibly() {
  if (wantsGarden && !IsGameCovered() && IsGardenShown()) {
    Potter(player);
  } else if (wantsGarden && FindTappable("Main/Garden")) {
    player.TapControl("Main/Garden");
  } else {
    PlayOn(player);
  }
}

void Monkey::Misbehave() {
  // The count is drawn once, at the start. A deed may ask the game to quit, and then no more are
  // done.
  for (int deeds = player.Chance().Int(1, 7); deeds > 0 && !Application::IsQuitRequested(); --deeds) {
    DoMischief(player);
  }
}

void Monkey::ExpectOrder() {
  // The screens get 5 seconds to settle, since the mischief may have left them in mid-change.
  if (!player.WaitAWhile(DoScreensAgree, 5)) {
    throw Stuck("the screens disagree: " + DescribeScreens());
  }
  if (IsGardenShown()) {
    player.Expect(!IsAnyBrewletInBothWorlds(), "no Brewlet to be in both worlds");
    ExpectGardenAlive(player);
  }
}

/// By the seed: none, a well-off player's, or one that leads on to the second world and its merges.
void GetAHeadStart(Journey& journey) {
  // Seed 6 gives 0 and a new player, seed 7 gives 1 and the well-off save, seed 8 gives 2 and that
  // save played on through the portal.
  const uint64_t stage = journey.options.seed % 3;
  if (stage >= 1) {
    journey.PrepareSave(PrepareWellOffPlayer);
  }
  if (stage == 2) {
    journey.Launch([](Player& player) {
      EnterGarden(player);
      HurryUntil(player, "the portal", IsPortalOpen);
      CrossPortal(player);
    });
  }
}

}  // namespace

void PlayMonkey(Journey& journey) {
  // Takes the minutes out of the options, so that nothing later in the journey finds them set. 2
  // minutes make 120 seconds, and none given makes 600.
  const double seconds = std::exchange(journey.options.minutes, std::nullopt).value_or(kDefaultMinutes) * 60;
  GetAHeadStart(journey);
  // Worked out after the head start, so that the way to the portal doesn't use up the monkey's
  // time.
  const double end = journey.GetLogbook().secondsPlayed + seconds;
  // A stream of its own from the seed, so the gaps between launches don't depend on how many
  // numbers the players draw.
  RandomStream chance(journey.options.seed);
  while (journey.GetLogbook().secondsPlayed < end) {
    journey.Launch([end](Player& player) { Monkey(player, end).Play(); });
    // The gap runs from 10^0, a second, to 10^6 seconds, about eleven and a half days, with each
    // power of ten equally likely. One time in five the clock goes back by that much instead.
    journey.LetTimePass(std::pow(10.0, chance.Float(0, 6)) * (chance.Value() < 0.2f ? -1 : 1));
  }
  // A last launch without mischief: whatever the monkey has done to the save, a brew must still be
  // possible from it.
  journey.Launch([](Player& player) {
    FinishABrew(player);
    player.Say(Format("ended with {0} Brewlets, in world {1}{2}",
                      Count(PlayerData::GetSavedBrewlets()->brewlets), PlayerData::WorldIdx(),
                      PlayerData::HasMergedBrewlet() ? ", after a merge" : ""));
  });
}
