/*
 * Sends web requests to a local server and steps the world until each reply is done. Answer gives
 * fixed replies by path, and Fetch hands back a copy of the finished reply. A redirect is followed
 * over HTTP but not to a file, and a failure leaves an empty body and an error text.
 */
#include "engine/web.h"

#include <gmock/gmock.h>

#include "support/http_server.h"
#include "support/test_world.h"

namespace lantern {
namespace {

HttpResponse Answer(const HttpRequest& request) {
  if (request.path == "/moved") return {.status = 302, .headers = {"Location: /here"}};
  if (request.path == "/to-a-file")
    return {.status = 302, .headers = {"Location: file:///etc/passwd"}};
  if (request.path == "/missing") return {.status = 404};
  if (request.path == "/silent") return {.status = 0};
  return {.headers = {"Date: today"}, .body = "hello"};
}

class Web : public testing::Test {
 protected:
  WebReply Fetch(const WebRequest& request) {
    const auto reply = SendWebRequest(request);
    EXPECT_TRUE(Eventually([&] { return reply->done; }, [this] { world_.Step(); }));
    return *reply;
  }

  HttpServer server_{Answer};
  TestWorld world_;
};

TEST_F(Web, GetsFollowsAndPosts) {
  const WebReply moved = Fetch({.url = server_.url() + "/moved"});
  EXPECT_TRUE(moved.ok());
  EXPECT_EQ(moved.body, "hello");

  WebReply head = Fetch({.url = server_.url(), .headers_only = true});
  // Header names are looked up in small letters, although the server sends "Date".
  EXPECT_EQ(head.headers["date"], "today");
  EXPECT_EQ(server_.requests().back().method, "HEAD");

  EXPECT_TRUE(Fetch({.url = server_.url(), .form = {{"save", "a&b=é"}, {"id", "7"}}}).ok());
  // The & and = inside a value are escaped so that they cannot pass for separators, and é becomes
  // its two UTF-8 bytes, C3 and A9.
  EXPECT_EQ(server_.requests().back().body, "save=a%26b%3D%C3%A9&id=7");
}

TEST_F(Web, FailsWithoutQuotingTheRequest) {
  const std::vector<WebRequest> requests{
      {.url = server_.url() + "/missing"},
      {.url = server_.url() + "/silent", .timeout_seconds = 0.05f},
      {.url = server_.url() + "/long", .max_bytes = 4},
      {.url = server_.url() + "/to-a-file"},
      {.url = "file:///etc/passwd"},
  };
  for (const WebRequest& request : requests) {
    SCOPED_TRACE(request.url);
    const WebReply reply = Fetch(request);
    EXPECT_FALSE(reply.ok());
    EXPECT_EQ(reply.body, "");
    // Each address and path above holds a slash, so an error text without one cannot be quoting
    // them.
    EXPECT_THAT(reply.error, testing::Not(testing::HasSubstr("/")));
  }
}

}  // namespace
}  // namespace lantern
