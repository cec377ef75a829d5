#include "engine/platform/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

constexpr size_t longestBody = 16 << 20;
constexpr long mostRedirects = 8;
constexpr long kMillisecondsPerSecond = 1000;

HttpTransfer::Settings& CurrentSettings() {
  static HttpTransfer::Settings settings;
  return settings;
}

bool IsHttps(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return scheme == "https";
}

size_t AppendToBody(char* data, size_t, size_t size, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + size > longestBody) {
    return 0;
  }
  body.append(data, size);
  return size;
}

}  // namespace

struct HttpTransfer::State {
  ~State() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
  std::string body;
  std::optional<CURLcode> outcome;
};

HttpTransfer::HttpTransfer(const std::string& url, bool followsRedirects) : state(std::make_unique<State>()) {
  CURL* easy = state->easy;
  const Settings& settings = CurrentSettings();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Addresses come from outside, and must not reach local files or other services.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings.trustedCertificates.empty()) {
    curl_blob certificates{const_cast<char*>(settings.trustedCertificates.data()),
                           settings.trustedCertificates.size(), CURL_BLOB_COPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &certificates);
  }
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, followsRedirects ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
  // What was asked for in private is not then asked for in the open.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(url) ? "https" : "http,https");
  // Else a server that never answers, or answers a byte at a time, would keep its owner waiting for ever.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings.stallSeconds));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(settings.stallSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings.longestSeconds * kMillisecondsPerSecond);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Without this, giving up during a name look-up would hold the frame until the look-up ends.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendToBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state->body);
  curl_multi_add_handle(state->multi, easy);
}

HttpTransfer::HttpTransfer(HttpTransfer&&) noexcept = default;
HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::SetTransferSettings(Settings settings) {
  CurrentSettings() = std::move(settings);
}

HttpTransfer HttpTransfer::Get(const std::string& url, float timeoutSeconds) {
  HttpTransfer transfer(url, true);
  const float seconds = std::min(timeoutSeconds, static_cast<float>(CurrentSettings().longestSeconds));
  curl_easy_setopt(transfer.state->easy, CURLOPT_TIMEOUT_MS,
                   static_cast<long>(seconds * kMillisecondsPerSecond));
  return transfer;
}

HttpTransfer HttpTransfer::Post(const std::string& url, const std::string& contentType,
                                const std::string& body) {
  HttpTransfer transfer(url, false);
  State& state = *transfer.state;
  state.headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
  curl_easy_setopt(state.easy, CURLOPT_HTTPHEADER, state.headers);
  curl_easy_setopt(state.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(state.easy, CURLOPT_COPYPOSTFIELDS, body.data());
  return transfer;
}

bool HttpTransfer::Poll() {
  if (state->outcome) {
    return true;
  }
  int count = 0;
  if (curl_multi_perform(state->multi, &count) != CURLM_OK) {
    state->outcome = CURLE_FAILED_INIT;
  } else if (const CURLMsg* message = curl_multi_info_read(state->multi, &count)) {
    state->outcome = message->data.result;
  }
  return state->outcome.has_value();
}

bool HttpTransfer::IsNetworkError() const {
  return state->outcome.value_or(CURLE_OK) != CURLE_OK;
}

bool HttpTransfer::IsHttpError() const {
  return !IsNetworkError() && Status() >= 400;
}

std::string HttpTransfer::ErrorText() const {
  if (IsNetworkError()) {
    return curl_easy_strerror(*state->outcome);
  }
  return IsHttpError() ? "HTTP status " + std::to_string(Status()) : "";
}

int HttpTransfer::Status() const {
  long status = 0;
  curl_easy_getinfo(state->easy, CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

const std::string& HttpTransfer::Body() const {
  return state->body;
}

std::optional<std::string> HttpTransfer::Header(const std::string& name) const {
  curl_header* header = nullptr;
  if (curl_easy_header(state->easy, name.c_str(), 0, CURLH_HEADER, -1, &header) != CURLHE_OK) {
    return std::nullopt;
  }
  return header->value;
}

std::optional<int64_t> ParseHttpDate(const std::string& text) {
  const time_t seconds = curl_getdate(text.c_str(), nullptr);
  if (seconds < 0) {
    return std::nullopt;
  }
  return seconds;
}
