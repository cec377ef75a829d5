#pragma once

#include "publisher/core/core_base.h"
#include "publisher/sdk/android_bridge.h"

namespace Zn {

/// Turns each of the general services into one call of Java, under the name that Java knows.
class CoreAndroid : public CoreBase {
 public:
  // Identity, device and settings.
  std::string GetAppName() override { return Bridge().CallFun<std::string>("getAppName"); }
  std::string GetChannel() override { return Bridge().CallFun<std::string>("getChannel"); }
  std::string GetPrjid() override { return Bridge().CallFun<std::string>("getPrjid"); }
  std::string GetAppid() override { return Bridge().CallFun<std::string>("getAppid"); }
  std::string GetAppKey() override { return Bridge().CallFun<std::string>("getAppKey"); }
  std::string GetLsn() override { return Bridge().CallFun<std::string>("getLsn"); }
  std::string GetCLsn() override { return Bridge().CallFun<std::string>("getCLsn"); }
  std::string GetUuid() override { return Bridge().CallFun<std::string>("getUuid"); }
  std::string GetImsi() override { return Bridge().CallFun<std::string>("getImsi"); }
  std::string GetImei() override { return Bridge().CallFun<std::string>("getImei"); }
  std::string GetOaid() override { return Bridge().CallFun<std::string>("getOaid"); }
  std::string GetAndroidId() override { return Bridge().CallFun<std::string>("getAndroidId"); }
  std::string GetVerName() override { return Bridge().CallFun<std::string>("getVerName"); }
  std::string GetCity() override { return Bridge().CallFun<std::string>("getCity"); }
  std::string GetIp() override { return Bridge().CallFun<std::string>("getIp"); }
  std::string getOpenGLVersion() override { return Bridge().CallFun<std::string>("getOpenGLVersion"); }
  std::string GetPackageName() override { return Bridge().CallFun<std::string>("getPkgName"); }
  std::string getKqid() override { return Bridge().CallFun<std::string>("getKqid"); }
  std::string getBuyChannel() override { return Bridge().CallFun<std::string>("getBuyChannel"); }
  std::string getBuyUserId() override { return Bridge().CallFun<std::string>("getBuyUserId"); }
  int GetNetState() override { return Bridge().CallFun<int>("getNetState"); }
  bool GetIsHarmonyOs() override { return Bridge().CallFun<int>("getIsHarmonyOs") == 1; }
  std::string GetLaunchOption() override { return Bridge().CallFun<std::string>("getLaunchOption"); }
  std::string GetHostUrl(const std::string& host, const std::string& pro) override {
    return Bridge().CallFun<std::string>("getHostUrl", host, pro);
  }
  bool IsExistModule(const std::string& moduleName) override {
    return Bridge().CallFun<bool>("isExistModule", moduleName);
  }
  void SetGameName(const std::string& gameName) override { Bridge().CallFun("setGameName", gameName); }
  void SetLoginId(const std::string& loginId) override { Bridge().CallFun("setAccountId", loginId); }
  void SetDebug(bool isDebug) override { Bridge().CallFun("setDebug", isDebug); }
  void setIsShowLog(bool flag) override { Bridge().CallFun("setLogFlag", flag); }
  void ShowVQDebugDialog() override { Bridge().CallFun("showVQDebugDialog"); }
  void GameHolidays() override { Bridge().CallFun("gameHolidays"); }
  void CloseAccount() override { Bridge().CallFun("closeAccount"); }
  void ReportAbTestAction(const std::string& action) override {
    Bridge().CallFun("reportAbTestAction", action);
  }
  void setSceneName(const std::string& name) override { Bridge().CallFun("setSceneName", name); }
  void setNodeInfo(const std::string& nodeInfo) override { Bridge().CallFun("setNodeInfo", nodeInfo); }
  void GetLocationInfo() override { Bridge().CallFun("getLocationInfo"); }

  // Online configuration, switches and files.
  void InitGameConfig(int version) override { Bridge().CallFun("initGameConfig", version); }
  std::string GetConfigValue(const std::string& key) override {
    return Bridge().CallFun<std::string>("getConfigValue", key);
  }
  std::string GetCustomSwitch(const std::string& key) override {
    return Bridge().CallFun<std::string>("getCustomSwitch", key);
  }
  std::string getConfigTalvexValue(const std::string& key) override {
    return Bridge().CallFun<std::string>("getConfigTalvexValue", key);
  }
  bool GetAuditSwitch() override { return Bridge().CallFun<bool>("getAuditSwitch"); }
  std::string getAssetsFileData(const std::string& fileName) override {
    return Bridge().CallFun<std::string>("getAssetsFileData", fileName);
  }
  std::string getUpdateInfo() override { return Bridge().CallFun<std::string>("getUpdateInfo"); }
  void wordFilterUpdate() override { Bridge().CallFun("wordFilterUpdate"); }
  std::string wordFilter(const std::string& sentence) override {
    return Bridge().CallFun<std::string>("wordFilter", sentence);
  }

