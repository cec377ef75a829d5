// ADManager's handlers of Java's answers, and the one place where ads end. The callbacks are taken out
// before they are called, so that they can open the same position again. An answer that cannot be read,
// names no position, is refused or never comes still ends what waits for it, as failed, so that the game
// is never left silent for an answer that will not come.

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/java/java_answers.h"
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

/// The position that an answer names, read as ADParam reads it, even when the rest cannot be read; none
/// for an empty name.
std::optional<std::string> NamedPosition(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  if (!json || !json->IsObject() || (*json)["adName"].IsNull()) {
    return std::nullopt;
  }
  std::string position = TextOf((*json)["adName"]);
  return position.empty() ? std::nullopt : std::optional(std::move(position));
}

}  // namespace

void ADManager::Settle(AdCallbacks& kind, const std::optional<std::string>& position, ADResult result,
                       const ADParam* param) {
  AdCallbacks ending;
  if (!position) {
    ending.swap(kind);
  } else if (auto one = kind.extract(*position)) {
    ending.insert(std::move(one));
  }
  if (ending.empty()) {
    return;
  }
  for (const auto& [name, callbacks] : ending) {
    if (&kind == &callFunDt) {
      secondsUnanswered.erase(name);
    }
  }
  Extend::Sound::SoundOpen();
  for (const auto& [name, callbacks] : ending) {
    callbacks.Raise(result, param);
  }
}

void ADManager::AnswerRefused(const std::string& message) {
  if (const Ref<ADManager> ads = ExistingInstance()) {
    LogError("ADManager " + message + ": the answer was refused, so every ad waiting for one ends as failed");
    ads->Settle(message == "VideoCallBack" ? ads->callFunDt : ads->msgCallFunDt, std::nullopt,
                ADResult::Failed, nullptr);
  }
}

void ADManager::OnFrame() {
  std::erase_if(secondsUnanswered, [this](const auto& entry) { return !callFunDt.contains(entry.first); });
  // A video's answer that waits its turn behind a flood of other messages has come.
  if (hasFocus && !isPaused && !JavaAnswers::IsWaiting(Owner()->Name(), "VideoCallBack")) {
    for (auto& [position, seconds] : secondsUnanswered) {
      seconds += Clock::UnscaledDeltaTime();
    }
  }
  EndUnanswered();
}

void ADManager::EndUnanswered() {
  for (const auto& [position, seconds] : std::map(secondsUnanswered)) {
    if (seconds >= kMostSecondsUnanswered) {
      LogWarning("ADManager: no answer for " + position + " in " + ToText(kMostSecondsUnanswered) +
                 " s, so it ends as failed");
      Settle(callFunDt, position, ADResult::Failed, nullptr);
    }
  }
}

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
    Settle(callFunDt, NamedPosition(param), ADResult::Failed, nullptr);
    return;
  }
  LogInfo("ADManager positionName = " + answer->adName);
  if (answer->adName.empty()) {
    LogError("ADManager VideoCallBack: the answer names no position, so every video waiting ends as failed");
    Settle(callFunDt, std::nullopt, ADResult::Failed, nullptr);
    return;
  }
  if (callFunDt.contains(answer->adName)) {
    LogInfo("ADManager ecpm = " + ToText(answer->ecpm));
    Settle(callFunDt, answer->adName, answer->GetResult(), &*answer);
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
    Settle(msgCallFunDt, NamedPosition(param), ADResult::Failed, nullptr);
    return;
  }
  if (answer->adName.empty()) {
    LogError(
        "ADManager MsgCallBack: the answer names no position, so every message ad waiting ends as failed");
    Settle(msgCallFunDt, std::nullopt, ADResult::Failed, nullptr);
    return;
  }
  Settle(msgCallFunDt, answer->adName, answer->GetResult(), &*answer);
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
