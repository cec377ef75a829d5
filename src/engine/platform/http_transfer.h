#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

/// One HTTP or HTTPS request and its answer. It never blocks: its owner calls Poll once a frame until that
/// says it is done. Certificates are checked. Destroying the transfer abandons it.
class HttpTransfer {
 public:
  /// The time-out is in seconds of the machine's own clock.
  static HttpTransfer Get(const std::string& url, float timeoutSeconds);
  /// Has no time-out.
  static HttpTransfer Post(const std::string& url, const std::string& contentType, const std::string& body);

  HttpTransfer(HttpTransfer&&) noexcept;
  ~HttpTransfer();

  /// Does the work that can be done without waiting, and returns whether the transfer has ended.
  bool Poll();

  /// No whole answer came: an unreachable host, a bad certificate, a time-out, an absurdly long body.
  bool IsNetworkError() const;
  /// The answer's status is 400 or above.
  bool IsHttpError() const;
  /// Describes either kind of error; empty when there is none.
  std::string ErrorText() const;

  int Status() const;
  const std::string& Body() const;
  std::optional<std::string> Header(const std::string& name) const;

 private:
  struct State;

  explicit HttpTransfer(const std::string& url);

  std::unique_ptr<State> state;
};

/// The value of a header such as Date, in seconds since 1970 UTC.
std::optional<int64_t> ParseHttpDate(const std::string& text);
