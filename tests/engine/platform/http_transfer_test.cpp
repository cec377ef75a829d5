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