  // Web pages, links and the store.
  void OpenActivityPage() override { Bridge().CallFun("openActivityPage"); }
  void OpenActivityNotice() override { Bridge().CallFun("openActivityNotice"); }
  void OpenRank() override { Bridge().CallFun("openRank"); }
  void OpenUserAgreement() override { Bridge().CallFun("openUserAgreement"); }
  void OpenUserAgreementByWeb() override { Bridge().CallFun("openUserAgreementByWeb"); }
  void OpenUserAgreementNoCompany() override { Bridge().CallFun("openUserAgreementNoCompany"); }
  void OpenPrivacyPolicy() override { Bridge().CallFun("openPrivacyPolicy"); }
  void OpenDB() override { Bridge().CallFun("openDB"); }
  void OpenFeedback() override { Bridge().CallFun("openFeedback"); }
  void OpenFeedback(const std::string& loginId, const std::string& title) override;
  void OpenMarketPlus(const std::string& url, const std::string& param) override {
    Bridge().CallFun("openMarketPlus", url, param);
  }
  void OpenUrl(const std::string& url) override { Bridge().CallFun("openUrl", url); }
  void OpenInnerUrl(const std::string& url) override { Bridge().CallFun("openInnerUrl", url); }
  void PullLaunchAppList(const std::string& url) override { Bridge().CallFun("pullLaunchAppList", url); }
  void OpenDialogWeb(const std::string& url, const std::string& title) override {
    Bridge().CallFun("openDialogWeb", url, title);
  }
  void OpenActivityWeb(const std::string& url, const std::string& title) override {
    Bridge().CallFun("openActivityWeb", url, title);
  }
  void OpenClientCenter(const std::string& title, const std::string& loginId) override {
    Bridge().CallFun("openClientCenter", title, loginId, true);
  }
  void OpenQuestionnaire(const std::string& url) override { Bridge().CallFun("openQuestionnaire", url); }
  bool OpenNotificationSettings() override { return Bridge().CallFun<bool>("openNotificationSettings"); }
  bool openDeepLink(const std::string& openUrl) override {
    return Bridge().CallFun<int>("openDeepLink", openUrl) == 1;
  }
  bool openZfbDp() override { return Bridge().CallFun<int>("openZfbDp") == 1; }
  void OpenWebGLGame(const std::string& url) override { Bridge().CallFun("OpenWebGLGame", url); }
  void SumbitRankData(int userId, int level, int score, int usedCoins, int leftCoins) override {
    Bridge().CallFun("sumbitRankData", userId, level, score, usedCoins, leftCoins);
  }

  // Local notifications.
  void NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                          const JavaMap& userinfo) override {
    Bridge().CallFun("notifyNotification", id, body, fireDate, unitInterval, userinfo);
  }
  void CancleNotification(int id) override { Bridge().CallFun("cancleNotification", id); }

  // CD keys.
  void UseCDKey(const std::string& dhm) override { Bridge().CallFun("useCDKey", dhm); }
  void GetCDKeyInfo(const std::string& dhm) override { Bridge().CallFun("getDhmInfo", dhm); }
  bool isRedeemEnable() override { return Bridge().CallFun<bool>("redeemEnable"); }
  bool CDKeyIsSupport() override { return Bridge().CallFun<bool>("CDKeyIsSupport"); }

  // The points wall.
  void GetIntegralData() override { Bridge().CallFun("getIntegralData"); }
  void ReportIntegral(const std::string& json) override { Bridge().CallFun("reportIntegral", json); }
  void OpenIntegralActivity() override { Bridge().CallFun("openIntegralActivity"); }
  void getProductData() override { Bridge().CallFun("getProdouctData"); }
  void getProductDataV3() override { Bridge().CallFun("getProdouctDataV3"); }
  void getOrderData(const std::string& outOrderId) override { Bridge().CallFun("getOrderData", outOrderId); }
  void getOrderDataV3(const std::string& outOrderId) override {
    Bridge().CallFun("getOrderDataV3", outOrderId);
  }
  void getLostOrderData() override { Bridge().CallFun("getLostOrderData"); }
  void getLostOrderDataV3() override { Bridge().CallFun("getLostOrderDataV3"); }
  void updateOrderState(const std::string& orderList) override {
    Bridge().CallFun("updateOrderState", orderList);
  }
  void updateOrderStateV3(const std::string& orderList) override {
    Bridge().CallFun("updateOrderStateV3", orderList);
  }
  void openNewIntegralActivity(const std::string& actJson) override {
    Bridge().CallFun("openNewIntegralActivity", actJson);
  }
  void openNewIntegralActivityV3(const std::string& actJson) override {
    Bridge().CallFun("openNewIntegralActivityV3", actJson);
  }

