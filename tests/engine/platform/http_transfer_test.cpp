/*
 * Runs transfers against servers on the loopback interface and checks their answers, time limits,
 * redirects and refusals. A transfer moves on by being polled: Finished polls one to its end and
 * hands it back for its result to be read. The servers record the requests they get, which lets a
 * test prove that something was never sent.
 */
#include "engine/platform/http_transfer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>

#include "support/loopback_server.h"

namespace {

using Reply = LoopbackServer::Reply;

// Takes the transfer over and returns it by move, so a test can start, finish and question it in
// one expression.
HttpTransfer Finished(HttpTransfer transfer) {
  EXPECT_TRUE(RepeatUntil([] {}, [&] { return transfer.Poll(); }));
  return transfer;
}

TEST(HttpTransfer, PostsItsBytesAndGivesTheAnswer) {
  LoopbackServer server([](const auto& request) {
    return Reply{201, request.contentType + request.body, "today"};
  });
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string body("a\0+/=", 5);
  const HttpTransfer transfer = Finished(HttpTransfer::Post(server.Url("/"), "x/y", body));
  EXPECT_EQ(transfer.ErrorText(), "");
  EXPECT_EQ(transfer.Status(), 201);
  EXPECT_EQ(transfer.Body(), "x/y" + body);
  EXPECT_EQ(transfer.Header("date"), "today");
  EXPECT_EQ(transfer.Header("Missing"), std::nullopt);
}

TEST(HttpTransfer, DoesNotWaitForASilentServerAndTimesOut) {
  LoopbackServer server([](const auto&) { return Reply{.stalls = true}; });
  HttpTransfer endless = HttpTransfer::Post(server.Url("/"), "x/y", "");
  // Polls until the request has reached the server, and each poll on the way must come back
  // unfinished instead of waiting for the answer.
  ASSERT_TRUE(RepeatUntil([&] { EXPECT_FALSE(endless.Poll()); }, [&] { return !server.Requests().empty(); }));
  EXPECT_FALSE(endless.Poll());
  EXPECT_TRUE(Finished(HttpTransfer::Get(server.Url("/"), 0.2f)).IsNetworkError());
}

TEST(HttpTransfer, EveryTransferEndsWithinItsBounds) {
  HttpTransfer::SetTransferSettings({.stallSeconds = 1, .longestSeconds = 3});
  LoopbackServer server([](const LoopbackServer::Request& request) {
    return request.path == "/silent" ? Reply{.stalls = true} : Reply{.body = "drip", .drips = true};
  });
  const std::string signedBody(300, 's');
  // The seconds are those after which the transfer should end. Silence ends at the stall limit of
  // 1, even where the GET allows 25, unless its own 0.4 comes first. Dripping bytes keep a
  // transfer from stalling, so the limit of 3 on its whole length ends it.
  const struct {
    const char* what;
    std::function<HttpTransfer()> start;
    double seconds;
  } cases[] = {
      {"a POST to a silent server", [&] { return HttpTransfer::Post(server.Url("/silent"), "x/y", ""); }, 1},
      {"a POST of a body to a silent server",
       [&] { return HttpTransfer::Post(server.Url("/silent"), "x/y", signedBody); }, 1},
      {"a GET from a silent server", [&] { return HttpTransfer::Get(server.Url("/silent"), 25); }, 1},
      {"a GET with a time-out of its own", [&] { return HttpTransfer::Get(server.Url("/silent"), 0.4f); },
       0.4},
      {"a POST answered a byte at a time", [&] { return HttpTransfer::Post(server.Url("/drip"), "x/y", ""); },
       3},
      {"a GET answered a byte at a time", [&] { return HttpTransfer::Get(server.Url("/drip"), 25); }, 3},
  };
  // Each case holds a function, not a transfer, so that its clock starts just before the transfer
  // does. A case of 1 second must take between 0.95 and 1.5.
  for (const auto& [what, start, seconds] : cases) {
    const auto began = std::chrono::steady_clock::now();
    EXPECT_TRUE(Finished(start()).IsNetworkError()) << what;
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_GT(took, seconds - 0.05) << what;
    EXPECT_LT(took, seconds + 0.5) << what;
  }
}

TEST(HttpTransfer, ARedirectNeverLeavesHttpsForHttpAndAPostFollowsNone) {
  LoopbackServer elsewhere([](const auto&) { return Reply{200, "elsewhere"}; });
  // Captured by reference and filled in once the secure server has its address; the plain server
  // reads it when a request comes.
  std::string secureUrl;
  LoopbackServer plain([&](const LoopbackServer::Request& request) {
    return request.path == "/loop" ? Reply{.status = 302, .location = "/loop"}
           : request.path == "/up" ? Reply{.status = 301, .location = secureUrl + "/down"}
                                   : Reply{.status = 307, .location = elsewhere.Url("/")};
  });
  LoopbackServer secure(
      [&](const LoopbackServer::Request& request) {
        return request.path == "/end"   ? Reply{200, "end"}
               : request.path == "/hop" ? Reply{.status = 302, .location = "/end"}
                                        : Reply{.status = 302, .location = elsewhere.Url("/")};
      },
      LoopbackServer::Security::SelfSigned);
  secureUrl = secure.Url("");
  // Without this trust the requests to the secure server would fail on its certificate, and the
  // refusals below would prove nothing about redirects.
  HttpTransfer::SetTransferSettings({.trustedCertificates = secure.Certificate()});

  EXPECT_EQ(Finished(HttpTransfer::Get(secure.Url("/hop"), 25)).Body(), "end");
  EXPECT_TRUE(Finished(HttpTransfer::Get(secure.Url("/down"), 25)).IsNetworkError());
  EXPECT_TRUE(Finished(HttpTransfer::Get(plain.Url("/up"), 25)).IsNetworkError()) << "http, https, then http";
  // Failing is not enough: the plain server at the end must not even have been asked.
  EXPECT_TRUE(elsewhere.Requests().empty());
  // The redirect itself is the POST's answer, so its body is not sent on to another address.
  EXPECT_EQ(Finished(HttpTransfer::Post(plain.Url("/"), "x/y", "signed")).Status(), 307);
  EXPECT_TRUE(elsewhere.Requests().empty());
  // The same redirect is followed for a GET, since it goes from http to http and gives up no
  // encryption.
  EXPECT_EQ(Finished(HttpTransfer::Get(plain.Url("/"), 25)).Body(), "elsewhere");

  const size_t before = plain.Requests().size();
  EXPECT_TRUE(Finished(HttpTransfer::Get(plain.Url("/loop"), 25)).IsNetworkError());
  EXPECT_EQ(plain.Requests().size() - before, 9u) << "the request and eight redirects";
}

TEST(HttpTransfer, RefusesAnUntrustedCertificate) {
  LoopbackServer server([](const auto&) { return Reply(); }, LoopbackServer::Security::SelfSigned);
  EXPECT_THAT(Finished(HttpTransfer::Get(server.Url("/"), 20)).ErrorText(),
              testing::HasSubstr("certificate"));
  // The connection broke off during the handshake, before any request was sent.
  EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpTransfer, RefusesOtherSchemesAndEndlessBodies) {
  // 17 << 20 is 17 MiB, more than a transfer accepts. The other two addresses fail without a
  // server: one has a file scheme and one is empty.
  LoopbackServer server([](const auto&) { return Reply{200, std::string(17 << 20, 'x')}; });
  for (const std::string& url : {std::string("file:///etc/passwd"), std::string(), server.Url("/")}) {
    EXPECT_TRUE(Finished(HttpTransfer::Get(url, 25)).IsNetworkError()) << url;
  }
}

}  // namespace
