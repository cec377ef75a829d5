// How PayManager follows a pay result from Java, through the order queries, to the order's callback.

#include "engine/core/text.h"
#include "publisher/core/core_manager.h"
#include "publisher/pay/pay_manager.h"
#include "publisher/sdk/log.h"
#include "publisher/sdk/timer_task.h"

namespace Zn {

using Extend::Log;
using Extend::TimerTask;

namespace {

constexpr int kMostQueries = 5;
constexpr int kHeartbeatsBeforeQuery = 3;
/// Shorter trade ids are placeholders, which may repeat.
constexpr size_t kLongestPlaceholderId = 10;
/// Takes the place of the last trade id when that trade may be reported again.
constexpr const char* kNoTrade = "1";

PayStatus StatusOf(const std::string& word) {
  if (word == "Paysuccess") {
    return PayStatus::PaySuccess;
  }
  if (word == "Paycancel") {
    return PayStatus::PayCancel;
  }
  if (word == "PayNetError") {
    return PayStatus::PayNetError;
  }
  // "Payfail", and any word that is not known.
  return PayStatus::PayFail;
}

}  // namespace

struct PayManager::Confirmation {
  /// By value, as the callback may replace itself.
  void Tell(OrderPayCallbackHandler callback) const { CallIfSet(callback, status, payId, userData, tradeId); }

  PayStatus status;
  int payId;
  std::string userData;
  std::string tradeId;
  int queryCount = 0;
  std::weak_ptr<Extend::Task> task;
};

void PayManager::PayCheckCallBack(const std::string& param) {
  Log::Debug(Tag, "PayCheckCallBack param = " + param);
  const std::vector<std::string> fields = SplitFields(param, 4);
  const std::optional<int> payId = ParseInt(fields[0]);
  if ((!_payCallFun && !_inventoryCallFun) || fields.size() < 3 || !payId) {
    return;
  }
  Confirmation result = {StatusOf(fields[1]), *payId, fields[2]};
  if (fields.size() == 4) {
    result.tradeId = fields[3];
    if (result.tradeId == _tradeId && _tradeId.size() > kLongestPlaceholderId) {
      Log::Error(Tag, "PayCheckCallBack === 同一订单多次回调 orderId: " + _tradeId);
      return;
    }
    _tradeId = result.tradeId;
  }
  if (result.status == PayStatus::PayNetError) {
    _tradeId = kNoTrade;
  }

  if (_payCallFun) {
    Log::Debug(Tag, "PayCheckCallBack 执行支付回调");
    if (result.status == PayStatus::PayCancel || result.status == PayStatus::PayNetError) {
      result.Tell(std::exchange(_payCallFun, nullptr));
    } else {
      // A reported failure is checked too: the money may have been taken all the same.
      Log::Debug(Tag, "PayCheckCallBack 添加query_order定时器, 3s秒后执行");
      ScheduleQuery(std::make_shared<Confirmation>(result));
    }
  } else {
    Log::Debug(Tag, "PayCheckCallBack 执行补单回调");
    result.Tell(_inventoryCallFun);
  }
  if (!result.tradeId.empty()) {
    mInterface->ClearTradeInfoList(result.tradeId);
  }
}

void PayManager::ScheduleQuery(const std::shared_ptr<Confirmation>& confirmation) {
  // The task list has no heartbeat until the core manager exists.
  CoreManager::Instance();
  const auto query = [this, confirmation](int) {
    Log::Debug(Tag, ++confirmation->queryCount == 1 ? "PayCheckCallBack QueryOrder 收到结果回调查询订单状态"
                                                    : "PayCheckCallBack QueryOrder 网络原因失败，再次请求");
    QueryOrderInGame(confirmation->tradeId, [this, confirmation](int ret, const std::string& result) {
      OnQueryAnswer(confirmation, ret, result);
    });
  };
  confirmation->task = TimerTask::AddTask(kHeartbeatsBeforeQuery, WhileAlive(query), "query_order", 1);
}

void PayManager::OnQueryAnswer(const std::shared_ptr<Confirmation>& confirmation, int ret,
                               const std::string& result) {
  Log::Debug(Tag, "PayCheckCallBack 移除query_order定时器");
  // Not by its target, which the tasks of other payments share.
  TimerTask::RemoveTask(confirmation->task.lock());
  // An answer that cannot be read says no more about the order than a failed query: it is asked again, and
  // the order ends as a network error in the end, instead of waiting for ever.
  if (ret < 0 || !Conclude(*confirmation, ret, result)) {
    OnQueryFailed(confirmation, result);
  }
}

void PayManager::OnQueryFailed(const std::shared_ptr<Confirmation>& confirmation, const std::string& result) {
  if (confirmation->queryCount < kMostQueries) {
    Log::Debug(Tag, "PayCheckCallBack 查询失败 继续查询 result:" + result);
    ScheduleQuery(confirmation);
    return;
  }
  _tradeId = kNoTrade;
  Log::Debug(Tag, "PayCheckCallBack QueryOrder 定时器循环次数达到上限，停止请求");
  CallOnce(_payCallFun, PayStatus::PayNetError, confirmation->payId, confirmation->userData,
           confirmation->tradeId);
}

bool PayManager::Conclude(const Confirmation& confirmation, int ret, const std::string& result) {
  Log::Debug(Tag, "PayCheckCallBack 查询成功 result:" + result);
  const std::optional<QueryOrderInfo> info = ReadAnswer<QueryOrderInfo>(result);
  if (!info) {
    return false;
  }
  Log::Debug(Tag, "PayCheckCallBack 查询成功 isConsume:" + info->isConsume);
  Log::Debug(Tag, "PayCheckCallBack 查询成功 tradeState:" + info->tradeState);
  const bool paid = info->isConsume == "false" && info->tradeState == "SUCCESS";

  if (!_payCallFun) {
    if (paid && confirmation.status == PayStatus::PaySuccess) {
      Log::Debug(Tag, "PayCheckCallBack 执行补单回调");
      confirmation.Tell(_inventoryCallFun);
    }
    return true;
  }
  const std::optional<int> payId = paid || ret == 1 ? ParseInt(info->payId) : confirmation.payId;
  if (!payId) {
    return false;
  }
  if (paid) {
    Log::Debug(Tag, "PayCheckCallBack 执行支付回调");
  }
  CallOnce(_payCallFun, paid ? PayStatus::PaySuccess : PayStatus::PayFail, *payId, confirmation.userData,
           confirmation.tradeId);
  return true;
}

}  // namespace Zn
