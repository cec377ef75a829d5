/*
 * Floods the managers' message handlers with broken, cut off and randomly damaged answers while a
 * callback waits behind each of them. `grants` counts whatever a callback was given, such as a
 * finished ad or a paid order, so hostile text must leave it at zero. Messages are queued by Post
 * and taken by the game in later frames. The last tests fill that queue to its limit and check
 * what is dropped, what still gets in and in which order it is heard.
 */
#include "engine/core/text.h"
#include "publisher/ads/ad_manager.h"
#include "publisher/core/core_manager.h"
#include "publisher/core/services/cash_manager.h"
#include "publisher/core/services/hb_group_manager.h"
#include "publisher/core/services/invite_manager.h"
#include "publisher/core/services/net_cash_manager.h"
#include "publisher/core/services/pvp_manager.h"
#include "publisher/core/services/social_manager.h"
#include "publisher/glue/ad_manager.h"
#include "publisher/pay/pay_manager.h"
#include "publisher/sdk_test.h"
#include "support/json_damage.h"
#include "support/pick.h"

using namespace Zn;

namespace {

// Each object stands with the stems of its messages, to which AnswerEverything adds "CallBack".
// The stems are split at single spaces, so a literal continued on the next line needs its trailing
// space.
const std::pair<const char*, const char*> kHandlers[] = {
    {"CoreManager",
     "GetGameConfig CDKey GetIntegralData IntegralOutOrderId GetQuestionData GetSurveyData ReportUserData "
     "Privacy ApkUpdate AuthCertify RequestPermissions Questionnaire AccountLevel Data GetSceneName"},
    {"ADManager", "Video Msg CoolSplash"},
    {"PayManager", "PayCheck OrderCheck"},
    {"SocialManager", "Login GetUserInfo WxConsumer"},
    {"CashManager", "GetCashInfo"},
    {"NetCashManager", "GetNetCashInfo"},
    {"InviteManager", "GetInviteInfo"},
    {"PvpManager", "GetPvpInfo"},
    {"HbGroupManager", "GetHbGroupInfo"},
};

std::vector<std::string> HostileTexts() {
  // Some entries aim at number conversion: 4294967296 is 2 to the power of 32 and would become 0,
  // the success code, if cut to 32 bits, as would 0.5 if truncated. The text with zero bytes needs
  // its length, or it would end at the first of them. The long runs of brackets test deep nesting.
  std::vector<std::string> texts = {
      "",
      " ",
      "#",
      "##",
      "####",
      "null",
      "[]",
      "{}",
      "{0}{1}%s%n",
      std::string("\0#\0#\0", 5),
      "\xFF\xFE#\xC0\x80#\xED\xA0\x80",
      "\xFF#true",
      "99999999999999999999#99999999999999999999#9",
      R"({"adName":"item_mfzs","adResult":"0","status":"0"})",
      R"({"adName":"item_mfzs","adResult":4294967296,"status":4294967296})",
      R"({"adName":"item_mfzs","adResult":0.5,"status":null})",
      std::string(1 << 20, 'x'),
      std::string(1 << 20, '#'),
      std::string(1 << 20, '['),
      "1#" + std::string(1 << 20, '{'),
  };
  // Good answers, cut off at every length before the part that grants something is whole.
  for (const std::string whole :
       {R"({"adName":"item_mfzs","adResult":0})", R"({"status":0})", "7#Paysuccess#", "1#consume#",
        "0#login#", "close#", "login#true#", "a#1#", "true"}) {
    // The length stops one short of the whole, so "close#" gives "c" up to "close" but not the
    // full text.
    for (size_t length = 1; length < whole.size(); ++length) {
      texts.push_back(whole.substr(0, length));
    }
  }
  // By themselves these two are whole answers.
  std::erase(texts, "0");
  std::erase(texts, "true");
  return texts;
}

/// Some fields in the forms that the handlers know, and then a damaged record.
std::string DamagedAnswer(RandomStream& chance) {
  static const std::vector<std::string> words = {
      "0",     "1",     "2",    "3",  "7",       "-1",         "2147483647", "",         "true",     "false",
      "close", "login", "need", "id", "consume", "Paysuccess", "Show",       "OpenFail", "item_mfzs"};
  static const std::vector<std::string> records = {
      R"({"adName":"item_mfzs","adResult":0,"ecpm":1.5,"openType":"video","status":0})",
      R"({"ordertList":[{"kbOrderId":"k","orderId":"a","productId":"p","quantity":2}]})",
      R"({"ret":"200","msg":"ok"})",
      R"({"status":0,"requestCode":1,"list":[{"permission":"camera","grantResult":0}]})",
      R"({"flag":1,"progressType":0,"downurl":"u","version":"2","tips":"t","errCode":0})",
      R"({"openid":"o","accesstoken":"t","nickname":"n","userInfo":"{\"age\":9}"})",
      R"({"code":200,"payId":"7","payPrice":1,"isConsume":"false","tradeState":"SUCCESS"})"};
  JsonDamage damage(chance);
  Json record = Json::Parse(Pick(chance, records)).value();
  // The count may be zero, so some records stay intact and get past the parser into the handler's
  // own code.
  for (int count = chance.Int(0, 3); count > 0; --count) {
    damage.Spoil(record);
  }
  std::string text;
  // Each field brings its separator, so the result has the shape the handlers split, such as
  // "7#Paysuccess#" followed by a record. Many combinations make no sense for the handler that
  // gets them, which is intended.
  for (int count = chance.Int(0, 4); count > 0; --count) {
    text += Pick(chance, words) + "#";
  }
  // About seven texts in ten end in the record, the others in a plain word. Spoil changed the
  // parsed record, whereas Mangle works on the finished text and can break its syntax, which
  // happens to about one in ten.
  text += chance.Value() < 0.7f ? record.Dump() : Pick(chance, words);
  return chance.Value() < 0.1f ? damage.Mangle(text) : text;
}

