// ADManager's handlers of Java's answers. Each takes its callbacks out before it calls them, so that they
// can open the same position again. An answer that cannot be read still ends what waits for it, as failed,
// so that the game is never left silent for an answer that will not come.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "publisher/ads/ad_manager.h"
#include "publisher/sdk/sound.h"

namespace Zn {
namespace {

struct SplashWord {
  std::string_view word;
  CoolSplash status;
  bool hasInfo;
};

constexpr SplashWord kSplashWords[] = {
    {"Show", CoolSplash::Show, false},
    {"Loading", CoolSplash::Loading, false},
    {"OpenSuccess", CoolSplash::OpenSuccess, false},
    {"0", CoolSplash::Show, true},
    {"1", CoolSplash::Error, true},
    {"2", CoolSplash::Close, true},
    {"OpenFail", CoolSplash::OpenFail, true},
};

constexpr int kMostVideoSeparators = 4;

using AdCallbacks = std::map<std::string, Event<ADResult, const ADParam*>>;

/// The position that an answer names, read as ADParam reads it, even when the rest cannot be read.
std::optional<std::string> NamedPosition(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  if (!json || !json->IsObject() || (*json)["adName"].IsNull()) {
    return std::nullopt;
  }
  return TextOf((*json)["adName"]);
}

/// Ends as failed the callbacks of the position that an unreadable answer names, or, when it names none,
/// every one that waits, since any of them may be the one it was meant for.
void EndAsFailed(AdCallbacks& waiting, std::string_view text) {
  AdCallbacks ending;
  if (const std::optional<std::string> position = NamedPosition(text)) {
    if (auto one = waiting.extract(*position)) {
      ending.insert(std::move(one));
    }
  } else {
    ending.swap(waiting);
  }
  if (ending.empty()) {
    return;
  }
  Extend::Sound::SoundOpen();
  for (const auto& [position, callbacks] : ending) {
    callbacks.Raise(ADResult::Failed, nullptr);
  }
}

}  // namespace

void ADManager::Describe(Fields& fields) {
  fields.Message("VideoCallBack", &ADManager::VideoCallBack);
  fields.Message("MsgCallBack", &ADManager::MsgCallBack);
  fields.Message("AdStart", &ADManager::AdStart);
  fields.Message("AdClicked", &ADManager::AdClicked);
  fields.Message("CoolSplashCallBack", &ADManager::CoolSplashCallBack);
}

void ADManager::VideoCallBack(const std::string& param) {
  LogInfo("ADManager VideoCallBack param = " + param);
  const std::optional<ADParam> answer =
      std::ranges::count(param, '#') > kMostVideoSeparators ? std::nullopt : ReadAnswer<ADParam>(param);
  if (!answer) {
    LogError(
        "ADManager VideoCallBack: the answer is not the JSON of an ADParam, so its video ends as failed");
    EndAsFailed(callFunDt, param);
    return;
  }
  LogInfo("ADManager positionName = " + answer->adName);
  if (const auto waiting = callFunDt.extract(answer->adName)) {
    LogInfo("ADManager ecpm = " + ToText(answer->ecpm));
    Extend::Sound::SoundOpen();
    waiting.mapped().Raise(answer->GetResult(), &*answer);
    LogInfo("ADManager openType = " + answer->openType);
  }
}

void ADManager::MsgCallBack(const std::string& param) {
  LogInfo("ADManager MsgCallBack param = " + param);
  if (IsBlank(param)) {
    return;
  }
  const std::optional<ADParam> answer = FromJsonText<ADParam>(param);
  if (!answer) {
    LogError("ADManager MsgCallBack: the answer is not the JSON of an ADParam, so its ad ends as failed");
    EndAsFailed(msgCallFunDt, param);
    return;
  }
  if (const auto waiting = msgCallFunDt.extract(answer->adName)) {
    Extend::Sound::SoundOpen();
    waiting.mapped().Raise(answer->GetResult(), &*answer);
  }
}

void ADManager::AdStart(const std::string& param) {
  LogInfo("AdStart param = " + param);
  const std::vector<std::string> fields = SplitFields(param, 2);
  if (fields.size() < 2) {
    return;
  }
  if (const auto waiting = callOnShowFunDt.extract(fields[1])) {
    waiting.mapped().Raise(fields[0] == "true", fields[1]);
  }
}

void ADManager::AdClicked(const std::string& positionName) {
  // A copy, as the listener may unregister itself.
  CallIfSet(AdClickCallback(adClickFun), positionName);
}

void ADManager::CoolSplashCallBack(const std::string& param) {
  LogInfo("ADManager CoolSplashCallBack param = " + param);
  const std::vector<std::string> fields = SplitFields(param, 2);
  const auto known = std::ranges::find(kSplashWords, fields[0], &SplashWord::word);
  if (known == std::end(kSplashWords) || (known->hasInfo && fields.size() < 2)) {
    return;
  }
  CallIfSet(CoolSplashDelegate(coolSplashCallBack), known->status, known->hasInfo ? fields[1] : "");
}

}  // namespace Zn
