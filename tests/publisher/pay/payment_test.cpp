/*
 * Runs payments from the order to the final callback, with Java's report sent by Answer and the
 * payment service played by a loopback server. Java's text starts the process, after which the
 * manager asks the service with a signed query, and the reply settles the outcome. Each test
 * scripts the replies in `replies`, from which the server takes one per query, so both missing and
 * surplus queries show up. Game time is moved on frame by frame because the manager waits before
 * it asks.
 */
#include <openssl/evp.h>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/platform/http_transfer.h"
#include "publisher/pay/pay_manager.h"
#include "publisher/pay/tool_manager.h"
#include "publisher/sdk/timer_task.h"
#include "publisher/sdk_test.h"
#include "support/loopback_server.h"

using namespace Zn;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

using Reply = LoopbackServer::Reply;

const std::string kAppKey = "the-app-key";
// A payment counts when the state is SUCCESS and it has not been consumed yet; the tests spoil one
// part at a time.
const Reply kPaid = {200, R"({"code":200,"payId":"9","isConsume":"false","tradeState":"SUCCESS"})"};

// The service's side of the protocol, written apart from the game's.

Json ReadQuery(const std::string& body) {
  const std::string base64 = body.substr(std::string("value=").size());
  // The extra byte stays zero and ends the text, since EVP_DecodeBlock writes no terminator of its
  // own. Four characters decode to at most three bytes, so the buffer is large enough.
  std::vector<unsigned char> bytes(base64.size() + 1);
  EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(base64.data()), base64.size());
  return Json::Parse(reinterpret_cast<const char*>(bytes.data())).value_or(Json());
}