class HostileAnswersTest : public SdkTest {
 protected:
  /// Leaves a callback waiting behind every handler.
  void AskForEverything() {
    // The generic tail lets one lambda serve callbacks with different further arguments. Adding a
    // bool raises the count by one when it is true.
    const auto flag = [this](bool granted, const auto&...) { grants += granted; };
    const auto ignore = [](const auto&...) {};
    const auto adResult = [this](ADResult result, const ADParam*) { grants += result == ADResult::Success; };
    const auto payResult = [this](PayStatus status, const auto&...) {
      grants += status == PayStatus::PaySuccess;
    };

    CoreManager& core = *CoreManager::Instance();
    core.InitGameConfig(1, flag);
    core.UseCDKey("key",
                  [this](CDKeyState state, const auto&...) { grants += state == CDKeyState::Success; });
    // Each delivered order counts, so a single one made up from broken text fails the test.
    core.GetIntegralData([this](const auto& orders) { grants += orders.size(); });
    core.SetIntegralReportCallback(ignore);
    core.SetIntegralOutOrderIdCallback(ignore);
    core.openQuestionH5("w", flag);
    core.openSurveyH5("w", flag);
    core.gameSystemQuery("id", flag);
    core.RequirePrivacyAuthorize(flag);
    core.SetApkUpdateInfoCallBack([this](const UpdateInfo& info) { grants += info.CanUpdate(); });
    core.AuthCertify("name", "card", ignore);
    core.RequestPermission({"camera"}, flag);
    core.OpenQuestionnaire("url", flag);
    core.GetAccountLevel(ignore);
    core.GetServerTime(ignore);

    ADManager::Instance()->OpenAd("item_mfzs", adResult, flag);
    ADManager::Instance()->ShowMsgAD("item_mfzs", nullptr, {}, adResult, nullptr);
    ADManager::Instance()->SetCoolSplashCallBack(ignore);
    ADManager::Instance()->RegisterAdClickedCallFun(ignore);
    PayManager::Instance()->OrderPay(7, payResult);
    PayManager::Instance()->SetInventoryCallBack(payResult);
    // For this callback 1 stands for success, unlike the ad results, where the answers carry 0.
    PayManager::Instance()->ConsumeOrder("order", [this](int ret, const auto&) { grants += ret == 1; });
    SocialManager::Instance()->Login(LoginType::TYPE_WX, flag);
    SocialManager::Instance()->GetUserInfo(LoginType::TYPE_WX, flag);
    SocialManager::Instance()->OpenWxCustomer("company", "url", ignore);
    CashManager::Instance()->getCashConfig(flag);
    NetCashManager::Instance()->NetCashLogin(flag);
    InviteManager::Instance()->InviteLogin(flag);
    PvpManager::Instance()->PvpLogin(flag);
    HbGroupManager::Instance()->getChatList(flag);
  }

  void AnswerEverything(const std::string& text) {
    for (const auto& [object, messages] : kHandlers) {
      for (const std::string& message : Split(messages, ' ')) {
        JavaAnswers::Post(object, message + "CallBack", text);
      }
    }
    JavaAnswers::Post("ADManager", "AdStart", text);
    // Post merely queues, whereas Answer also lets the game take the messages. Being last in line,
    // this one brings the earlier ones with it, so the callbacks have run when the method returns.
    Answer("ADManager", "AdClicked", text);
  }

  size_t grants = 0;
};

TEST_F(HostileAnswersTest, CrashNothingAndGrantNothing) {
  java.results["isAdReady"] = true;
  for (const std::string& text : HostileTexts()) {
    AskForEverything();
    AnswerEverything(text);
    // The text is cut for the failure message because some entries are a megabyte long.
    ASSERT_EQ(grants, 0u) << text.substr(0, 80);
    // This guards the table of handlers: a misspelt object or message would reach nobody and pass
    // the check on grants without testing anything.
    ASSERT_FALSE(WasLogged("Nothing takes Java's message"));
    logLines.clear();
  }

  // What the hostile answers left waiting, or asked anew, still hears a good one.
  AskForEverything();
  // The counter-check: a good answer must still be granted. Without it, zero grants could also
  // mean that no callback was listening any more.
  EndVideo("item_mfzs", 0);
  EXPECT_GT(grants, 0u);
}

