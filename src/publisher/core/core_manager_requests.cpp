// CoreManager's requests that leave a callback waiting and then ask the platform.

#include "publisher/core/core_manager.h"

namespace Zn {

// A single slot holds the callback, so a second call before the answer replaces the first
// callback, which is then not called. GetGameConfigCallBack answers with true for the exact text
// "0" and false for anything else.
void CoreManager::InitGameConfig(int version, GameConfigCallback callback) {
  getGameConfigCallFun = std::move(callback);
  mInterface->InitGameConfig(version);
}

void CoreManager::OpenQuestionnaire(const std::string& url, QuestionnaireCallback callback) {
  _surveyCallback = std::move(callback);
  mInterface->OpenQuestionnaire(url);
}

// UseCDKey and GetCDKeyInfo share cdKeyCallFun, so only the later of two pending requests is
// called back. Either way the state goes through the same code table in CDKeyCallBack.
void CoreManager::UseCDKey(const std::string& dhm, CDKeyCallback callback) {
  cdKeyCallFun = std::move(callback);
  mInterface->UseCDKey(dhm);
}

void CoreManager::GetCDKeyInfo(const std::string& dhm, CDKeyCallback callback) {
  cdKeyCallFun = std::move(callback);
  mInterface->GetCDKeyInfo(dhm);
}

// The answer comes through GetIntegralDataCallBack as the Points type. Its order list is also kept
// and passed on with later report answers.
void CoreManager::GetIntegralData(MobliePointsCallback callback) {
  getMobliePointsCallFun = std::move(callback);
  mInterface->GetIntegralData();
}

// Answered as the Notice type, and only by a non-empty text; an empty one leaves this callback in
// place.
void CoreManager::OpenIntegralActivity(IntegralCallback callback) {
  getIntegralCallFun = std::move(callback);
  mInterface->OpenIntegralActivity();
}

void CoreManager::getProductData(IntegralV2Callback callback) {
  dicFunc.Push(KeyOf(CallBackType::ProductData), std::move(callback));
  mInterface->getProductData();
}

// The V3 request files under the same type as the plain one, and the answer carries only the type
// number, so callbacks of both forms wait together. The order requests below pair up the same way.
void CoreManager::getProductDataV3(IntegralV2Callback callback) {
  dicFunc.Push(KeyOf(CallBackType::ProductData), std::move(callback));
  mInterface->getProductDataV3();
}

void CoreManager::getOrderData(const std::string& outOrderId, IntegralV2Callback callback) {
  dicFunc.Push(KeyOf(CallBackType::OrderData), std::move(callback));
  mInterface->getOrderData(outOrderId);
}

void CoreManager::getOrderDataV3(const std::string& outOrderId, IntegralV2Callback callback) {
  dicFunc.Push(KeyOf(CallBackType::OrderData), std::move(callback));
  mInterface->getOrderDataV3(outOrderId);
}

void CoreManager::getLostOrderData(IntegralV2Callback callback) {
  dicFunc.Push(KeyOf(CallBackType::LostOrderData), std::move(callback));
  mInterface->getLostOrderData();
}

void CoreManager::getLostOrderDataV3(IntegralV2Callback callback) {
  dicFunc.Push(KeyOf(CallBackType::LostOrderData), std::move(callback));
  mInterface->getLostOrderDataV3();
}

void CoreManager::updateOrderState(const std::string& orderList, IntegralV2Callback callback) {
  dicFunc.Push(KeyOf(CallBackType::UpdateOrderState), std::move(callback));
  mInterface->updateOrderState(orderList);
}

void CoreManager::updateOrderStateV3(const std::string& orderList, IntegralV2Callback callback) {
  dicFunc.Push(KeyOf(CallBackType::UpdateOrderState), std::move(callback));
  mInterface->updateOrderStateV3(orderList);
}

void CoreManager::openQuestionH5(const std::string& winId, QuestionCallback callback) {
  dicQuestionFunc.Push("close", std::move(callback));
  mInterface->openQuestionH5(winId);
}

void CoreManager::getQuestionWinConfig(QuestionCallback callback) {
  dicQuestionFunc.Push("queryPopList", std::move(callback));
  mInterface->getQuestionWinConfig();
}

void CoreManager::getVerForNet(QuestionCallback callback) {
  dicQuestionFunc.Push("downComplete", std::move(callback));
  mInterface->getVerForNet();
}

// Surveys use the same three action names as questions, but dicSurveyFunc and its own handler keep
// a survey's "close" from taking a question's callback.
void CoreManager::openSurveyH5(const std::string& winId, SurveyCallback callback) {
  dicSurveyFunc.Push("close", std::move(callback));
  mInterface->openSurveyH5(winId);
}

void CoreManager::getSurveyWinConfig(SurveyCallback callback) {
  dicSurveyFunc.Push("queryPopList", std::move(callback));
  mInterface->getSurveyWinConfig();
}

void CoreManager::getSurveyVerForNet(SurveyCallback callback) {
  dicSurveyFunc.Push("downComplete", std::move(callback));
  mInterface->getSurveyVerForNet();
}

void CoreManager::GetServerTime(DataCallback callback) {
  dataCallFun = std::move(callback);
  mInterface->GetServerTime();
}

void CoreManager::GetAccountLevel(AccountLevelCallback callback) {
  accountLevelCallBack = std::move(callback);
  mInterface->GetAccountLevel();
}

void CoreManager::AuthCertify(const std::string& name, const std::string& cardId,
                              AuthCertifyCallback callback) {
  // AuthCertifyCallBack calls this only if the answer has three fields with numbers in the first
  // and last; otherwise it stays in the slot.
  authCertifyCallBack = std::move(callback);
  mInterface->AuthCertify(name, cardId);
}

// The privacy requests share one set of queues under the keys "setting", "authorize", "contract"
// and "need", matched by the answer's first field.
void CoreManager::GetPrivacySetting(PrivacyCallback callback) {
  _privacyCallback.Push("setting", std::move(callback));
  mInterface->GetPrivacySetting();
}

void CoreManager::RequirePrivacyAuthorize(PrivacyCallback callback) {
  _privacyCallback.Push("authorize", std::move(callback));
  mInterface->RequirePrivacyAuthorize();
}

void CoreManager::OpenPrivacyContract(PrivacyCallback callback) {
  _privacyCallback.Push("contract", std::move(callback));
  mInterface->OpenPrivacyContract();
}

// One call is enough to keep listening, as PrivacyCallBack files the callback under "need" again
// after each answer. The other privacy callbacks are used up by one answer.
void CoreManager::OnNeedPrivacyAuthorization(PrivacyCallback callback) {
  _privacyCallback.Push("need", std::move(callback));
  mInterface->OnNeedPrivacyAuthorization();
}

}  // namespace Zn
