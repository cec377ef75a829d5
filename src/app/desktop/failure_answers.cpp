/*
 * Posts the failure that a waiting request expects, so that the game goes on instead of waiting
 * for a server. Orders have their answer built from the call's own values, while other requests
 * get a fixed text from a table. AnswerWithFailure chooses between them by the method's name, and
 * a method that neither way knows gets no message.
 */
#include "app/desktop/failure_answers.h"

#include "engine/java/java_answers.h"
#include "publisher/sdk/flat_json.h"

namespace {

/// The requests that are answered through one message: the text of each, by Java method.
struct Channel {
  // The object that receives the message, such as "PayManager".
  const char* object;
  // The name of the message; the methods in `texts` share it, so their texts must have the form
  // that this one receiver reads.
  const char* message;
  TextMap texts;
};

// The table is built at the first call and kept. For example, "useCDKey" leads to the text "#4#",
// sent to CoreManager as CDKeyCallBack. A request whose answer arrives through an existing message
// belongs in that entry. No method stands in two entries, which matters because AnswerWithFailure
// doesn't stop at the first match and would post twice.
const std::vector<Channel>& Channels() {
  static const std::vector<Channel> channels = {
      {"CoreManager", "CDKeyCallBack", {{"useCDKey", "#4#"}, {"getDhmInfo", "#4#"}}},
      {"CoreManager",
       "ReportUserDataCallBack",
       {{"reportUserData", "update#false#"},
        {"getReportUserData", "getinfo#false#"},
        {"gameSystemLogin", "login#false#"},
        {"gameSystemQuery", "login#false#"},
        {"gameSystemReport", "report#false#"},
        {"gameSystemBind", "bind#false#"},
        {"getMailConfig", "mail#false#"},
        {"getBlackConfig", "black#false#"},
        {"getLoginNoticeConfig", "loginNotice#false#"},
        {"getGameNoticeConfig", "gameNotice#false#"}}},
      {"CoreManager",
       "GetIntegralDataCallBack",
       {{"getProdouctData", "3#"},
        {"getProdouctDataV3", "3#"},
        {"getOrderData", "4#"},
        {"getOrderDataV3", "4#"},
        {"getLostOrderData", "5#"},
        {"getLostOrderDataV3", "5#"},
        {"updateOrderState", "6#"},
        {"updateOrderStateV3", "6#"}}},
      {"CoreManager",
       "GetQuestionDataCallBack",
       {{"openQuestionH5", "close#0"},
        {"getQuestionWinConfig", "queryPopList#"},
        {"getVerForNet", "downComplete#"}}},
      {"CoreManager",
       "GetSurveyDataCallBack",
       {{"openSurveyH5", "close#0"},
        {"getSurveyWinConfig", "queryPopList#"},
        {"getSurveyVerForNet", "downComplete#"}}},
      {"CoreManager", "AuthCertifyCallBack", {{"certification", "-1##-1"}}},
      {"CoreManager", "RequestPermissionsCallBack", {{"requestPermissions", "{}"}}},
      {"CoreManager", "QuestionnaireCallBack", {{"openQuestionnaire", "false"}}},
      {"CoreManager", "AccountLevelCallBack", {{"getAccountLevel", ""}}},
      {"PayManager", "PayCheckCallBack", {{"showPayFailDialog", "0#Paycancel#"}}},
      {"PayManager",
       "OrderCheckCallBack",
       {{"checkOrderId", "-1#query#"}, {"getUnshippedOrderListInThread", "-1#shipped#"}}},
      {"SocialManager", "LoginCallBack", {{"login", "false"}}},
      {"SocialManager", "GetUserInfoCallBack", {{"getUserInfo", "#false"}}},
      {"SocialManager", "WxConsumerCallBack", {{"openWxCustomer", "1001#未安装微信"}}},
      {"CashManager",
       "GetCashInfoCallBack",
       {{"getCashConfig", "##1"}, {"reportBalance", "##1"}, {"cashMoney", "##1"}}},
      {"NetCashManager",
       "GetNetCashInfoCallBack",
       {{"netCashLogin", "1#guest_login#"},
        {"netCashGetUserInfo", "1#get_user#"},
        {"netCashEnterWallet", "1#wallet#"},
        {"netCashBindWX", "1#bind_wx#"},
        {"netCashBindAL", "1#bind_ali#"},
        {"netCashQuickAward", "1#quick_award_common#"},
        {"netCashCustomWithDraw", "1#custom_withdraw#"},
        {"netCashWXLogin", "1#wx_login#"},
        {"netCashGetPigglyInfo", "1#piggly#"},
        {"netCashGetPiggly", "1#get_piggly#"},
        {"netCashGetRecordRequire", "1#record_require#"},
        {"netCashGetWithDrawConfig", "1#get_withdraw_config#"},
        {"netCashGetRequireWithDraw", "1#require_withdraw#"},
        {"netCashGetNewWithDraw", "1#require_withdraw#"},
        {"netCashGetCoins", "1#get_coins#"},
        {"netCashAwardCoins", "1#award_coins#"},
        {"netCashWithDrawCoins", "1#coins_withdraw#"},
        {"netCashWithdraw", "1#withdraw#"}}},
      {"InviteManager",
       "GetInviteInfoCallBack",
       {{"inviteShare", "1#share#"},
        {"inviteVisit", "1#visit#"},
        {"inviteLogin", "1#login#"},
        {"getInviteInfo", "1#info#"},
        {"getInviteDevoteList", "1#devoteList#"},
        {"getInviteDrawList", "1#withdrawList#"},
        {"inviteADReport", "1#adReport#"},
        {"inviteBindWX", "1#bindwx#"},
        {"inviteWithDraw", "1#withdraw#"},
        {"inviteGetRankInfo", "1#rank#"},
        {"invitePassReport", "1#passReport#"}}},
      {"PvpManager",
       "GetPvpInfoCallBack",
       {{"pvpLogin", "1#login#"},
        {"pvpGameStart", "1#start#"},
        {"pvpReceiveAward", "1#receiveAward#"},
        {"pvpWithDraw", "1#withdraw#"},
        {"pvpAdReport", "1#adReport#"},
        {"pvpWithDrawList", "1#withdrawList#"},
        {"pvpBindWX", "1#bindwx#"},
        {"pvpTicketReport", "1#ticketReport#"}}},
      {"HbGroupManager",
       "GetHbGroupInfoCallBack",
       {{"getChatList", "1#get_session#"},
        {"getWeChatInfo", "1#get_wx#"},
        {"getHbGroupMsg", "1#send_msg#"},
        {"getUserSysInfo", "1#sys_message#"}}},
  };
  return channels;
}

/// The values of an order, whichever of its forms the call has.
TextMap OrderOf(const JavaCall& call) {
  // The long form has the user data next to last, and the short ones last if at all.
  constexpr size_t kLongForm = 9;
  const std::vector<JavaArgument>& arguments = call.arguments;
  // The type of the arguments tells the forms apart: a text in front is the order as flat JSON, a
  // map at the end holds the values by name, and otherwise they are separate arguments. The call
  // must have at least one argument, as `at` throws on an empty list.
  if (const auto* json = std::get_if<std::string>(&arguments.at(0))) {
    return Zn::FromFlatJson(*json);
  }
  if (const auto* map = std::get_if<JavaMap>(&arguments.back())) {
    // A map argument without a value becomes an empty order, which FailOrder then reports under
    // the id "0".
    return map->value_or(TextMap());
  }
  // With nine arguments the user data is at index 7, with two at index 1. The call (12, "abc")
  // gives the id "12" and the user data "abc". If the number is the only argument, the last one is
  // no text, and the user data stays empty.
  const auto* userData =
      std::get_if<std::string>(&arguments[arguments.size() - (arguments.size() == kLongForm ? 2 : 1)]);
  // The first argument has to be a 32-bit integer by now, since std::get throws for another type.
  return {{"id", std::to_string(std::get<int32_t>(arguments[0]))}, {"userdata", userData ? *userData : ""}};
}

// Puts the id and the user data back into the answer, so that it can be matched with its order. Id
// "12" with user data "abc" gives "12#PayNetError#abc"; if both are missing, the text is
// "0#PayNetError#".
void FailOrder(const JavaCall& call) {
  const TextMap order = OrderOf(call);
  // Find gives null for a missing key. The pointers refer to texts inside `order`, which must
  // therefore live until the message is put together.
  const std::string* id = order.Find("id");
  const std::string* userData = order.Find("userdata");
  // Not "Payfail", which would be checked with a pay service that does not exist here.
  JavaAnswers::Post("PayManager", "PayCheckCallBack",
                    (id ? *id : "0") + "#PayNetError#" + (userData ? *userData : ""));
}

}  // namespace

void AnswerWithFailure(const JavaCall& call) {
  // The prefix covers the variants of the order call. No method in the table starts with it, so an
  // order gets one answer and not a second from the loop below.
  if (call.method.starts_with("orderPay")) {
    FailOrder(call);
  }
  for (const Channel& channel : Channels()) {
    if (const std::string* text = channel.texts.Find(call.method)) {
      JavaAnswers::Post(channel.object, channel.message, *text);
    }
  }
}
