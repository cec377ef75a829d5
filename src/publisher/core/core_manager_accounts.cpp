// CoreManager's user-data and account requests, which are all answered through ReportUserDataCallBack.

#include "publisher/core/core_manager.h"

namespace Zn {

// Request and answer meet only through the key "update": ReportUserDataCallBack takes a waiting
// callback by the answer's first field. The user id is not part of that key, so updates for two
// different users wait under the same one.
void CoreManager::ReportUserData(const std::string& userId, const std::string& json,
                                 ReportUserDataCallback callback) {
  // The callback is filed before the request goes out, so an answer that comes back while the call
  // is still running finds it. The other requests keep this order.
  reportUserDataCallback.Push("update", std::move(callback));
  mInterface->ReportUserData(userId, json);
}

// An answer with the fields "getinfo", "true" and a JSON text calls back with true and that text.
// If ToolManager::IsJson rejects the third field, the callback gets an empty string instead, while
// the flag stays as it came.
void CoreManager::GetReportUserData(const std::string& userId, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("getinfo", std::move(callback));
  mInterface->GetReportUserData(userId);
}

void CoreManager::ShareConfigUserData(const std::string& userId, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("shareConfig", std::move(callback));
  mInterface->ShareConfigUserData(userId);
}

void CoreManager::ReceiveAwardUserData(const std::string& userId, const std::string& posId,
                                       ReportUserDataCallback callback) {
  reportUserDataCallback.Push("receiveAward", std::move(callback));
  mInterface->ReceiveAwardUserData(userId, posId);
}

// Both overloads of gameSystemLogin and all three of gameSystemQuery wait under "login". The
// answer's key does not say which of the five asked, so a caller that must tell the answers apart
// should have one of these requests pending at a time.
void CoreManager::gameSystemLogin(const std::string& openId, const std::string& wxName,
                                  const std::string& wxHead, AccountType accountType, int lv, int level,
                                  int gold, const JavaMap& itemList, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("login", std::move(callback));
  mInterface->gameSystemLogin(openId, wxName, wxHead, accountType, lv, level, gold, itemList);
}

// This overload takes the item list as text and adds force, and both go on unread. A caller picks
// it by the type of itemList and by giving force before the callback.
void CoreManager::gameSystemLogin(const std::string& openId, const std::string& wxName,
                                  const std::string& wxHead, AccountType accountType, int lv, int level,
                                  int gold, const std::string& itemList, bool force,
                                  ReportUserDataCallback callback) {
  reportUserDataCallback.Push("login", std::move(callback));
  mInterface->gameSystemLogin(openId, wxName, wxHead, accountType, lv, level, gold, itemList, force);
}

// The id comes first, then the old progress, then the new profile. The last four values
// (oldItemList, newOpenId, newWxName, newWxHead) are all strings, so the compiler will not notice
// if two of them change places.
void CoreManager::gameSystemExchangeData(const std::string& newLoginId, int oldLv, int oldLevel, int oldGold,
                                         const std::string& oldItemList, const std::string& newOpenId,
                                         const std::string& newWxName, const std::string& newWxHead,
                                         ReportUserDataCallback callback) {
  reportUserDataCallback.Push("exchange", std::move(callback));
  mInterface->gameSystemExchangeData(newLoginId, oldLv, oldLevel, oldGold, oldItemList, newOpenId, newWxName,
                                     newWxHead);
}

// The callback is filed under "login", so an answer marked "query" would not find it. Changing the
// key here only works if the answer's first field changes with it.
void CoreManager::gameSystemQuery(const std::string& loginId, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("login", std::move(callback));
  mInterface->gameSystemQuery(loginId);
}

void CoreManager::gameSystemQuery(const std::string& loginId, AccountType accountType,
                                  const std::string& itemList, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("login", std::move(callback));
  mInterface->gameSystemQuery(loginId, accountType, itemList);
}

void CoreManager::gameSystemQuery(const std::string& loginId, const JavaMap& itemList,
                                  ReportUserDataCallback callback) {
  reportUserDataCallback.Push("login", std::move(callback));
  mInterface->gameSystemQuery(loginId, itemList);
}

void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                   const JavaMap& itemList, const std::string& goldLog,
                                   const std::string& toolLog, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("report", std::move(callback));
  mInterface->gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}

// The shorter overload near the end of the file comes through here with empty logs, so a change to
// the key or the argument order reaches it as well.
void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                   const std::string& itemList, const std::string& goldLog,
                                   const std::string& toolLog, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("report", std::move(callback));
  mInterface->gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}

// Head comes before name here, while gameSystemLogin takes name before head. Both are strings, so
// a swapped pair compiles and goes on to the platform as it is.
void CoreManager::gameSystemBind(const std::string& loginId, const std::string& accountId,
                                 const std::string& verifyCode, const std::string& accountHead,
                                 const std::string& accountName, AccountType accountType,
                                 ReportUserDataCallback callback) {
  reportUserDataCallback.Push("bind", std::move(callback));
  mInterface->gameSystemBind(loginId, accountId, verifyCode, accountHead, accountName, accountType);
}

void CoreManager::gameSystemInviteShare(const std::string& loginId, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("inviteShare", std::move(callback));
  mInterface->gameSystemInviteShare(loginId);
}

