#pragma once

#include <string>

#include "engine/java/java_call.h"
#include "publisher/core/core_enums.h"
#include "publisher/core/game_club_base.h"

class Image;
class UiRect;

namespace Zn {

/// The SDK's general services, each with its answer on a platform that lacks it.
class CoreBase {
 public:
  virtual ~CoreBase() = default;

  virtual void init() {}

  // Identity, device and settings.
  virtual std::string GetAppName() { return ""; }
  virtual std::string GetChannel() { return ""; }
  virtual std::string GetPrjid() { return ""; }
  virtual std::string GetAppid() { return ""; }
  virtual std::string GetAppKey() { return ""; }
  virtual std::string GetLsn() { return ""; }
  virtual std::string GetCLsn() { return ""; }
  virtual std::string GetUuid() { return ""; }
  virtual std::string GetImsi() { return ""; }
  virtual std::string GetImei() { return ""; }
  virtual std::string GetOaid() { return ""; }
  virtual std::string GetAndroidId() { return ""; }
  virtual std::string GetVerName() { return ""; }
  virtual std::string GetCity() { return ""; }
  virtual std::string GetIp() { return ""; }
  virtual std::string getOpenGLVersion() { return ""; }
  virtual std::string GetPackageName() { return ""; }
  virtual std::string getKqid() { return ""; }
  virtual std::string getBuyChannel() { return ""; }
  virtual std::string getBuyUserId() { return ""; }
  virtual int GetNetState() { return -1; }
  virtual bool GetIsHarmonyOs() { return false; }
  virtual std::string GetLaunchOption() { return ""; }
  virtual std::string GetHostUrl(const std::string& /*host*/, const std::string& /*pro*/) { return ""; }
  virtual std::string GetDataCdn() { return ""; }
  virtual std::string GetItem(const std::string& /*key*/, const std::string& value) { return value; }
  virtual bool IsExistModule(const std::string& /*moduleName*/) { return true; }
  virtual void SetGameName(const std::string& /*gameName*/) {}
  virtual void SetLoginId(const std::string& /*loginId*/) {}
  virtual void SetDebug(bool /*isDebug*/) {}
  virtual void setIsShowLog(bool /*flag*/) {}
  virtual void ShowVQDebugDialog() {}
  virtual void GameHolidays() {}
  virtual void CloseAccount() {}
  virtual void ReportAbTestAction(const std::string& /*action*/) {}
  virtual void setSceneName(const std::string& /*name*/) {}
  virtual void setNodeInfo(const std::string& /*nodeInfo*/) {}
  virtual void GetLocationInfo() {}

  // Online configuration, switches and files.
  virtual void InitGameConfig(int /*version*/) {}
  virtual std::string GetConfigValue(const std::string& /*key*/) { return ""; }
  virtual std::string GetCustomSwitch(const std::string& /*key*/) { return ""; }
  virtual std::string getConfigTalvexValue(const std::string& /*key*/) { return ""; }
  virtual bool GetAuditSwitch() { return true; }
  virtual std::string getAssetsFileData(const std::string& /*fileName*/) { return ""; }
  virtual std::string getUpdateInfo() { return ""; }
  virtual void wordFilterUpdate() {}
  virtual std::string wordFilter(const std::string& /*sentence*/) { return ""; }

