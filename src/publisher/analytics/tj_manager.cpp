#include "publisher/analytics/tj_manager.h"

#include "publisher/analytics/pay_charge_param.h"
#include "publisher/analytics/tj_android.h"
#include "publisher/pay/pay_param.h"
#include "publisher/sdk/flat_json.h"
#include "publisher/sdk/log.h"

namespace Zn {

void TjManager::init() {
  UseInterface<TjAndroid>();
}

void TjManager::TjPayPurchase(const PayParam& payParam) {
  mInterface->TjPayPurchase(payParam.ToJson());
}

void TjManager::TjPayCharge(const PayChargeParam& obj) {
  mInterface->TjPayCharge(ToJsonText(obj));
}

void TjManager::SetTjLevelId(const std::string& levelId) {
  mInterface->SetTjParameter(ToFlatJson({{"level_id", levelId}}));
}

void TjManager::SetTjActivityProgress(const std::string& json) {
  mInterface->SetTjParameter(R"({"activities":)" + json + "}");
}

void TjManager::SetTjArtifact(const TextMap& attributes) {
  const std::string json = ToFlatJson(attributes);
  Extend::Log::Debug("TJ", "SetTjArtifact = " + json);
  mInterface->SetTjArtifact(json);
}

void TjManager::SetTjExtraData(const TextMap& attributes) {
  const std::string json = ToFlatJson(attributes);
  Extend::Log::Debug("TJ", "SetTjExtraData = " + json);
  mInterface->SetTjExtraData(json);
}

void TjManager::SetCommonParameter(const TextMap& dic) {
  mInterface->SetCommonParameter(ToFlatJson(dic));
}

}  // namespace Zn