void CoreManager::gameSystemInviteAward(const std::string& loginId, const std::string& posId,
                                        ReportUserDataCallback callback) {
  reportUserDataCallback.Push("inviteAward", std::move(callback));
  mInterface->gameSystemInviteAward(loginId, posId);
}

// The gift requests have a key each: "giftPanel", "giftShare", "giftEnter" and "giftAward". A
// pending panel request is therefore untouched by the answer to a share.
void CoreManager::gameSystemGiftPanel(const std::string& loginId, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("giftPanel", std::move(callback));
  mInterface->gameSystemGiftPanel(loginId);
}

void CoreManager::gameSystemGiftShare(const std::string& loginId, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("giftShare", std::move(callback));
  mInterface->gameSystemGiftShare(loginId);
}

void CoreManager::gameSystemGiftEnter(const std::string& loginId, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("giftEnter", std::move(callback));
  mInterface->gameSystemGiftEnter(loginId);
}

void CoreManager::gameSystemGiftAward(const std::string& loginId, const std::string& awardType,
                                      const std::string& giftId, const std::string& shareGiftInfo,
                                      ReportUserDataCallback callback) {
  reportUserDataCallback.Push("giftAward", std::move(callback));
  mInterface->gameSystemGiftAward(loginId, awardType, giftId, shareGiftInfo);
}

// "updateWxInfo" is also the key of UpdateWxInfoUserData, so the two share their waiting
// callbacks. Their arguments differ in order: name then head here, head then nickname there.
void CoreManager::gameSystemUpdateWxInfo(const std::string& loginId, const std::string& wxName,
                                         const std::string& wxHead, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("updateWxInfo", std::move(callback));
  mInterface->gameSystemUpdateWxInfo(loginId, wxName, wxHead);
}

void CoreManager::gameSystemGetRankConfig(const std::string& loginId, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("rankConfig", std::move(callback));
  mInterface->gameSystemGetRankConfig(loginId);
}

// The score stays an int and the key is "rankUpScore". UpScoreUserData sends its score as text and
// waits under "upScore", so their answers do not mix.
void CoreManager::gameSystemUpdateRankScore(const std::string& loginId, const std::string& rankId, int score,
                                            ReportUserDataCallback callback) {
  reportUserDataCallback.Push("rankUpScore", std::move(callback));
  mInterface->gameSystemUpdateRankScore(loginId, rankId, score);
}

// RankListUserData waits under "rankList" too. pageNum goes on as given, so the caller must know
// which number the first page has.
void CoreManager::gameSystemGetRankList(const std::string& loginId, const std::string& rankId, int pageNum,
                                        ReportUserDataCallback callback) {
  reportUserDataCallback.Push("rankList", std::move(callback));
  mInterface->gameSystemGetRankList(loginId, rankId, pageNum);
}

void CoreManager::gameSystemLockLogin(const std::string& loginId, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("lock", std::move(callback));
  mInterface->gameSystemLockLogin(loginId);
}

// The answer comes under "time" with a flag and a JSON text. GetServerTime is separate: its
// callback sits in dataCallFun and gets the raw text from DataCallBack.
void CoreManager::gameSystemGetServerTime(ReportUserDataCallback callback) {
  reportUserDataCallback.Push("time", std::move(callback));
  mInterface->gameSystemGetServerTime();
}

void CoreManager::GetMailConfig(const std::string& userId, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("mail", std::move(callback));
  mInterface->GetMailConfig(userId);
}

void CoreManager::GetBlackConfig(const std::string& userId, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("black", std::move(callback));
  mInterface->GetBlackConfig(userId);
}

void CoreManager::GetLoginNoticeConfig(ReportUserDataCallback callback) {
  reportUserDataCallback.Push("loginNotice", std::move(callback));
  mInterface->GetLoginNoticeConfig();
}

void CoreManager::GetGameNoticeConfig(ReportUserDataCallback callback) {
  reportUserDataCallback.Push("gameNotice", std::move(callback));
  mInterface->GetGameNoticeConfig();
}

void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                   const std::string& itemList, ReportUserDataCallback callback) {
  // The full overload files the callback, so this one must not: a second Push under "report" would
  // leave an extra entry behind after the single answer.
  gameSystemReport(loginId, lv, level, gold, itemList, "", "", std::move(callback));
}

void CoreManager::UpdateWxInfoUserData(const std::string& userId, const std::string& wxHead,
                                       const std::string& nickName, ReportUserDataCallback callback,
                                       DataType dataType) {
  reportUserDataCallback.Push("updateWxInfo", std::move(callback));
  // Java gets the data type as text: DataType::Wechat becomes "1" and any other value "2", so a
  // new DataType value would go out as "2" until this line tells it apart.
  mInterface->UpdateWxInfoUserData(userId, wxHead, nickName, dataType == DataType::Wechat ? "1" : "2");
}

void CoreManager::UpScoreUserData(const std::string& userId, int score, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("upScore", std::move(callback));
  // The number goes out as decimal text, so 1500 is sent as "1500" and -3 as "-3".
  mInterface->UpScoreUserData(userId, std::to_string(score));
}

void CoreManager::RankListUserData(const std::string& userId, int pageNum, ReportUserDataCallback callback) {
  reportUserDataCallback.Push("rankList", std::move(callback));
  mInterface->RankListUserData(userId, std::to_string(pageNum));
}

}  // namespace Zn
