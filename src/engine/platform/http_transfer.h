#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

/// One HTTP or HTTPS request and its answer. It never blocks: its owner calls Poll once a frame until that
/// says it is done. Certificates are checked, and every transfer ends, within the bounds of the settings.
/// Destroying the transfer abandons it.
///
/// A GET follows up to eight redirects, and once one of its requests has gone over https, none goes over
/// http, whichever scheme it began on. A POST follows none: its body, which may be signed, goes only where
/// its owner sent it, and a redirect is simply the answer.
class HttpTransfer {
 public:
  /// What every transfer keeps to. A change holds for the transfers that start after it. Times are in
  /// seconds of the machine's own clock.
  struct Settings {
    /// A transfer that moves less than a byte a second for this long ends as a network error, and so
    /// does a connection that takes this long to be made. Bytes sent count as much as bytes received.
    int stallSeconds = 20;
    /// As does a transfer that lasts longer than this in all.
    int longestSeconds = 60;
    /// PEM certificates to trust in place of the system's, such as a test's own; the system's when empty.
    std::string trustedCertificates;
  };

  static void SetTransferSettings(Settings settings);

  /// The time-out, which may be shorter than the settings' bound, is in seconds of the machine's clock.
  static HttpTransfer Get(const std::string& url, float timeoutSeconds);
  /// Bounded by the settings alone.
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

  HttpTransfer(const std::string& url, bool followsRedirects);

  std::unique_ptr<State> state;
};

/// The value of a header such as Date, in seconds since 1970 UTC.
std::optional<int64_t> ParseHttpDate(const std::string& text);