  // Web pages, links and the store.
  virtual void OpenActivityPage() {}
  virtual void OpenActivityNotice() {}
  virtual void OpenRank() {}
  virtual void OpenUserAgreement() {}
  virtual void OpenUserAgreementByWeb() {}
  virtual void OpenUserAgreementNoCompany() {}
  virtual void OpenPrivacyPolicy() {}
  virtual void OpenDB() {}
  virtual void OpenFeedback() {}
  virtual void OpenFeedback(const std::string& /*loginId*/, const std::string& /*title*/) {}
  virtual void OpenMarketPlus(const std::string& /*url*/, const std::string& /*param*/) {}
  virtual void OpenUrl(const std::string& /*url*/) {}
  virtual void OpenInnerUrl(const std::string& /*url*/) {}
  virtual void PullLaunchAppList(const std::string& /*url*/) {}
  virtual void OpenDialogWeb(const std::string& /*url*/, const std::string& /*title*/) {}
  virtual void OpenActivityWeb(const std::string& /*url*/, const std::string& /*title*/) {}
  virtual void OpenClientCenter(const std::string& /*title*/, const std::string& /*loginId*/) {}
  virtual void OpenQuestionnaire(const std::string& /*url*/) {}
  virtual bool OpenNotificationSettings() { return false; }
  virtual bool openDeepLink(const std::string& /*openUrl*/) { return false; }
  virtual bool openZfbDp() { return false; }
  virtual void OpenWebGLGame(const std::string& /*url*/) {}
  virtual void SumbitRankData(int /*userId*/, int /*level*/, int /*score*/, int /*usedCoins*/,
                              int /*leftCoins*/) {}
  virtual void JumpComment() {}
  virtual void RestartMiniProgram() {}
  virtual void ExitMiniProgram() {}
  virtual bool Fastmark() { return false; }
  virtual bool IsSupportExit() { return false; }
  virtual bool IsSupportRestart() { return false; }

  // Local notifications.
  virtual void NotifyNotification(int /*id*/, const std::string& /*body*/, int64_t /*fireDate*/,
                                  int /*unitInterval*/, const JavaMap& /*userinfo*/) {}
  virtual void CancleNotification(int /*id*/) {}
  virtual void CancleNotificationAll() {}

  // CD keys.
  virtual void UseCDKey(const std::string& /*dhm*/) {}
  virtual void GetCDKeyInfo(const std::string& /*dhm*/) {}
  virtual bool isRedeemEnable() { return true; }
  virtual bool CDKeyIsSupport() { return false; }

  // The points wall.
  virtual void GetIntegralData() {}
  virtual void ReportIntegral(const std::string& /*json*/) {}
  virtual void OpenIntegralActivity() {}
  virtual void getProductData() {}
  virtual void getProductDataV3() {}
  virtual void getOrderData(const std::string& /*outOrderId*/) {}
  virtual void getOrderDataV3(const std::string& /*outOrderId*/) {}
  virtual void getLostOrderData() {}
  virtual void getLostOrderDataV3() {}
  virtual void updateOrderState(const std::string& /*orderList*/) {}
  virtual void updateOrderStateV3(const std::string& /*orderList*/) {}
  virtual void openNewIntegralActivity(const std::string& /*actJson*/) {}
  virtual void openNewIntegralActivityV3(const std::string& /*actJson*/) {}

  // Questionnaires and surveys.
  virtual void openQuestionH5(const std::string& /*winId*/) {}
  virtual void getQuestionWinConfig() {}
  virtual void getVerForNet() {}
  virtual int getQuestionResState() { return 0; }
  virtual void openSurveyH5(const std::string& /*winId*/) {}
  virtual void getSurveyWinConfig() {}
  virtual void getSurveyVerForNet() {}
  virtual int getSurveyResState() { return 0; }

