/*
 * Plays Java's part against the game's managers: a test registers callbacks, sends answers as text
 * with fields parted by "#", and compares what the callbacks wrote into `heard`. Calls that return
 * a value at once read it from `java.results` instead, which a test fills before the call. The
 * managers are reached through their singletons, and most tests hinge on which waiting callback an
 * answer reaches and whether that callback stays registered afterwards.
 */
#include "publisher/core/core_manager.h"

#include "engine/core/text.h"
#include "publisher/core/services/pvp_manager.h"
#include "publisher/core/services/social_manager.h"
#include "publisher/sdk_test.h"

using namespace Zn;
using testing::ElementsAre;

namespace {

class CoreManagerTest : public SdkTest {
 protected:
  static void Send(const std::string& message, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      Answer("CoreManager", message, text);
    }
  }

  /// A callback that notes its name and its arguments.
  auto Note(const std::string& name) {
    // The name is copied, but `this` is not, so the callback may be called only while the fixture
    // lives. An empty argument still gets its separating space, which is why some expected lines
    // end in one.
    return [this, name](const auto&... values) { heard.push_back(Join({name, ToText(values)...}, " ")); };
  }

  CoreManager& core = *CoreManager::Instance();
  std::vector<std::string> heard;
};

TEST_F(CoreManagerTest, ASlotKeepsTheLatestCallbackAndOneThatAsksAgainFromInside) {
  core.InitGameConfig(1, Note("replaced"));
  // The first answer, "1", is heard as False and registers a new callback from inside the running
  // one. The slot must therefore be emptied before its callback is called, or the new one would be
  // lost. The second answer, "0", is heard as True, and the third finds nobody.
  core.InitGameConfig(1, [&](bool result) { core.InitGameConfig(1, Note("again after " + ToText(result))); });
  Send("GetGameConfigCallBack", {"1", "0", "0"});
  EXPECT_THAT(heard, ElementsAre("again after False True"));
}

