/*
 * Passes the game's events on to the analytics interface, which is looked up afresh for each call
 * because the manager can go away at quit. Custom events carry no attribute or exactly one, packed
 * by Send; the level events use the interface's own level calls and leave a line in the game log
 * as well.
 */
#include "publisher/glue/tj.h"

#include "engine/core/text.h"
#include "foundation/save/player_data.h"
#include "publisher/analytics/tj_manager.h"
#include "publisher/glue/game_log.h"

namespace {

/// Once the manager is gone, at quit, events go nowhere.
Zn::TjBase& Analytics() {
  // Static, so that the reference handed back stays valid after the return.
  static Zn::TjWeb nowhere;
  const Ref<Zn::TjManager> manager = Zn::TjManager::Instance();
  return manager ? *manager->mInterface : nowhere;
}

// Events can share an id and differ only in the attribute: a purchase and a hatching both arrive
// as "self_mix", one under "buy" and the other under "monsters".
void Send(const std::string& eventId, const std::string& attribute, const std::string& value) {
  Analytics().TJCustomEvent(eventId, TextMap{{attribute, value}});
}

}  // namespace

void TJ::App_loading_show() {
  Analytics().TJCustomEvent("app_loading_show");
}

void TJ::App_home_show() {
  Analytics().TJCustomEvent("app_home_show");
}

void TJ::Ad_video_ready(const std::string& name) {
  Send("ad_video_ready", "ad_pos", name);
}

void TJ::Self_Mix_Buy(const std::string& id) {
  Send("self_mix", "buy", id);
}

void TJ::Self_Mix_Monsters(const std::string& id) {
  Send("self_mix", "monsters", id);
}

void TJ::Self_Explore_Ingredients(const std::string& id) {
  Send("self_explore", "ingredients", id);
}

void TJ::Self_Explore_Build(const std::string& id) {
  Send("self_explore", "build", id);
}

void TJ::Self_Explore_Fix(const std::string& id) {
  // The world's index goes in front, so that the same step counts apart in each world: step "5" in
  // world 2 is sent as "2_5".
  Send("self_explore", "fix", Format("{0}_{1}", PlayerData::WorldIdx(), id));
}

void TJ::StartLevel() {
  Analytics().StartLevel(ToText(Level()));
  GameLog::Log("StartLevel--------" + ToText(Level()));
}

void TJ::FailLevel() {
  Analytics().FailLevel(ToText(Level()), "");
  GameLog::Log("FailLevel--------" + ToText(Level()));
}

void TJ::FinishLevel() {
  Analytics().FinishLevel(ToText(Level()), "");
  GameLog::Log("FinishLevel--------" + ToText(Level()));
}