// Any exception in a handler is an engine fault, which fails the test.
TEST_F(HostileAnswersTest, DamagedAnswersCauseNoFault) {
  java.results["isAdReady"] = true;
  // The fixed seed repeats the same texts in each run, so a failure can be reproduced.
  RandomStream chance(1);
  for (int round = 0; round < 2000; ++round) {
    const std::string text = DamagedAnswer(chance);
    AskForEverything();
    AnswerEverything(text);
    // Grants are not checked here, since a record that escaped damage may rightly grant something.
    ASSERT_EQ(Faults::Count(), 0) << text.substr(0, 400);
    logLines.clear();
    // Both records would otherwise grow through 2000 rounds.
    java.calls.clear();
  }
}

TEST_F(HostileAnswersTest, AFullQueueDropsWhatComesAndSaysSoOnceUntilItHasEmptied) {
  std::vector<int> clicks;
  ADManager::Instance()->RegisterAdClickedCallFun(
      [&](const std::string& text) { clicks.push_back(ParseInt(text).value()); });
  const auto flood = [] {
    // Ten messages more than the queue holds, so the last ten are dropped.
    for (size_t number = 0; number < JavaAnswers::kMostWaiting + 10; ++number) {
      JavaAnswers::Post("ADManager", "AdClicked", std::to_string(number));
    }
    // The queue is still full, and this further drop must not cause a second warning.
    EXPECT_TRUE(JavaAnswers::DropIfFull("ADManager", "AdClicked"));
  };
  const auto warnings = [this] {
    return std::ranges::count_if(logLines, [](const std::string& line) {
      return Contains(line, "Java sends faster than the game takes its messages");
    });
  };

  flood();
  // The game may need several frames for a full queue; the bound ends the loop if messages are
  // missing.
  for (int frame = 0; frame < 1000 && clicks.size() < JavaAnswers::kMostWaiting; ++frame) {
    RunFrames();
  }
  // One more frame would bring to light a message beyond the limit.
  RunFrames();
  EXPECT_EQ(clicks.size(), JavaAnswers::kMostWaiting);
  EXPECT_TRUE(std::ranges::is_sorted(clicks));
  EXPECT_EQ(warnings(), 1);

  // With the queue emptied nothing is dropped, and the warning is armed again, so the second flood
  // adds exactly one.
  EXPECT_FALSE(JavaAnswers::DropIfFull("ADManager", "AdClicked"));
  flood();
  RunFrames();
  EXPECT_EQ(warnings(), 2);
}

TEST_F(HostileAnswersTest, AnAdsOrAPaymentsAnswerGetsThroughAFullQueueInItsTurn) {
  java.results["isAdReady"] = true;
  size_t clicks = 0;
  ADManager::Instance()->RegisterAdClickedCallFun([&](const std::string&) { ++clicks; });
  std::vector<std::string> heard;
  ZNTOOL::AdManager::Instance()->OpenAd(ZNTOOL::ADNAME::fast_mfzs, [&](bool paid) {
    // Noting the clicks heard so far makes the ad's place in the queue visible.
    heard.push_back((paid ? "paid after " : "unpaid after ") + std::to_string(clicks));
  });
  PayManager::Instance()->ConsumeOrder("order", [&](int, const std::string& text) { heard.push_back(text); });

  for (size_t number = 0; number < JavaAnswers::kMostWaiting + 10; ++number) {
    JavaAnswers::Post("ADManager", "AdClicked", std::to_string(number));
  }
  // The queue is full of clicks by now. The answers for the ad and the payment are taken in
  // regardless, because losing one would lose a reward or an order, while the click after them is
  // dropped.
  JavaAnswers::Post("ADManager", "VideoCallBack", R"({"adName":"fast_mfzs","adResult":0})");
  JavaAnswers::Post("PayManager", "OrderCheckCallBack", "1#consume#checked");
  JavaAnswers::Post("ADManager", "AdClicked", "dropped");
  for (int frame = 0; frame < 1000 && heard.size() < 2; ++frame) {
    RunFrames();
  }
  // Getting in past the limit does not mean jumping the line: the ad is heard after all the queued
  // clicks, and the payment after the ad.
  EXPECT_THAT(heard,
              testing::ElementsAre("paid after " + std::to_string(JavaAnswers::kMostWaiting), "checked"));
  EXPECT_EQ(clicks, JavaAnswers::kMostWaiting);
}

TEST_F(HostileAnswersTest, AMessageThatNothingTakesIsOnlyLogged) {
  // The message name is a real one, but no object is registered as Nobody, so the outcome is a log
  // line naming both.
  Answer("Nobody", "VideoCallBack", "");
  EXPECT_TRUE(WasLogged("Nothing takes Java's message VideoCallBack to Nobody"));
}

}  // namespace