TEST_F(CoreManagerTest, QueuesAnswerInOrderUnderEachKey) {
  core.getProductData(Note("first"));
  core.getOrderData("id", Note("order"));
  core.getProductDataV3(Note("second"));
  // The number before the first "#" picks the queue. Both product calls wait under 3, so they are
  // served in the order of asking, and "3#nobody" finds that queue empty. The rest is not split
  // further, so "a#b" arrives whole.
  Send("GetIntegralDataCallBack", {"3#a#b", "3#c", "3#nobody", "4#d"});
  EXPECT_THAT(heard, ElementsAre("first a#b", "second c", "order d"));

  heard.clear();
  core.OnNeedPrivacyAuthorization(Note("need"));
  core.RequirePrivacyAuthorize(Note("authorize"));
  // The "need" callback stays registered and hears both of its answers, while "authorize" is used
  // up by its first one, so its second reaches nobody. FALSE in capitals is heard as True.
  Send("PrivacyCallBack", {"need#true#1", "authorize#false#2", "need#FALSE#3", "authorize#true#4"});
  EXPECT_THAT(heard, ElementsAre("need True 1", "authorize False 2", "need True 3"));

  heard.clear();
  core.GetMailConfig("u", Note("mail"));
  core.GetMailConfig("u", Note("mail"));
  core.openQuestionH5("w", Note("question"));
  core.getSurveyWinConfig(Note("survey"));
  // Text that is not JSON reaches the callback as an empty string. In the second answer the "#"
  // inside the JSON must not be taken for a separator.
  Send("ReportUserDataCallBack", {"mail#true#not json", R"(mail#false#{"a":"#"})"});
  // Here "queryPopList#xx" reaches neither the question nor the survey callback; the same key
  // under GetSurveyDataCallBack does reach the survey's.
  Send("GetQuestionDataCallBack", {"queryPopList#xx", "close#1"});
  Send("GetSurveyDataCallBack", {"queryPopList#x"});
  EXPECT_THAT(heard,
              ElementsAre("mail True ", R"(mail False {"a":"#"})", "question True 1", "survey False x"));
}

TEST_F(CoreManagerTest, CdKeyCodesAreTranslatedAndAnUnreadableOneLeavesTheCallbackWaiting) {
  // The first element alone spells out std::pair; it settles the element type to which the other
  // braces are converted.
  for (const auto& [code, expected] :
       {std::pair{"1", CDKeyState::Success}, {"-1", CDKeyState::UnUse}, {"505", CDKeyState::Busy}}) {
    std::vector<CDKeyState> states;
    core.UseCDKey("key",
                  [&](CDKeyState state, const std::string&, const std::string&) { states.push_back(state); });
    // The first answer has no number as its code and the second lacks the third field, so both
    // leave the callback waiting. The third is translated and uses it up, and the last finds
    // nobody, which leaves exactly one state.
    Send("CDKeyCallBack", {"a#word#b", "a#1", "a#" + std::string(code) + "#b", "a#2#b"});
    EXPECT_THAT(states, ElementsAre(expected));
  }
}

TEST_F(CoreManagerTest, ThePointsWallReportsTheOrdersOfItsLastAnswer) {
  // Before an answer has brought orders there is nothing to report, so Java is not called.
  core.ReportIntegralAll(nullptr);
  EXPECT_TRUE(java.CallsOf("reportIntegral").empty());

  core.GetIntegralData([](const auto&) {});
  // The leading 1 marks the list of orders, which the manager keeps for the later report. The
  // numeric id 12 turns into text there, and the quantity is left out.
  Send("GetIntegralDataCallBack", {R"(1#{"ordertList":[{"orderId":"a"},{"orderId":12,"quantity":2}]})"});
  core.ReportIntegralAll([&](int code, const std::string& msg, const auto& orders) {
    Note("report")(code, msg, orders.size());
  });
  EXPECT_EQ(LastCall(), R"(reportIntegral("[{"orderId":"a","status":"2"},{"orderId":"12","status":"2"}]"))");
  // This answer carries no orders, so the count of 2 heard by the callback comes from the kept
  // list.
  Send("GetIntegralDataCallBack", {R"(2#{"ret":"200","msg":"ok"})"});
  EXPECT_THAT(heard, ElementsAre("report 200 ok 2"));
}

TEST_F(CoreManagerTest, LaunchOptionsKeepColonsAndCommas) {
  java.results["getLaunchOption"] = R"({"url":"https://a/b?c=1,2","n":5})";
  EXPECT_EQ(core.GetLaunchOption(), (TextMap{{"url", "https://a/b?c=1,2"}, {"n", "5"}}));
  // Broken JSON gives an empty map, not the part that could still be read.
  java.results["getLaunchOption"] = R"({"url":"https)";
  EXPECT_TRUE(core.GetLaunchOption().empty());
}

TEST_F(CoreManagerTest, TheXmlConfigurationIsReadForThisChannelOnly) {
  java.results["getChannel"] = "shop";
  // The channel has two elements here, the first of them empty, and the value is found in the
  // second. Key "a" exists only under another channel and must not leak through. The entity is
  // decoded and the text of the nested element joined on, giving "x&y".
  java.results["getAssetsFileData"] =
      "<root><other><a>1</a><b>2</b></other><shop/><shop><b>x&amp;<i>y</i></b></shop></root>";
  EXPECT_EQ(core.getGameConfigXmlByKey("a"), "");
  EXPECT_EQ(core.getGameConfigXmlByKey("b"), "x&y");
  // The changed asset takes effect at once, so the earlier answer is not kept, and XML that breaks
  // off gives an empty text.
  java.results["getAssetsFileData"] = "<root><shop><b>x";
  EXPECT_EQ(core.getGameConfigXmlByKey("b"), "");
}

TEST_F(CoreManagerTest, TheSafeAreaIsMeasuredFromTheTopOfTheScreen) {
  const Ref<SceneObject> canvas = Spawn(R"({"base": "UI/Kit/ScreenCanvas", "children": {
    "Box": {"components": {"UiRect": {"anchor": "top", "offset": [0, -150], "size": [200, 100]}}}}})");
  RunFrames();
  const Ref<UiRect> box = canvas->FindChild("Box")->Get<UiRect>();
  // The box's centre lies 150 units below the top and the box is 100 high, so its upper edge is at
  // 100 units. It passes with a safe top of 49 and fails with 51, which puts that edge near pixel
  // 50.
  java.results["getScreenSafeRect"] = R"({"left":0,"top":49,"right":540,"bottom":960})";
  EXPECT_TRUE(core.SafeAreaCheck(box));
  java.results["getScreenSafeRect"] = R"({"left":0,"top":51,"right":540,"bottom":960})";
  EXPECT_FALSE(core.SafeAreaCheck(box));
}

TEST_F(CoreManagerTest, TheUserInfoReachesItsCallbackButItsTokenNotTheLog) {
  const std::string json =
      R"({"nickname":"小明","accesstoken":"SECRET","more":{"access_token":"SECRET"},"age":9})";
  for (const std::string ending : {"#true", "#false"}) {
    // Both answers carry the same JSON; only the flag behind it differs. After "#false" the
    // callback gets an empty token and age, although the text contained them.
    SocialManager::Instance()->GetUserInfo(LoginType::TYPE_WX, [&](bool result, const SocialUserInfo& info) {
      Note("user")(result, info.GetAccessToken(), info.GetValueByKey("age"));
    });
    Answer("SocialManager", "GetUserInfoCallBack", json + ending);
  }
  EXPECT_THAT(heard, ElementsAre("user True SECRET 9", "user False  "));
  // Finding the nickname proves that the answer was logged at all; without it the next check would
  // pass on an empty log. The token has to be masked under both spellings, also inside the nested
  // object.
  EXPECT_TRUE(WasLogged("小明"));
  EXPECT_FALSE(WasLogged("SECRET"));
}

TEST_F(CoreManagerTest, TheQueuedServicesTakeZeroForSuccess) {
  PvpManager::Instance()->PvpGameStart("m", Note("a"));
  PvpManager::Instance()->PvpGameStart("m", Note("b"));
  // Two calls of the same kind wait in line, and each answer serves the one asked first. Zero
  // means True, and what follows the second "#" stays in one piece.
  Answer("PvpManager", "GetPvpInfoCallBack", "0#start#x#y");
  Answer("PvpManager", "GetPvpInfoCallBack", "1#start#");
  EXPECT_THAT(heard, ElementsAre("a True start x#y", "b False start "));
}

}  // namespace