  // Questionnaires and surveys.
  void openQuestionH5(const std::string& winId) override { Bridge().CallFun("openQuestionH5", winId); }
  void getQuestionWinConfig() override { Bridge().CallFun("getQuestionWinConfig"); }
  void getVerForNet() override { Bridge().CallFun("getVerForNet"); }
  int getQuestionResState() override { return Bridge().CallFun<int>("getQuestionResState"); }
  void openSurveyH5(const std::string& winId) override { Bridge().CallFun("openSurveyH5", winId); }
  void getSurveyWinConfig() override { Bridge().CallFun("getSurveyWinConfig"); }
  void getSurveyVerForNet() override { Bridge().CallFun("getSurveyVerForNet"); }
  int getSurveyResState() override { return Bridge().CallFun<int>("getSurveyResState"); }

  // User data and account services.
  void ReportUserData(const std::string& /*userId*/, const std::string& json) override {
    Bridge().CallFun("reportUserData", json);
  }
  void GetReportUserData(const std::string& /*userId*/) override { Bridge().CallFun("getReportUserData"); }
  void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                       AccountType accountType, int lv, int level, int gold,
                       const JavaMap& itemList) override {
    Bridge().CallFun("gameSystemLogin", "", "", "", lv, level, gold, accountType, itemList, openId, wxName,
                     wxHead);
  }
  void gameSystemLogin(const std::string& openId, const std::string& wxName, const std::string& wxHead,
                       AccountType accountType, int lv, int level, int gold, const std::string& itemList,
                       bool /*force*/) override {
    Bridge().CallFun("gameSystemLogin", "", "", "", lv, level, gold, accountType, itemList, openId, wxName,
                     wxHead);
  }
  void gameSystemQuery(const std::string& loginId) override {
    Bridge().CallFun("gameSystemQuery", loginId, "", "", "", 0, 0, 0, 0, "", "", "", "");
  }
  void gameSystemQuery(const std::string& loginId, AccountType accountType,
                       const std::string& itemList) override {
    Bridge().CallFun("gameSystemQuery", loginId, "", "", "", 0, 0, 0, accountType, itemList, "", "", "");
  }
  void gameSystemQuery(const std::string& loginId, const JavaMap& itemList) override {
    Bridge().CallFun("gameSystemQuery", loginId, "", "", "", 0, 0, 0, 0, itemList, "", "", "");
  }
  void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const JavaMap& itemList,
                        const std::string& goldLog, const std::string& toolLog) override {
    Bridge().CallFun("gameSystemReport", loginId, lv, level, gold, itemList, goldLog, toolLog);
  }
  void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                        const std::string& goldLog, const std::string& toolLog) override {
    Bridge().CallFun("gameSystemReport", loginId, lv, level, gold, itemList, goldLog, toolLog);
  }
  void gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                      const std::string& accountHead, const std::string& accountName,
                      AccountType accountType) override {
    Bridge().CallFun("gameSystemBind", loginId, accountId, verifyCode, accountHead, accountName, accountType);
  }
  void GetMailConfig(const std::string& userId) override { Bridge().CallFun("getMailConfig", userId); }
  void GetBlackConfig(const std::string& userId) override { Bridge().CallFun("getBlackConfig", userId); }
  void GetLoginNoticeConfig() override { Bridge().CallFun("getLoginNoticeConfig"); }
  void GetGameNoticeConfig() override { Bridge().CallFun("getGameNoticeConfig"); }
  void setGameSystemUrl(const std::string& url, const std::string& version) override;
  void GetAccountLevel() override { Bridge().CallFun("getAccountLevel"); }

  // Real-name checks, permissions and privacy.
  void SetAuthForceClose(bool isForce) override { Bridge().CallFun("setAuthForceClose", isForce); }
  int GetAuthState() override { return Bridge().CallFun<int>("authState"); }
  void AuthCertify(const std::string& name, const std::string& cardId) override {
    Bridge().CallFun("certification", name, cardId);
  }
  bool IdentityCardVerification(const std::string& cardId) override {
    return Bridge().CallFun<bool>("identityCardVerification", cardId);
  }
  void RequestPermission(const std::string& names) override { Bridge().CallFun("requestPermissions", names); }
  bool GrantedPermission(const std::string& name) override {
    return Bridge().CallFun<bool>("grantedPermission", name);
  }

  // The screen.
  std::string GetScreenSafeRect() override { return Bridge().CallFun<std::string>("getScreenSafeRect"); }
  bool SpecialScreenCheck() override { return Bridge().CallFun<bool>("checkHasCutout"); }
};

}  // namespace Zn
