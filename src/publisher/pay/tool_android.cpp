/*
 * Sends an HTTP POST as a routine that polls the transfer once a frame and then hands the text of
 * the outcome to one of two actions. Request only makes the routine; ToolManager starts it.
 */
#include "publisher/pay/tool_android.h"

#include "engine/core/event.h"
#include "engine/core/text.h"
#include "engine/platform/http_transfer.h"
#include "publisher/sdk/log.h"

namespace Zn {
namespace {

constexpr int kStatusOk = 200;

void Debug(const std::string& message) {
  Extend::Log::Debug("HttpRequest", message);
}

// The parameters are taken by value because the routine outlives the call that made it: references
// to the caller's strings could dangle after the first wait.
Routine Post(std::string url, std::string requestParams, TextAction onSuccess, TextAction onError) {
  Debug("HttpRequest url = " + url + "     requestParams = " + requestParams);
  // The address alone picks the content type: one containing "postLittleGameData" is sent as raw
  // bytes, others as form data.
  const char* contentType =
      Contains(url, "postLittleGameData") ? "application/octet-stream" : "application/x-www-form-urlencoded";
  HttpTransfer transfer = HttpTransfer::Post(url, contentType, requestParams);
  // Even a request that fails at once is answered in a later frame, never inside the call.
  do {
    co_await Wait::NextFrame();
  } while (!transfer.Poll());

  if (transfer.IsNetworkError() || transfer.IsHttpError()) {
    Debug("HttpRequest NetworkError response: " + transfer.ErrorText() +
          ", isHttpError: " + ToText(transfer.IsHttpError()));
    CallIfSet(onError, transfer.ErrorText());
    co_return;
  }
  const std::string& body = transfer.Body();
  Debug("HttpRequest responseCode:" + ToText(transfer.Status()) + "   response: " + body);
  // Status 200 with an empty body goes to onError, which then receives an empty string, so an
  // empty text there does not mean success.
  CallIfSet(transfer.Status() == kStatusOk && !body.empty() ? onSuccess : onError, body);
}

}  // namespace

std::optional<Routine> ToolAndroid::Request(std::string url, std::string requestParams, TextAction onSuccess,
                                            TextAction onError) {
  return Post(std::move(url), std::move(requestParams), std::move(onSuccess), std::move(onError));
}

}  // namespace Zn
