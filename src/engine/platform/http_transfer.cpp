#include "engine/platform/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr size_t longestBody = 16 << 20;
constexpr int mostRedirects = 8;

HttpTransfer::Settings& CurrentSettings() {
  static HttpTransfer::Settings settings;
  return settings;
}

std::string SchemeOf(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return scheme;
}

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

size_t AppendToBody(char* data, size_t, size_t size, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + size > longestBody) {
    return 0;
  }
  body.append(data, size);
  return size;
}

/// Every byte that a request has sent or received so far, its headers included.
curl_off_t BytesMoved(CURL* easy) {
  curl_off_t received = 0;
  curl_off_t sent = 0;
  long headers = 0;
  curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
  curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &sent);
  curl_easy_getinfo(easy, CURLINFO_HEADER_SIZE, &headers);
  return received + sent + headers;
}

/// Tells when a transfer has moved less than a byte a second for a whole stretch of the given length. The
/// stretch starts again each time the bytes since its start come to at least one for each second. (The
/// library's own check averages the speed over several seconds, so that a POST's body would hide a silent
/// server for that much longer.)
class StallWatch {
 public:
  void Restart(curl_off_t bytes) {
    since = SteadyClock::now();
    bytesSince = bytes;
  }

  bool HasStalled(curl_off_t bytes, int stallSeconds) {
    const double seconds = std::chrono::duration<double>(SteadyClock::now() - since).count();
    if (static_cast<double>(bytes - bytesSince) >= seconds) {
      Restart(bytes);
      return false;
    }
    return seconds >= stallSeconds;
  }

 private:
  SteadyClock::time_point since = SteadyClock::now();
  curl_off_t bytesSince = 0;
};

}  // namespace

struct HttpTransfer::State {
  ~State() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  void Finish(CURLcode code) {
    outcome = code;
    // Closes the connection of a transfer given up on, rather than leaving it to the server.
    curl_multi_remove_handle(multi, easy);
  }

  /// Ends the transfer with the answer, or follows the answer's redirect.
  void Answered(CURLcode code, int status) {
    const char* next = nullptr;
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &next);
    if (code == CURLE_OK && followsRedirects && next && IsRedirect(status)) {
      Redirect(next);
    } else {
      outcome = code;
    }
  }

  /// Sends the request again, to `url`, unless that would leave https for http or go too far.
  void Redirect(const std::string& url) {
    const std::string scheme = SchemeOf(url);
    if (scheme != "https" && (scheme != "http" || wasSecure)) {
      Finish(CURLE_UNSUPPORTED_PROTOCOL);
    } else if (++redirects > mostRedirects) {
      Finish(CURLE_TOO_MANY_REDIRECTS);
    } else {
      curl_multi_remove_handle(multi, easy);
      body.clear();
      curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
      curl_multi_add_handle(multi, easy);
      wasSecure = wasSecure || scheme == "https";
      stallWatch.Restart(0);
    }
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
  std::string body;
  std::optional<CURLcode> outcome;
  bool followsRedirects = false;
  /// Once one of its requests has gone over https, none goes over http.
  bool wasSecure = false;
  int redirects = 0;
  int stallSeconds = 0;
  SteadyClock::time_point deadline;
  StallWatch stallWatch;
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
  // Redirects are followed here, hop by hop, so that each hop's scheme can be weighed against all before it.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  state->followsRedirects = followsRedirects;
  state->wasSecure = SchemeOf(url) == "https";
  // Else a server that never answers, or answers a byte at a time, would keep its owner waiting for ever.
  state->stallSeconds = settings.stallSeconds;
  state->deadline = SteadyClock::now() + std::chrono::seconds(settings.longestSeconds);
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
  const auto timeout = std::chrono::duration_cast<SteadyClock::duration>(
      std::chrono::duration<float>(std::max(timeoutSeconds, 0.0f)));
  transfer.state->deadline = std::min(transfer.state->deadline, SteadyClock::now() + timeout);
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
  State& state = *this->state;
  if (state.outcome) {
    return true;
  }
  int count = 0;
  if (curl_multi_perform(state.multi, &count) != CURLM_OK) {
    state.Finish(CURLE_FAILED_INIT);
  } else if (const CURLMsg* message = curl_multi_info_read(state.multi, &count)) {
    state.Answered(message->data.result, Status());
  } else if (SteadyClock::now() >= state.deadline ||
             state.stallWatch.HasStalled(BytesMoved(state.easy), state.stallSeconds)) {
    state.Finish(CURLE_OPERATION_TIMEDOUT);
  }
  return state.outcome.has_value();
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
