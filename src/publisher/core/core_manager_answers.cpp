// CoreManager's handlers of Java's answers. An answer that cannot be read is ignored, and its callback
// goes on waiting.

#include <map>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "publisher/core/core_manager.h"
#include "publisher/core/report_info.h"
#include "publisher/pay/tool_manager.h"

namespace Zn {
namespace {

/// Java has short codes of its own for some of the states.
std::string ToCDKeyStateNumber(const std::string& code) {
  // The table is searched by the code's text, so "1" becomes "200" and "2" becomes "407". A code
  // without an entry, such as "200" itself, comes back unchanged.
  static const std::map<std::string, std::string> states = {{"-1", "406"}, {"0", "408"}, {"1", "200"},
                                                            {"2", "407"},  {"3", "401"}, {"4", "404"}};
  const auto found = states.find(code);
  return found == states.end() ? code : found->second;
}

// Shared by the question and survey handlers, each passing its own queues. The flag for "close" is
// true unless the info is exactly "0". Other actions need more than one character, so
// "queryPopList" with "0" gives false and with "[]" gives true. The callback gets the info in both
// cases.
void AnswerQuestion(CallbackQueues<CoreManager::QuestionCallback>& queues, const std::string& text) {
  const std::vector<std::string> fields = SplitFields(text, 2);
  if (fields.size() < 2) {
    return;
  }
  const std::string& action = fields[0];
  const std::string& info = fields[1];
  CallIfSet(queues.Take(action), action == "close" ? info != "0" : info.size() > 1, info);
}

}  // namespace

// Each string is the name a message arrives under, so renaming a handler must leave its string as
// it is.
void CoreManager::Describe(Fields& fields) {
  fields.Message("GetGameConfigCallBack", &CoreManager::GetGameConfigCallBack);
  fields.Message("CDKeyCallBack", &CoreManager::CDKeyCallBack);
  fields.Message("GetIntegralDataCallBack", &CoreManager::GetIntegralDataCallBack);
  fields.Message("IntegralOutOrderIdCallBack", &CoreManager::IntegralOutOrderIdCallBack);
  fields.Message("GetQuestionDataCallBack", &CoreManager::GetQuestionDataCallBack);
  fields.Message("GetSurveyDataCallBack", &CoreManager::GetSurveyDataCallBack);
  fields.Message("ReportUserDataCallBack", &CoreManager::ReportUserDataCallBack);
  fields.Message("PrivacyCallBack", &CoreManager::PrivacyCallBack);
  fields.Message("ApkUpdateCallBack", &CoreManager::ApkUpdateCallBack);
  fields.Message("AuthCertifyCallBack", &CoreManager::AuthCertifyCallBack);
  fields.Message("RequestPermissionsCallBack", &CoreManager::RequestPermissionsCallBack);
  fields.Message("QuestionnaireCallBack", &CoreManager::QuestionnaireCallBack);
  fields.Message("AccountLevelCallBack", &CoreManager::AccountLevelCallBack);
  fields.Message("DataCallBack", &CoreManager::DataCallBack);
  fields.Message("GetSceneNameCallBack", &CoreManager::GetSceneNameCallBack);
}

void CoreManager::GetGameConfigCallBack(const std::string& text) {
  CallOnce(getGameConfigCallFun, text == "0");
}

void CoreManager::CDKeyCallBack(const std::string& text) {
  LogInfo("CoreManager CDKey param = " + text);
  const std::vector<std::string> fields = SplitFields(text, 3);
  if (!cdKeyCallFun || fields.size() < 3) {
    return;
  }
  LogInfo("CoreManager CDKey before code = " + fields[1]);
  const std::string code = ToCDKeyStateNumber(fields[1]);
  LogInfo("CoreManager CDKey after code = " + code);
  // A code that is not a number stops here, with cdKeyCallFun still set. With the fields "a", "1"
  // and "b" the callback gets state 200, then "a" and "b".
  if (const std::optional<int> state = ParseInt(code)) {
    CallOnce(cdKeyCallFun, CDKeyState{*state}, fields[0], fields[2]);
  }
}

void CoreManager::GetIntegralDataCallBack(const std::string& text) {
  const std::vector<std::string> fields = SplitFields(text, 2);
  if (fields.size() < 2) {
    return;
  }
  const std::string& info = fields[1];
  LogInfo("Integral callType = " + fields[0]);
  LogInfo("Integral info = " + info);
  const std::optional<int> number = ParseInt(fields[0]);
  if (!number) {
    return;
  }
  // Report, Points and Notice each have a single callback slot. Any other number falls to dicFunc,
  // under the same KeyOf(type) key that getProductData, getOrderData and their like filed.
  switch (const CallBackType type{*number}; type) {
    case CallBackType::Report:
      OnReportAnswer(info);
      break;
    case CallBackType::Points:
      OnPointsAnswer(info);
      break;
    case CallBackType::Notice:
      if (!info.empty()) {
        CallOnce(getIntegralCallFun, info);
      }
      break;
    default:
      CallIfSet(dicFunc.Take(KeyOf(type)), info);
  }
}

void CoreManager::OnPointsAnswer(const std::string& info) {
  const std::optional<Order> read = FromJsonText<Order>(info);
  if (read && getMobliePointsCallFun) {
    // The order is kept because OnReportAnswer hands its list to the report callback later. It is
    // stored before the call, so a report answered from inside the callback already sees the new
    // list.
    order = read;
    CallOnce(getMobliePointsCallFun, read->ordertList);
  }
}

void CoreManager::OnReportAnswer(const std::string& info) {
  const std::optional<ReportInfo> report = FromJsonText<ReportInfo>(info);
  if (!report) {
    return;
  }
  // The slot is emptied before the callback runs, so a callback that asks for another report can
  // fill it without its new entry being wiped afterwards. A report that cannot be read returns
  // above and leaves the slot alone.
  const IntegralReportCallback callback = std::exchange(getIntegralReportCallFun, nullptr);
  if (const std::optional<int> code = ParseInt(report->ret)) {
    // If no points answer has been kept yet, a default Order supplies the list.
    CallIfSet(callback, *code, report->msg, order.value_or(Order()).ordertList);
  }
}

// The callback stays in its field after the call, so it hears each non-empty answer until it is
// replaced.
void CoreManager::IntegralOutOrderIdCallBack(const std::string& text) {
  if (!text.empty()) {
    // A copy, as the callback may replace itself.
    CallIfSet(IntegralOutOrderIdCallback(integralOutOrderIdCallFun), text);
  }
}

void CoreManager::GetQuestionDataCallBack(const std::string& text) {
  LogInfo("Question = " + text);
  AnswerQuestion(dicQuestionFunc, text);
}

void CoreManager::GetSurveyDataCallBack(const std::string& text) {
  LogInfo("Survey = " + text);
  AnswerQuestion(dicSurveyFunc, text);
}

// The first field is the key the request was filed under. Any second field but "false" counts as
// success, even an empty one. The fields "mail", "true" and a third that IsJson rejects give true
// with an empty string.
void CoreManager::ReportUserDataCallBack(const std::string& text) {
  LogInfo("CoreManager GameParam ReportUserDataCallBack info = " + text);
  const std::vector<std::string> fields = SplitFields(text, 3);
  if (fields.size() == 3) {
    CallIfSet(reportUserDataCallback.Take(fields[0]), fields[1] != "false",
              ToolManager::IsJson(fields[2]) ? fields[2] : "");
  }
}

void CoreManager::PrivacyCallBack(const std::string& text) {
  LogInfo("CoreManager GameParam PrivacyCallBack info = " + text);
  const std::vector<std::string> fields = SplitFields(text, 3);
  if (fields.size() < 3) {
    return;
  }
  const std::string& action = fields[0];
  // Take removes the callback, so this local keeps it for both the call and the second Push. The
  // test of callback below keeps an empty one from being filed when nobody was listening.
  const PrivacyCallback callback = _privacyCallback.Take(action);
  CallIfSet(callback, fields[1] != "false", fields[2]);
  // Whoever listens for "need" hears every such answer.
  if (callback && action == "need") {
    _privacyCallback.Push(action, callback);
  }
}

void CoreManager::ApkUpdateCallBack(const std::string& text) {
  LogInfo("CoreManager ApkUpdateCallBack info = " + text);
  if (const std::optional<UpdateInfo> info = ReadAnswer<UpdateInfo>(text)) {
    CallOnce(apkUpdateCallback, *info);
  }
}

void CoreManager::AuthCertifyCallBack(const std::string& text) {
  LogInfo("CoreManager AuthCertifyCallBack info = " + text);
  const std::vector<std::string> fields = SplitFields(text, 3);
  if (fields.size() < 3) {
    return;
  }
  const std::optional<int> first = ParseInt(fields[0]);
  const std::optional<int> last = ParseInt(fields[2]);
  if (first && last) {
    CallOnce(authCertifyCallBack, *first, text, *last);
  }
}

void CoreManager::RequestPermissionsCallBack(const std::string& text) {
  LogInfo("RequestPermissionsCallBack ret: " + text);
  if (const std::optional<Permission> permission = FromJsonText<Permission>(text)) {
    // Status 0 becomes true and any other status false. The whole Permission follows, so the
    // callback can still read the exact status.
    CallOnce(requestPermissionCallBack, permission->status == 0, *permission);
  }
}

void CoreManager::QuestionnaireCallBack(const std::string& text) {
  LogInfo("QuestionnaireCallBack info = " + text);
  CallOnce(_surveyCallback, text == "true");
}

void CoreManager::AccountLevelCallBack(const std::string& text) {
  // An empty answer becomes false with "-1", so the callback is never given an empty level.
  CallOnce(accountLevelCallBack, !text.empty(), text.empty() ? "-1" : text);
}

void CoreManager::DataCallBack(const std::string& text) {
  CallOnce(dataCallFun, text);
}

// Here Java asks and this side answers: the handler takes no text, has no callback waiting, and
// sends the active scene's name back through mInterface.
void CoreManager::GetSceneNameCallBack() {
  mInterface->setSceneName(Scenes::ActiveName());
  LogInfo("scene name = " + Scenes::ActiveName());
}

}  // namespace Zn
