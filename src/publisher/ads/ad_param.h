#pragma once

#include <string>

#include "publisher/core/error.h"
#include "publisher/sdk/answer_text.h"

namespace Zn {

enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };
enum class ADRewardStatus { NoReward, Plaque, Stage1, Stage2, Stage3 };

/// How an ad ended, as the Java side sends it.
struct ADParam {
  void Describe(Fields& fields) {
    fields.Value("palatformName", palatformName);
    fields.Value("msg", msg);
    fields.Value("adName", adName);
    fields.Value("adPos", adPos);
    fields.Value("adType", adType);
    fields.Value("adSourceType", adSourceType);
    fields.Value("adResult", adResult);
    fields.Value("code", code);
    fields.Value("ecpm", ecpm);
    fields.Value("isPlayAgain", isPlayAgain);
    fields.Value("rewardStatus", rewardStatus);
    fields.Value("tradeId", tradeId);
    fields.Value("sid", sid);
    fields.Value("openType", openType);
    fields.Value("status", status);
    fields.Value("error", error);
  }

  ADResult GetResult() const {
    return adResult == 0 || adResult == 1 ? ADResult{adResult} : ADResult::NotReady;
  }
  ADRewardStatus GetRewardStatus() const {
    return rewardStatus >= 1 && rewardStatus <= 4 ? ADRewardStatus{rewardStatus} : ADRewardStatus::NoReward;
  }
  bool GetIsPlayAgain() const { return isPlayAgain == 0; }
  const std::string& GetPositionName() const { return adName; }
  const std::string& GetAgentName() const { return palatformName; }
  int GetEcpm() const { return ecpm; }
  const std::string& GetSid() const { return sid; }
  const std::string& GetOpenType() const { return openType; }
  const std::string& GetTradeId() const { return tradeId; }
  std::string ToString() const { return ToJsonText(*this); }

  LooseText palatformName;
  LooseText msg;
  LooseText adName;
  LooseText adPos;
  LooseText adType;
  LooseText adSourceType;
  int adResult = 1;
  int code = 0;
  int ecpm = 0;
  int isPlayAgain = 1;
  int rewardStatus = 0;
  LooseText tradeId;
  LooseText sid;
  LooseText openType;
  int status = 0;
  Error error;
};

}  // namespace Zn