  // User data and account services.
  virtual void ReportUserData(const std::string& /*userId*/, const std::string& /*json*/) {}
  virtual void GetReportUserData(const std::string& /*userId*/) {}
  virtual void UpdateWxInfoUserData(const std::string& /*userId*/, const std::string& /*wxHead*/,
                                    const std::string& /*nickName*/, const std::string& /*dataType*/) {}
  virtual void ShareConfigUserData(const std::string& /*userId*/) {}
  virtual void ReceiveAwardUserData(const std::string& /*userId*/, const std::string& /*posId*/) {}
  virtual void UpScoreUserData(const std::string& /*userId*/, const std::string& /*score*/) {}
  virtual void RankListUserData(const std::string& /*userId*/, const std::string& /*pageNum*/) {}
  virtual void gameSystemLogin(const std::string& /*openId*/, const std::string& /*wxName*/,
                               const std::string& /*wxHead*/, AccountType /*accountType*/, int /*lv*/,
                               int /*level*/, int /*gold*/, const JavaMap& /*itemList*/) {}
  virtual void gameSystemLogin(const std::string& /*openId*/, const std::string& /*wxName*/,
                               const std::string& /*wxHead*/, AccountType /*accountType*/, int /*lv*/,
                               int /*level*/, int /*gold*/, const std::string& /*itemList*/, bool /*force*/) {
  }
  virtual void gameSystemExchangeData(const std::string& /*newLoginId*/, int /*oldLv*/, int /*oldLevel*/,
                                      int /*oldGold*/, const std::string& /*oldItemList*/,
                                      const std::string& /*newOpenId*/, const std::string& /*newWxName*/,
                                      const std::string& /*newWxHead*/) {}
  virtual void gameSystemQuery(const std::string& /*loginId*/) {}
  virtual void gameSystemQuery(const std::string& /*loginId*/, AccountType /*accountType*/,
                               const std::string& /*itemList*/) {}
  virtual void gameSystemQuery(const std::string& /*loginId*/, const JavaMap& /*itemList*/) {}
  virtual void gameSystemReport(const std::string& /*loginId*/, int /*lv*/, int /*level*/, int /*gold*/,
                                const JavaMap& /*itemList*/, const std::string& /*goldLog*/,
                                const std::string& /*toolLog*/) {}
  virtual void gameSystemReport(const std::string& /*loginId*/, int /*lv*/, int /*level*/, int /*gold*/,
                                const std::string& /*itemList*/, const std::string& /*goldLog*/,
                                const std::string& /*toolLog*/) {}
  virtual void gameSystemBind(const std::string& /*loginId*/, const std::string& /*accountId*/,
                              const std::string& /*verifyCode*/, const std::string& /*accountHead*/,
                              const std::string& /*accountName*/, AccountType /*accountType*/) {}
  virtual void gameSystemInviteShare(const std::string& /*loginId*/) {}
  virtual void gameSystemInviteAward(const std::string& /*loginId*/, const std::string& /*posId*/) {}
  virtual void gameSystemGiftPanel(const std::string& /*loginId*/) {}
  virtual void gameSystemGiftShare(const std::string& /*loginId*/) {}
  virtual void gameSystemGiftEnter(const std::string& /*loginId*/) {}
  virtual void gameSystemGiftAward(const std::string& /*loginId*/, const std::string& /*awardType*/,
                                   const std::string& /*giftId*/, const std::string& /*shareGiftInfo*/) {}
  virtual void gameSystemUpdateWxInfo(const std::string& /*loginId*/, const std::string& /*wxName*/,
                                      const std::string& /*wxHead*/) {}
  virtual void gameSystemGetRankConfig(const std::string& /*loginId*/) {}
  virtual void gameSystemUpdateRankScore(const std::string& /*loginId*/, const std::string& /*rankId*/,
                                         int /*score*/) {}
  virtual void gameSystemGetRankList(const std::string& /*loginId*/, const std::string& /*rankId*/,
                                     int /*pageNum*/) {}
  virtual void gameSystemLockLogin(const std::string& /*loginId*/) {}
  virtual void gameSystemGetServerTime() {}
  virtual void GetMailConfig(const std::string& /*userId*/) {}
  virtual void GetBlackConfig(const std::string& /*userId*/) {}
  virtual void GetLoginNoticeConfig() {}
  virtual void GetGameNoticeConfig() {}
  virtual void setGameSystemUrl(const std::string& /*url*/, const std::string& /*version*/) {}
  virtual void setUserDataUrl(const std::string& /*url*/, const std::string& /*ver*/) {}
  virtual void GetServerTime() {}
  virtual void GetAccountLevel() {}