bool IsSigned(const Json& query) {
  std::string text;
  // Fields are joined in alphabetical order and empty ones left out, with the app key last. A
  // query without a trade id signs "appid=app&nonceStr=...&timestamp=...&key=the-app-key".
  for (const std::string key : {"appid", "nonceStr", "timestamp", "transactionId"}) {
    text += query[key].AsText().empty() ? "" : key + "=" + query[key].AsText() + "&";
  }
  text += "key=" + kAppKey;
  unsigned char digest[16];
  EVP_Digest(text.data(), text.size(), digest, nullptr, EVP_md5(), nullptr);
  std::string hex;
  for (const unsigned char byte : digest) {
    // High half first, in capitals: the byte 0xA7 becomes "A7".
    hex += {"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 15]};
  }
  return query["sign"].AsText() == hex;
}

class PaymentTest : public SdkTest {
 protected:
  PaymentTest() {
    java.results["getHostUrl"] = server.Url("/pay/order/v3/query");
    java.results["getAppid"] = "app";
    java.results["getAppKey"] = kAppKey;
  }

  PayManager::OrderPayCallbackHandler Note() {
    return [this](PayStatus status, int payId, const std::string& userData, const std::string& orderId) {
      heard.push_back(Join({EnumName(status), ToText(payId), userData, orderId}, " "));
    };
  }

  /// Orders, has Java report `result`, and gives what the order's callback hears in the end.
  std::string Pay(const std::string& result, std::vector<Reply> serviceReplies) {
    replies = std::move(serviceReplies);
    heard.clear();
    pay.OrderPay(7, Note());
    Answer("PayManager", "PayCheckCallBack", result);
    // Each frame moves game time by 0.1 seconds, so the waits between queries pass while the real
    // exchange goes on.
    EXPECT_TRUE(RepeatUntil([] { RunFrames(1, 0.1); }, [&] { return !heard.empty(); }));
    // Ten more seconds give a second callback or a surplus query time to appear. A second callback
    // would show up behind " and " in the result.
    RunSeconds(10);
    EXPECT_THAT(replies, testing::IsEmpty());
    return Join(heard, " and ");
  }

  Reply Serve(const LoopbackServer::Request& request) {
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    // An empty script means one query more than expected. It gets a 403 and fails the test at
    // once, as does a wrong signature.
    if (!IsSigned(ReadQuery(request.body)) || replies.empty()) {
      ADD_FAILURE() << "a query that is unsigned or one too many: " << request.body;
      return {403};
    }
    const Reply next = replies.front();
    replies.erase(replies.begin());
    return next;
  }

  PayManager& pay = *PayManager::Instance();
  std::vector<std::string> heard;
  std::vector<Reply> replies;
  // Declared last, the server is built when `replies` already exists and is destroyed before it,
  // which its handler relies on.
  LoopbackServer server{[this](const auto& request) { return Serve(request); }};
};

TEST_F(PaymentTest, APaymentIsConfirmedByASignedQuery) {
  WallClock::Simulate(WallClock::kUnixEpochTicks + 1'700'000'000 * WallClock::kTicksPerSecond);
  const std::string tradeId = "t\",\"appid\":\"evil\\\n单>>>???";
  EXPECT_EQ(Pay("7#Paysuccess#u#" + tradeId, {kPaid}), "PaySuccess 9 u " + tradeId);

  const Json query = ReadQuery(server.Requests().at(0).body);
  EXPECT_EQ(query["appid"].AsText(), "app");
  EXPECT_EQ(query["transactionId"].AsText(), tradeId);
  // The clock started at 1700000000, so the query is made two to three seconds later.
  EXPECT_THAT(query["timestamp"].AsText(), testing::MatchesRegex("170000000[23]"));
  EXPECT_THAT(query["nonceStr"].AsText(), testing::MatchesRegex("[a-zA-Z0-9]{25}"));
  EXPECT_THAT(java.CallsOf("getHostUrl"), ElementsAre(R"(getHostUrl("p", "/pay/order/v3/query"))"));
  EXPECT_THAT(java.CallsOf("ClearTradeInfoList"), SizeIs(1));
  EXPECT_FALSE(WasLogged(kAppKey));
}

TEST_F(PaymentTest, TheServiceDecidesAndNotJava) {
  // Java reports a failure, but the service knows the payment, so it succeeds with the service's
  // id 9. An already consumed payment fails despite Java's success. Code 404 is final and keeps
  // Java's id 7, and a cancelled payment sends no query at all.
  EXPECT_EQ(Pay("7#Payfail#u", {kPaid}), "PaySuccess 9 u ");
  EXPECT_EQ(Pay("7#Paysuccess#u", {{200, ReplaceAll(kPaid.body, "false", "true")}}), "PayFail 9 u ");
  EXPECT_EQ(Pay("7#Paysuccess#u", {{200, R"({"code":404})"}}), "PayFail 7 u ");
  EXPECT_EQ(Pay("7#Paycancel#u#t", {}), "PayCancel 7 u t");
}

TEST_F(PaymentTest, ErrorsAndGarbageAreRetriedUpToFiveQueries) {
  const Reply badId = {200, ReplaceAll(kPaid.body, "9", "nine")};
  const std::string result = "7#Paysuccess#u#trade-0000001";
  // A 500, an empty body, a page that is no JSON, an unreadable id and a 202 with a good body each
  // cost one query. After the fifth the payment ends with a net error under Java's id.
  EXPECT_EQ(Pay(result, {{500, "down"}, {200, ""}, {200, "<html>\xFF"}, badId, {202, kPaid.body}}),
            "PayNetError 7 u trade-0000001");
  // The trade may be reported again, and no handler of the first round is left to take the answer.
  EXPECT_EQ(Pay(result, {{200, "[1]"}, badId, kPaid}), "PaySuccess 9 u trade-0000001");
}

TEST_F(PaymentTest, TheQueryFollowsNoRedirectAndIsAskedAgain) {
  LoopbackServer elsewhere([](const auto&) { return kPaid; });
  const std::string away = elsewhere.Url("/pay/order/v3/query");
  // A redirect counts as a failed query, even one that leads back to the same server. Four of them
  // leave just the fifth and last query for the good reply.
  EXPECT_EQ(Pay("7#Paysuccess#u", {{.status = 307, .location = away},
                                   {.status = 308, .location = away},
                                   {.status = 301, .location = away},
                                   {.status = 308, .location = server.Url("/again")},
                                   kPaid}),
            "PaySuccess 9 u ");
  EXPECT_THAT(elsewhere.Requests(), testing::IsEmpty());
  EXPECT_THAT(server.Requests(),
              testing::Each(testing::Field(&LoopbackServer::Request::path, "/pay/order/v3/query")));
}

TEST_F(PaymentTest, AQueryThatIsNeverAnsweredEndsAsAnError) {
  // The first reply sends nothing and runs into the stall limit. The second keeps dripping, so
  // only the limit on the whole transfer ends it.
  HttpTransfer::SetTransferSettings({.stallSeconds = 1, .longestSeconds = 2});
  EXPECT_EQ(Pay("7#Paysuccess#u", {{.stalls = true}, {.body = "{", .drips = true}, kPaid}),
            "PaySuccess 9 u ");
}

TEST_F(PaymentTest, AnAnswerLeavesAnotherPaymentsWaitingQueryAlone) {
  replies = {{200, R"({"code":404})"}, kPaid};
  pay.SetInventoryCallBack(Note());
  pay.OrderPay(7, Note());
  Answer("PayManager", "PayCheckCallBack", "7#Paysuccess#u#first");
  RunSeconds(2.5);
  Answer("PayManager", "PayCheckCallBack", "8#Paysuccess#u#second");
  // The first payment's query is out after 3.2 seconds, while the second payment, reported 0.7
  // seconds ago, is still waiting to ask. The final 404 for the first must not cancel that wait.
  RunSeconds(0.7);
  // Time stands still until the first answer is in.
  ASSERT_TRUE(RepeatUntil([] { RunFrames(1, 0); }, [&] { return heard.size() == 1; }));
  ASSERT_TRUE(RepeatUntil([] { RunFrames(1, 0.1); }, [&] { return heard.size() == 2; }));
  EXPECT_THAT(heard, ElementsAre("PayFail 7 u first", "PaySuccess 8 u second"));
}

TEST_F(PaymentTest, ARepeatedReportIsRefusedAndAnOrderMadeInsideTheCallbackSurvives) {
  // The order for 8 is made while the callback for 7 runs, so clearing the slot afterwards would
  // wipe it out. The repeated report carries the same trade id; if it were let through, Note would
  // hear a 7.
  pay.OrderPay(7, [this](const auto&...) { pay.OrderPay(8, Note()); });
  for (const char* result : {"7#Paycancel#u#trade-0000001", "7#Paycancel#u#trade-0000001", "8#Paycancel#v"}) {
    Answer("PayManager", "PayCheckCallBack", result);
  }
  EXPECT_THAT(heard, ElementsAre("PayCancel 8 v "));
}

TEST(ToolManager, KeyValueTextGoesThereAndBack) {
  const TextMap entries = {{"b", "2"}, {"a", ""}};
  EXPECT_EQ(ToolManager::DicToString(entries), "b|2\\a|\\");
  // Parts without exactly one bar, "x" and "y|1|2", are skipped, while "a|" is kept with an empty
  // value.
  EXPECT_EQ(ToolManager::StringToDic("b|2\\x\\a|\\y|1|2"), entries);
  // A key that appears twice is an error, not an overwrite.
  EXPECT_THROW(ToolManager::StringToDic("a|1\\a|2"), std::invalid_argument);
}

}  // namespace
