#include "engine/platform/http_transfer.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"

namespace {

using Reply = LoopbackServer::Reply;

HttpTransfer Finished(HttpTransfer transfer) {
  EXPECT_TRUE(RepeatUntil([] {}, [&] { return transfer.Poll(); }));
  return transfer;
}

TEST(HttpTransfer, PostsItsBytesAndGivesTheAnswer) {
  LoopbackServer server([](const auto& request) {
    return Reply{201, request.contentType + request.body, "today"};
  });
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
  ASSERT_TRUE(RepeatUntil([&] { EXPECT_FALSE(endless.Poll()); }, [&] { return !server.Requests().empty(); }));
  EXPECT_FALSE(endless.Poll());
  EXPECT_TRUE(Finished(HttpTransfer::Get(server.Url("/"), 0.2f)).IsNetworkError());
}

TEST(HttpTransfer, EveryTransferEndsWithinItsBounds) {
  HttpTransfer::SetTransferSettings({.stallSeconds = 1, .longestSeconds = 3});
  LoopbackServer server([](const LoopbackServer::Request& request) {
    return request.path == "/silent" ? Reply{.stalls = true} : Reply{.body = "drip", .drips = true};
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(Finished(HttpTransfer::Post(server.Url("/silent"), "x/y", "")).IsNetworkError());
  EXPECT_TRUE(Finished(HttpTransfer::Post(server.Url("/drip"), "x/y", "")).IsNetworkError());
  EXPECT_TRUE(Finished(HttpTransfer::Get(server.Url("/drip"), 25)).IsNetworkError());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(12));
}

TEST(HttpTransfer, ARedirectNeverLeavesHttpsForHttpAndAPostFollowsNone) {
  LoopbackServer elsewhere([](const auto&) { return Reply{200, "elsewhere"}; });
  LoopbackServer plain([&](const auto&) { return Reply{.status = 307, .location = elsewhere.Url("/")}; });
  LoopbackServer secure(
      [&](const LoopbackServer::Request& request) {
        return request.path == "/end"   ? Reply{200, "end"}
               : request.path == "/hop" ? Reply{.status = 302, .location = "/end"}
                                        : Reply{.status = 302, .location = elsewhere.Url("/")};
      },
      LoopbackServer::Security::SelfSigned);
  HttpTransfer::SetTransferSettings({.trustedCertificates = secure.Certificate()});

  EXPECT_EQ(Finished(HttpTransfer::Get(secure.Url("/hop"), 25)).Body(), "end");
  EXPECT_TRUE(Finished(HttpTransfer::Get(secure.Url("/down"), 25)).IsNetworkError());
  EXPECT_TRUE(elsewhere.Requests().empty());
  EXPECT_EQ(Finished(HttpTransfer::Post(plain.Url("/"), "x/y", "signed")).Status(), 307);
  EXPECT_TRUE(elsewhere.Requests().empty());
  EXPECT_EQ(Finished(HttpTransfer::Get(plain.Url("/"), 25)).Body(), "elsewhere");
}

TEST(HttpTransfer, RefusesAnUntrustedCertificate) {
  LoopbackServer server([](const auto&) { return Reply(); }, LoopbackServer::Security::SelfSigned);
  EXPECT_THAT(Finished(HttpTransfer::Get(server.Url("/"), 20)).ErrorText(),
              testing::HasSubstr("certificate"));
  EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpTransfer, RefusesOtherSchemesAndEndlessBodies) {
  LoopbackServer server([](const auto&) { return Reply{200, std::string(17 << 20, 'x')}; });
  for (const std::string& url : {std::string("file:///etc/passwd"), std::string(), server.Url("/")}) {
    EXPECT_TRUE(Finished(HttpTransfer::Get(url, 25)).IsNetworkError()) << url;
  }
}

}  // namespace