  // Real-name checks, permissions and privacy.
  virtual void SetAuthForceClose(bool /*isForce*/) {}
  virtual int GetAuthState() { return 0; }
  virtual void AuthCertify(const std::string& /*name*/, const std::string& /*cardId*/) {}
  virtual bool IdentityCardVerification(const std::string& /*cardId*/) { return false; }
  virtual void closeAutoAlertUserAuth() {}
  virtual void realNameAuthStart() {}
  virtual void SetServeTimeUrl(const std::string& /*url*/) {}
  virtual void RequestPermission(const std::string& /*names*/) {}
  virtual bool GrantedPermission(const std::string& /*name*/) { return false; }
  virtual void GetPrivacySetting() {}
  virtual void RequirePrivacyAuthorize() {}
  virtual void OpenPrivacyContract() {}
  virtual void OnNeedPrivacyAuthorization() {}
  virtual void AgreePrivacy() {}
  virtual void DisagreePrivacy() {}

  // The screen.
  virtual std::string GetScreenSafeRect() { return ""; }
  virtual bool SpecialScreenCheck() { return true; }

  // Mini-game platforms only.
  virtual void gameSystemShareAppMessage(const std::string& /*info*/) {}
  virtual void miniGameInit(const std::string& /*appid*/, const std::string& /*appKey*/,
                            const std::string& /*offerId*/, const std::string& /*cloudEnv*/, int /*payRate*/,
                            const std::string& /*gravityEngineToken*/, bool /*isRelax*/) {}
  virtual void setSubscribe(const std::string& /*templateId*/, const std::string& /*noticeTime*/) {}
  virtual std::string GetOpenCode() { return ""; }
  virtual std::string GetUserCode() { return ""; }
  virtual std::string KqCallFuncReturn(const std::string& /*funcName*/, const std::string& /*arg1*/,
                                       const std::string& /*arg2*/, const std::string& /*arg3*/) {
    return "";
  }
  virtual void GetMiniPushConfig() {}
  virtual void navigateToMiniProgram(const std::string& /*eventId*/, const std::string& /*placement*/,
                                     const std::string& /*pushAppID*/, const std::string& /*openPath*/,
                                     const std::string& /*extraData*/, const std::string& /*envVersion*/,
                                     const std::string& /*shortLink*/) {}
  virtual void GameClubButtonCreate(const UiRect& /*rect*/, const GameClubBase& /*button*/) {}
  virtual void GameClubButtonDestroy() {}
  virtual void GameClubButtonHide() {}
  virtual void GameClubButtonShow() {}
  virtual void GameClubButtonOffTap() {}
  virtual void FeedbackButtonCreate(const UiRect& /*rect*/, const GameClubBase& /*button*/) {}
  virtual void FeedbackButtonDestroy() {}
  virtual void FeedbackButtonHide() {}
  virtual void FeedbackButtonShow() {}
  virtual void FeedbackButtonOffTap() {}
  virtual void MsgSecCheck(const std::string& /*content*/, SceneType /*scene*/, const std::string& /*openid*/,
                           const std::string& /*title*/, const std::string& /*nickname*/,
                           const std::string& /*signature*/) {}
  virtual void OpenPrivacy(const Image& /*image*/, const std::string& /*company*/,
                           const std::string& /*title*/, const std::string& /*color*/,
                           bool /*isShowHeader*/) {}
  virtual void HidePrivacy() {}
  virtual void ShowLoginTip(const Image& /*image*/) {}
  virtual void HideLoginTip() {}
  virtual void ChooseMedia() {}
  virtual void InitMockConfig(const std::string& /*appid*/, const std::string& /*prjId*/,
                              const std::string& /*appKey*/) {}
  virtual void ReportSubscribe(const std::string& /*url*/, const std::string& /*templateId*/) {}
  virtual void UpLoadFile(const std::string& /*path*/) {}
  virtual void AddQuery(const std::string& /*query*/) {}
  virtual bool IsNewUser() { return false; }

 protected:
  CoreBase() = default;
};

/// The implementation for a platform without the SDK: the defaults alone.
class CoreWeb : public CoreBase {};

}  // namespace Zn
