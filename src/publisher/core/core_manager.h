/*
 * Declares the game-facing front of the general services: plain calls that forward straight to
 * mInterface, and requests that also take a callback. A request goes out through mInterface, and
 * its answer comes back later through one of the public methods that take Java's text, with a
 * private slot or queue holding the callback in between. The CoreBase methods behind these
 * requests return nothing, so no handle ties an answer to its call, only the slot or the action
 * key does. The implementation has to be chosen by init() before any forwarding call is made.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "publisher/core/core_base.h"
#include "publisher/core/permission.h"
#include "publisher/core/safe_area.h"
#include "publisher/core/update_info.h"
#include "publisher/pay/order.h"
#include "publisher/sdk/callback_queues.h"
#include "publisher/sdk/canvas_box.h"
#include "publisher/sdk/mono_singleton.h"

namespace Zn {

/// The SDK's general services: identity, online configuration, web pages, accounts and permissions. It
/// also drives the one-second task list.
///
/// A request's callback waits for Java's answer either in a slot, where the next such request replaces it,
/// or in a queue under an action key. It is not called when no answer comes.
class CoreManager : public Extend::MonoSingleton<CoreManager, CoreBase> {
 public:
  // The CoreBase method behind UpdateWxInfoUserData takes this kind as text, so the enum has to be
  // converted on the way. The numbers are therefore part of what is exchanged and must not be
  // renumbered.
  enum class DataType { Wechat = 1, Game = 2 };

  using GameConfigCallback = std::function<void(bool result)>;
  using MobliePointsCallback = std::function<void(const std::vector<OrdertListItem>& orders)>;
  using IntegralReportCallback =
      std::function<void(int code, const std::string& msg, const std::vector<OrdertListItem>& orders)>;
  using DataCallback = std::function<void(const std::string& result)>;
  using IntegralCallback = DataCallback;
  using IntegralV2Callback = DataCallback;
  using IntegralOutOrderIdCallback = DataCallback;
  using QuestionCallback = std::function<void(bool isSuc, const std::string& info)>;
  using SurveyCallback = QuestionCallback;
  using ReportUserDataCallback = std::function<void(bool ret, const std::string& result)>;
  using PrivacyCallback = ReportUserDataCallback;
  using ApkUpdateCallback = std::function<void(const UpdateInfo& updateInfo)>;
  using CDKeyCallback = std::function<void(CDKeyState state, const std::string&, const std::string&)>;
  using AuthCertifyCallback = std::function<void(int, const std::string& answer, int)>;
  using PermissionCallback = std::function<void(bool granted, const Permission& permission)>;
  using QuestionnaireCallback = std::function<void(bool result)>;
  using AccountLevelCallback = std::function<void(bool known, const std::string& level)>;

  void Describe(Fields& fields) override;
  // Selects CoreAndroid as the implementation. The forwarding methods below use mInterface without
  // a null check, so this has to come first.
  void init() override;

  // Identity, device and settings.
  std::string GetAppName() { return mInterface->GetAppName(); }
  // The result is also the name of the GameConfig.xml element that getGameConfigXmlByKey searches,
  // compared exactly. A channel without an element of that name makes each lookup return empty
  // text.
  std::string GetChannel() { return mInterface->GetChannel(); }
  // CoreBase answers this and the other text getters down to GetBuyUserId with empty text, so
  // callers must treat an empty result as unknown.
  std::string GetPrjid() { return mInterface->GetPrjid(); }
  std::string GetAppid() { return mInterface->GetAppid(); }
  std::string GetAppKey() { return mInterface->GetAppKey(); }
  std::string GetLsn() { return mInterface->GetLsn(); }
  std::string GetCLsn() { return mInterface->GetCLsn(); }
  std::string GetUuid() { return mInterface->GetUuid(); }
  std::string GetImsi() { return mInterface->GetImsi(); }
  std::string GetImei() { return mInterface->GetImei(); }
  std::string GetOaid() { return mInterface->GetOaid(); }
  std::string GetAndroidId() { return mInterface->GetAndroidId(); }
  std::string GetVerName() { return mInterface->GetVerName(); }
  std::string GetCity() { return mInterface->GetCity(); }
  std::string GetIp() { return mInterface->GetIp(); }
  std::string getOpenGLVersion() { return mInterface->getOpenGLVersion(); }
  std::string GetPackageName() { return mInterface->GetPackageName(); }
  std::string GetKqid() { return mInterface->getKqid(); }
  std::string GetBuyChannel() { return mInterface->getBuyChannel(); }
  std::string GetBuyUserId() { return mInterface->getBuyUserId(); }
  // CoreBase answers -1, which a caller has to tell apart from a real state of 0 or more.
  int GetNetState() { return mInterface->GetNetState(); }
  bool GetIsHarmonyOs() { return mInterface->GetIsHarmonyOs(); }
  std::string GetHostUrl(const std::string& host, const std::string& pro) {
    return mInterface->GetHostUrl(host, pro);
  }
  std::string GetDataCdn() { return mInterface->GetDataCdn(); }
  // The second argument is the fallback: CoreBase hands it back unchanged, so GetItem("speed",
  // "3") gives "3" there.
  std::string GetItem(const std::string& key, const std::string& value) {
    return mInterface->GetItem(key, value);
  }
  // CoreBase answers true for any name, so true alone does not prove that the module is present.
  bool IsExistModule(const std::string& moduleName) { return mInterface->IsExistModule(moduleName); }
  void SetGameName(const std::string& gameName) { mInterface->SetGameName(gameName); }
  void SetLoginId(const std::string& loginId) { mInterface->SetLoginId(loginId); }
  void SetDebug(bool isDebug) { mInterface->SetDebug(isDebug); }
  void setIsShowLog(bool flag) { mInterface->setIsShowLog(flag); }
  void ShowVQDebugDialog() { mInterface->ShowVQDebugDialog(); }
  void GameHolidays() { mInterface->GameHolidays(); }
  void CloseAccount() { mInterface->CloseAccount(); }
  void ReportAbTestAction(const std::string& action) { mInterface->ReportAbTestAction(action); }
  // Gives the options as a map. A text of four characters or fewer, such as "{}" or "null", counts
  // as no options and gives an empty map without being parsed.
  TextMap GetLaunchOption();

  // Online configuration, switches and files.
  void InitGameConfig(int version, GameConfigCallback callback);
  std::string GetConfigValue(const std::string& key) { return mInterface->GetConfigValue(key); }
  std::string GetCustomSwitch(const std::string& key) { return mInterface->GetCustomSwitch(key); }
  std::string getConfigTalvexValue(const std::string& key) { return mInterface->getConfigTalvexValue(key); }
  // The CoreBase default is true, so on a platform without its own answer callers take the branch
  // for a switch that is on.
  bool GetAuditSwitch() { return mInterface->GetAuditSwitch(); }
  std::string getAssetsFileData(const std::string& fileName) {
    return mInterface->getAssetsFileData(fileName);
  }
  void wordFilterUpdate() { mInterface->wordFilterUpdate(); }
  // CoreBase returns empty text here, not the sentence it was given. A caller that puts the result
  // in place of the player's text must allow for that.
  std::string wordFilter(const std::string& sentence) { return mInterface->wordFilter(sentence); }
  // Only fills the slot and starts no request. A callback stored earlier is replaced and will not
  // be called.
  void SetOnNewConfigFectched(GameConfigCallback callback) { getGameConfigCallFun = std::move(callback); }
  // Returns the raw text of the switch, not a bool, so the caller has to compare it. With CoreBase
  // the text is empty.
  std::string GetRedPacketSwitch() { return GetCustomSwitch("redpacket"); }
  /// From this channel's element of GameConfig.xml.
  std::string getGameConfigXmlByKey(const std::string& key);
  // Returns at once and needs no callback. An answer that cannot be read gives a default
  // UpdateInfo, so the caller cannot tell a failed read from an answer with default values.
  UpdateInfo GetUpdateInfo();
  // Stores the callback without asking for an update, so it has to be set before the answer
  // arrives. It is separate from GetUpdateInfo, which does not call it.
  void SetApkUpdateInfoCallBack(ApkUpdateCallback callback) { apkUpdateCallback = std::move(callback); }

  // Web pages, links and the store.
  void OpenActivityPage() { mInterface->OpenActivityPage(); }
  void OpenActivityNotice() { mInterface->OpenActivityNotice(); }
  void OpenRank() { mInterface->OpenRank(); }
  void OpenUserAgreement() { mInterface->OpenUserAgreement(); }
  void OpenUserAgreementByWeb() { mInterface->OpenUserAgreementByWeb(); }
  void OpenUserAgreementNoCompany() { mInterface->OpenUserAgreementNoCompany(); }
  void OpenPrivacyPolicy() { mInterface->OpenPrivacyPolicy(); }
  void OpenDB() { mInterface->OpenDB(); }
  void OpenFeedback() { mInterface->OpenFeedback(); }
  void OpenFeedback(const std::string& loginId, const std::string& title) {
    mInterface->OpenFeedback(loginId, title);
  }
  void OpenMarketPlus(const std::string& url, const std::string& param) {
    mInterface->OpenMarketPlus(url, param);
  }
  void OpenUrl(const std::string& url) { mInterface->OpenUrl(url); }
  void OpenInnerUrl(const std::string& url) { mInterface->OpenInnerUrl(url); }
  void PullLaunchAppList(const std::string& url) { mInterface->PullLaunchAppList(url); }
  void OpenDialogWeb(const std::string& url, const std::string& title) {
    mInterface->OpenDialogWeb(url, title);
  }
  void OpenActivityWeb(const std::string& url, const std::string& title) {
    mInterface->OpenActivityWeb(url, title);
  }
  void OpenClientCenter(const std::string& title, const std::string& loginId) {
    mInterface->OpenClientCenter(title, loginId);
  }
  // Its callback gets a single bool, unlike that of openQuestionH5, which also gets a text. The
  // two kinds are kept apart, this one in a slot and the other in a queue.
  void OpenQuestionnaire(const std::string& url, QuestionnaireCallback callback);
  bool OpenNotificationSettings() { return mInterface->OpenNotificationSettings(); }
  // The bool comes straight from the implementation, and CoreBase answers false. Callers need
  // another way forward when nothing was opened.
  bool openDeepLink(const std::string& openUrl) { return mInterface->openDeepLink(openUrl); }
  bool openZfbDp() { return mInterface->openZfbDp(); }
  void OpenWebGLGame(const std::string& url) { mInterface->OpenWebGLGame(url); }
  void SumbitRankData(int userId, int level, int score, int usedCoins, int leftCoins) {
    mInterface->SumbitRankData(userId, level, score, usedCoins, leftCoins);
  }
  void JumpComment() { mInterface->JumpComment(); }
  void RestartMiniProgram() { mInterface->RestartMiniProgram(); }
  void ExitMiniProgram() { mInterface->ExitMiniProgram(); }
  bool Fastmark() { return mInterface->Fastmark(); }
  bool IsSupportExit() { return mInterface->IsSupportExit(); }
  bool IsSupportRestart() { return mInterface->IsSupportRestart(); }

  // Local notifications.
  void NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                          const JavaMap& userinfo) {
    mInterface->NotifyNotification(id, body, fireDate, unitInterval, userinfo);
  }
  // The id is the only handle on a notification, so it must be the one given to
  // NotifyNotification. Two notifications under the same id cannot be cancelled separately.
  void CancleNotification(int id) { mInterface->CancleNotification(id); }
  void CancleNotificationAll() { mInterface->CancleNotificationAll(); }

  // CD keys.
  void UseCDKey(const std::string& dhm, CDKeyCallback callback);
  // Takes the same callback type as UseCDKey, and the class has one slot of that type,
  // cdKeyCallFun. Wait for one answer before making the other request, or the first callback can
  // be replaced.
  void GetCDKeyInfo(const std::string& dhm, CDKeyCallback callback);
  bool isRedeemEnable() { return mInterface->isRedeemEnable(); }

  // The points wall.
  void GetIntegralData(MobliePointsCallback callback);
  // Sends the given text as it is and leaves the callback slot alone. Call
  // SetIntegralReportCallback first if the answer matters; ReportIntegralAll does both steps
  // itself.
  void ReportIntegral(const std::string& json) { mInterface->ReportIntegral(json); }
  void OpenIntegralActivity(IntegralCallback callback);
  // The plain and V3 requests take the same callback type, so the compiler cannot notice a handler
  // meant for the other one. dicFunc is the only queue of that type.
  void getProductData(IntegralV2Callback callback);
  void getProductDataV3(IntegralV2Callback callback);
  void getOrderData(const std::string& outOrderId, IntegralV2Callback callback);
  void getOrderDataV3(const std::string& outOrderId, IntegralV2Callback callback);
  void getLostOrderData(IntegralV2Callback callback);
  void getLostOrderDataV3(IntegralV2Callback callback);
  void updateOrderState(const std::string& orderList, IntegralV2Callback callback);
  void updateOrderStateV3(const std::string& orderList, IntegralV2Callback callback);
  void openNewIntegralActivity(const std::string& actJson) { mInterface->openNewIntegralActivity(actJson); }
  void openNewIntegralActivityV3(const std::string& actJson) {
    mInterface->openNewIntegralActivityV3(actJson);
  }
  /// Reports every order of the last points answer as delivered.
  void ReportIntegralAll(IntegralReportCallback callback);
  // Writes the slot that ReportIntegralAll also fills, so the later of the two wins. When
  // ReportIntegralAll returns early for lack of an order list, the callback set here stays in
  // place.
  void SetIntegralReportCallback(IntegralReportCallback callback) {
    getIntegralReportCallFun = std::move(callback);
  }
  void SetMobliePointsCallback(MobliePointsCallback callback) {
    getMobliePointsCallFun = std::move(callback);
  }
  void SetIntegralCallback(IntegralCallback callback) { getIntegralCallFun = std::move(callback); }
  void SetIntegralOutOrderIdCallback(IntegralOutOrderIdCallback callback) {
    integralOutOrderIdCallFun = std::move(callback);
  }
  // Queues a callback without sending a request. The action has to be the key under which the
  // answer is looked up; KeyOf gives it for a CallBackType, so ProductData, fourth in an enum that
  // counts from 0, has the key "3". A callback under any other key is not found by that answer.
  void SetIntegralV2Callback(const std::string& action, IntegralV2Callback callback) {
    dicFunc.Push(action, std::move(callback));
  }

  // Questionnaires and surveys.
  void openQuestionH5(const std::string& winId, QuestionCallback callback);
  void getQuestionWinConfig(QuestionCallback callback);
  void getVerForNet(QuestionCallback callback);
  void openSurveyH5(const std::string& winId, SurveyCallback callback);
  void getSurveyWinConfig(SurveyCallback callback);
  void getSurveyVerForNet(SurveyCallback callback);
  // The implementation's int is turned into the enum without a range check. The CoreBase default 0
  // becomes UnLoad and 3 is LoadFail, while a 4 would match no enumerator, so a switch over the
  // result needs a default branch.
  SurveyResState getQuestionResState() { return SurveyResState{mInterface->getQuestionResState()}; }
  SurveyResState getSurveyResState() { return SurveyResState{mInterface->getSurveyResState()}; }
  // Questions and surveys have the same callback type but separate queues, so the same action may
  // be used in both without a clash. A callback pushed into the wrong queue still compiles, yet
  // waits for the wrong kind of answer.
  void SetQuestionCallBack(const std::string& action, QuestionCallback callback) {
    dicQuestionFunc.Push(action, std::move(callback));
  }
  void SetSurveyCallBack(const std::string& action, SurveyCallback callback) {
    dicSurveyFunc.Push(action, std::move(callback));
  }

  // User data and account services.
  void ReportUserData(const std::string& userId, const std::string& json, ReportUserDataCallback callback);
  void GetReportUserData(const std::string& userId, ReportUserDataCallback callback);
  void ShareConfigUserData(const std::string& userId, ReportUserDataCallback callback);
  void ReceiveAwardUserData(const std::string& userId, const std::string& posId,
                            ReportUserDataCallback callback);
  // lv, level and gold are three ints in a row, so swapped arguments compile unnoticed.
  // AccountType gives WeChat and DouYin the same value, 1, so accountType cannot tell those two
  // apart.
  void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                       AccountType accountType, int lv, int level, int gold, const JavaMap& itemList,
                       ReportUserDataCallback callback);
  // Differs from the overload above in taking the items as text and in the force flag. CoreBase
  // has a matching pair, so a change to one signature has to be made in both classes.
  void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                       AccountType accountType, int lv, int level, int gold, const std::string& itemList,
                       bool force, ReportUserDataCallback callback);
  void gameSystemExchangeData(const std::string& newLoginId, int oldLv, int oldLevel, int oldGold,
                              const std::string& oldItemList, const std::string& newOpenId,
                              const std::string& newWxName, const std::string& newWxHead,
                              ReportUserDataCallback callback);
  void gameSystemQuery(const std::string& loginId, ReportUserDataCallback callback);
  void gameSystemQuery(const std::string& loginId, AccountType accountType, const std::string& itemList,
                       ReportUserDataCallback callback);
  void gameSystemQuery(const std::string& loginId, const JavaMap& itemList, ReportUserDataCallback callback);
  void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const JavaMap& itemList,
                        const std::string& goldLog, const std::string& toolLog,
                        ReportUserDataCallback callback);
  void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                        const std::string& goldLog, const std::string& toolLog,
                        ReportUserDataCallback callback);
  void gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                      const std::string& accountHead, const std::string& accountName, AccountType accountType,
                      ReportUserDataCallback callback);
  void gameSystemInviteShare(const std::string& loginId, ReportUserDataCallback callback);
  void gameSystemInviteAward(const std::string& loginId, const std::string& posId,
                             ReportUserDataCallback callback);
  void gameSystemGiftPanel(const std::string& loginId, ReportUserDataCallback callback);
  void gameSystemGiftShare(const std::string& loginId, ReportUserDataCallback callback);
  void gameSystemGiftEnter(const std::string& loginId, ReportUserDataCallback callback);
  void gameSystemGiftAward(const std::string& loginId, const std::string& awardType,
                           const std::string& giftId, const std::string& shareGiftInfo,
                           ReportUserDataCallback callback);
  void gameSystemUpdateWxInfo(const std::string& loginId, const std::string& wxName,
                              const std::string& wxHead, ReportUserDataCallback callback);
  void gameSystemGetRankConfig(const std::string& loginId, ReportUserDataCallback callback);
  void gameSystemUpdateRankScore(const std::string& loginId, const std::string& rankId, int score,
                                 ReportUserDataCallback callback);
  void gameSystemGetRankList(const std::string& loginId, const std::string& rankId, int pageNum,
                             ReportUserDataCallback callback);
  void gameSystemLockLogin(const std::string& loginId, ReportUserDataCallback callback);
  void gameSystemGetServerTime(ReportUserDataCallback callback);
  void GetMailConfig(const std::string& userId, ReportUserDataCallback callback);
  void GetBlackConfig(const std::string& userId, ReportUserDataCallback callback);
  void GetLoginNoticeConfig(ReportUserDataCallback callback);
  void GetGameNoticeConfig(ReportUserDataCallback callback);
  void setGameSystemUrl(const std::string& url, const std::string& version) {
    mInterface->setGameSystemUrl(url, version);
  }
  void SetUserDataUrl(const std::string& url, const std::string& ver) {
    mInterface->setUserDataUrl(url, ver);
  }
  void GetServerTime(DataCallback callback);
  void GetAccountLevel(AccountLevelCallback callback);
  // The short form, without goldLog and toolLog. The CoreBase methods of this name require both,
  // so this overload has to supply them itself.
  void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                        ReportUserDataCallback callback);
  void UpdateWxInfoUserData(const std::string& userId, const std::string& wxHead, const std::string& nickName,
                            ReportUserDataCallback callback, DataType dataType);
  // The CoreBase method takes the score as text, so the int has to be written out first, 120 as
  // "120". gameSystemUpdateRankScore differs here: its score stays an int all the way.
  void UpScoreUserData(const std::string& userId, int score, ReportUserDataCallback callback);
  void RankListUserData(const std::string& userId, int pageNum, ReportUserDataCallback callback);
  // One queue serves the many user data and account requests, so the action is what separates
  // their answers. Pushing here sends nothing.
  void SetReportUserDataCallback(const std::string& action, ReportUserDataCallback callback) {
    reportUserDataCallback.Push(action, std::move(callback));
  }

  // Real-name checks, permissions and privacy.
  void SetAuthForceClose(bool isForce) { mInterface->SetAuthForceClose(isForce); }
  // Forwards to GetAuthState, despite the different name, and returns its int uninterpreted.
  // CoreBase answers 0.
  int GetAuthSwith() { return mInterface->GetAuthState(); }
  void AuthCertify(const std::string& name, const std::string& cardId, AuthCertifyCallback callback);
  // Gives its verdict at once, whereas AuthCertify answers through a callback. CoreBase answers
  // false for any card, so false can also mean that the check is not available.
  bool IdentityCardVerification(const std::string& cardId) {
    return mInterface->IdentityCardVerification(cardId);
  }
  void CloseAutoAlertUserAuth() { mInterface->closeAutoAlertUserAuth(); }
  void RealNameAuthStart() { mInterface->realNameAuthStart(); }
  void SetServeTimeUrl(const std::string& url) { mInterface->SetServeTimeUrl(url); }
  // Takes one name and answers at once, without touching the callback slot. CoreBase answers
  // false.
  bool GrantedPermission(const std::string& name) { return mInterface->GrantedPermission(name); }
  void GetPrivacySetting(PrivacyCallback callback);
  void RequirePrivacyAuthorize(PrivacyCallback callback);
  void OpenPrivacyContract(PrivacyCallback callback);
  void OnNeedPrivacyAuthorization(PrivacyCallback callback);
  void AgreePrivacy() { mInterface->AgreePrivacy(); }
  void DisagreePrivacy() { mInterface->DisagreePrivacy(); }
  // Joins the names with '#', so {"A", "B"} is sent as "A#B"; a name that contains '#' could not
  // be told from two names. The callback is stored before the call, so that an answer arriving
  // during it finds the callback. A second request made before the answer replaces the first
  // callback, which is then not called.
  void RequestPermission(const std::vector<std::string>& names, PermissionCallback callback);
  void SetPrivacyCallback(const std::string& action, PrivacyCallback callback) {
    _privacyCallback.Push(action, std::move(callback));
  }

  // The screen.
  bool SpecialScreenCheck() { return mInterface->SpecialScreenCheck(); }
  // An answer that cannot be read gives a default SafeArea. The implementation is asked afresh on
  // each call, and SafeAreaCheck makes one such call per test.
  SafeArea GetScreenSafeRect();
  // A null rect gives a null canvas, so callers must test the result before using it.
  static Ref<Canvas> FindRootCanvas(Ref<UiRect> rect);
  /// The rectangle on its canvas, with x and y at its pivot. Nothing when it is on no canvas.
  static std::optional<CanvasBox> ConvertNativeParam(Ref<UiRect> rect);
  /// Whether the rectangle lies wholly inside the screen's safe area.
  bool SafeAreaCheck(Ref<UiRect> rect);

  // Java's answers.
  void GetGameConfigCallBack(const std::string& text);
  void CDKeyCallBack(const std::string& text);
  void GetIntegralDataCallBack(const std::string& text);
  void IntegralOutOrderIdCallBack(const std::string& text);
  void GetQuestionDataCallBack(const std::string& text);
  void GetSurveyDataCallBack(const std::string& text);
  void ReportUserDataCallBack(const std::string& text);
  void PrivacyCallBack(const std::string& text);
  void ApkUpdateCallBack(const std::string& text);
  void AuthCertifyCallBack(const std::string& text);
  void RequestPermissionsCallBack(const std::string& text);
  void QuestionnaireCallBack(const std::string& text);
  void AccountLevelCallBack(const std::string& text);
  void DataCallBack(const std::string& text);
  // The only one of these entry points without a text: it can signal that something happened, but
  // any details have to be fetched separately.
  void GetSceneNameCallBack();

 private:
  void OnFrame() override;

  void OnPointsAnswer(const std::string& info);
  void OnReportAnswer(const std::string& info);

  /// The order list of the last points answer.
  std::optional<Order> order;
  /// Seconds until the task list's next heartbeat.
  float timer = 1;

  // Like each plain slot below, this starts as an empty std::function. Calling an empty one throws
  // std::bad_function_call, so a slot has to be tested before use: an answer may come when nobody
  // has set a callback.
  GameConfigCallback getGameConfigCallFun;
  // Written by both ReportIntegralAll and SetIntegralReportCallback; it holds one callback,
  // whichever was stored last.
  IntegralReportCallback getIntegralReportCallFun;
  MobliePointsCallback getMobliePointsCallFun;
  IntegralCallback getIntegralCallFun;
  // Callbacks are filed by action key, so requests with different keys can be pending together,
  // which a single slot would not allow.
  CallbackQueues<IntegralV2Callback> dicFunc;
  IntegralOutOrderIdCallback integralOutOrderIdCallFun;
  CallbackQueues<QuestionCallback> dicQuestionFunc;
  CDKeyCallback cdKeyCallFun;
  CallbackQueues<SurveyCallback> dicSurveyFunc;
  ApkUpdateCallback apkUpdateCallback;
  CallbackQueues<ReportUserDataCallback> reportUserDataCallback;
  DataCallback dataCallFun;
  AuthCertifyCallback authCertifyCallBack;
  PermissionCallback requestPermissionCallBack;
  // Despite its name this belongs to the questionnaire page and has the one-bool signature. Survey
  // callbacks are in dicSurveyFunc.
  QuestionnaireCallback _surveyCallback;
  AccountLevelCallback accountLevelCallBack;
  // Has the same callback type as reportUserDataCallback but is a separate queue, so an action key
  // used in both does not mix privacy answers with account answers.
  CallbackQueues<PrivacyCallback> _privacyCallback;
};

}  // namespace Zn
