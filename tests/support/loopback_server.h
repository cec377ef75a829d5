#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on 127.0.0.1, on threads of its own.
class LoopbackServer {
 public:
  struct Request {
    std::string path;
    std::string contentType;
    std::string body;
  };

  struct Reply {
    int status = 200;
    std::string body;
    /// The Date header; none when empty.
    std::string date;
    /// Holds the reply back until the server is destroyed.
    bool stalls = false;
    /// Sends the body one byte every 100 ms, over and over, until the server is destroyed.
    bool drips = false;
    /// The Location header, for a redirect; none when empty.
    std::string location;
  };

  enum class Security { Plain, SelfSigned };
  using Handler = std::function<Reply(const Request&)>;

  /// The handler is called for one request at a time.
  explicit LoopbackServer(Handler handler, Security security = Security::Plain);
  ~LoopbackServer();

  std::string Url(const std::string& path) const;
  /// The self-signed server's certificate, in PEM; empty for a plain one.
  std::string Certificate() const;
  std::vector<Request> Requests() const;

 private:
  struct State;

  std::unique_ptr<State> state;
};

/// Repeats `step` until the condition holds, leaving other threads time between. False after 30 s.
bool RepeatUntil(const std::function<void()>& step, const std::function<bool()>& condition);
