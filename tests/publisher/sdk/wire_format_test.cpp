// What Java receives, for the operations whose name or arguments are not simply their own.

#include "publisher/ads/ad_manager.h"
#include "publisher/analytics/tj_manager.h"
#include "publisher/core/core_manager.h"
#include "publisher/core/services/net_cash_manager.h"
#include "publisher/core/services/pvp_manager.h"
#include "publisher/glue/tj.h"
#include "publisher/pay/pay_manager.h"
#include "publisher/pay/pay_param.h"
#include "publisher/sdk_test.h"

using namespace Zn;

namespace {

using WireFormatTest = SdkTest;

// Runs each operation against the fake Java host and compares the last recorded call, written out
// as text. That text puts strings in quotes without escaping what is inside them, so a JSON
// argument appears exactly as Java would get it.
TEST_F(WireFormatTest, CallsReachJavaAsItExpectsThem) {
  CoreManager& core = *CoreManager::Instance();
  ADManager& ads = *ADManager::Instance();
  TjManager& tj = *TjManager::Instance();
  PayManager& pay = *PayManager::Instance();
  // This constructor takes no price or pay code: the JSON then has price 0 and isUseConfig 1. The
  // absent push value becomes "1", and the custom text is sent twice, as userdata and as custom.
  const PayParam order(7, "g", "t", 2, 30, "L", "coin", "c\"", std::nullopt, "u");
  // With its own price, description and code, isUseConfig is 0. An empty push value is kept as
  // empty, unlike an absent one.
  const PayParam orderWithoutPush(7, 5, "d", "pc", "g", "t", 2, 30, "L", "coin", "c", "", "u");

  // The lambdas capture the locals above by reference, so they must run within this test. Among
  // the less obvious rows, a system URL gains its final slash only if it lacks one, and mode "2"
  // is not passed on while "3" is. In the scaled ad, 51 and 11 are halved with the fraction
  // dropped, giving 25 and 5.
  const std::pair<Action, std::string> cases[] = {
      {[&] { core.getProductDataV3(nullptr); }, "getProdouctDataV3()"},
      {[&] { core.OpenFeedback("id", ""); }, R"(openFeedback("id"))"},
      {[&] { core.OpenClientCenter("t", "id"); }, R"(openClientCenter("t", "id", true))"},
      {[&] { core.setGameSystemUrl("u", "2"); }, R"(setGameSystemUrl("u/"))"},
      {[&] { core.setGameSystemUrl("u/", "3"); }, R"(setGameSystemUrl("u/", "3"))"},
      {[&] {
         // The permission names travel as one string, joined by "#".
         core.RequestPermission({"a", "b", "c"}, nullptr);
       },
       R"(requestPermissions("a#b#c"))"},
      {[&] { core.gameSystemLogin("o", "n", "h", AccountType::QQ, 4, 5, 6, "items", true, nullptr); },
       R"(gameSystemLogin("", "", "", 4, 5, 6, 2, "items", "o", "n", "h"))"},
      {[&] { ads.OpenAd("p", 1, 2, 3, 4); }, R"(openYsAd("p", 1, 2, 3, 4))"},
      {[&] { ads.OpenYsAd("p", 100.f, 51.f, 11.f, 20.f, 1080.f, 1920.f); },
       R"(openYsAd("p", 50, 25, 5, 10, 1))"},
      {[&] { ads.OpenYsAd(nullptr, "p"); }, R"(openYsAd("p", 0, 0, 0, 0, 1))"},
      {[&] { ads.SetWakeAdFlag(true); }, "setHideAdFlag(1)"},
      {[&] { tj.TJCustomEvent("e", "label"); }, R"(TJCustomEvent("e", "label"))"},
      {[&] { tj.TjPayOnAccount("T1"); }, R"(TJChargeResult("T1"))"},
      {[&] { tj.SetTjLevelId("1\"2"); }, R"(setTjParameter("{"level_id":"1\"2"}"))"},
      {[&] { tj.SetCommonParameter({}); }, R"(setCommonParameter("{}"))"},
      {[&] {
         // The keys keep the order given, z before a. Letters outside ASCII and the slash go
         // through as they are, while the backslash and the newline are escaped.
         tj.SetTjArtifact({{"z", "宝/é"}, {"a", "\\\n"}});
       },
       R"(setTrackArtifact("{"z":"宝/é","a":"\\\n"}"))"},
      {[&] { TJ::Self_Explore_Fix("3"); }, R"(TJCustomEvent("self_explore", {fix=0_3}))"},
      {[&] {
         // A text map reaches Java as a map, not as JSON text.
         pay.OrderPay(1, TextMap{{"id", "7"}}, nullptr);
       },
       "orderPay(1, {id=7})"},
      {[&] { pay.OrderPay(order, nullptr); },
       R"(orderPay("{"id":7,"price":0,"payDesc":"","payCode":"","userdata":"c\"","giftId":"g","giftType":"t",)"
       R"("giftNum":2,"giftPrice":30,"levelId":"L","tokenType":"coin","custom":"c\"","payPush":"1","userId":"u",)"
       R"("isUseConfig":1,"extParams":"{}"}"))"},
      {[&] { pay.OrderPay(orderWithoutPush, nullptr); },
       R"(orderPay("{"id":7,"price":5,"payDesc":"d","payCode":"pc","userdata":"c","giftId":"g","giftType":"t",)"
       R"("giftNum":2,"giftPrice":30,"levelId":"L","tokenType":"coin","custom":"c","payPush":"","userId":"u",)"
       R"("isUseConfig":0,"extParams":"{}"}"))"},
      {[] { NetCashManager::Instance()->NetCashBind("o", "t", nullptr, "nick", " "); },
       R"(netCashBindAL("o"))"},
      {[] { NetCashManager::Instance()->NetCashLimitWithdraw("d", 1.5f, nullptr, "u"); },
       R"(netCashWithdraw("u", "d", 1.5))"},
      {[] { PvpManager::Instance()->PvpLogin(nullptr); }, R"(pvpLogin("", "", ""))"},
  };
  for (const auto& [call, expected] : cases) {
    // Only the last call is compared, so an operation that makes several is judged by its final
    // one.
    call();
    EXPECT_EQ(LastCall(), expected);
  }
}

}  // namespace
