// Web requests. None blocks a frame: send one, then look at its reply once a frame.
//
//   const auto reply = SendWebRequest(request);
//   while (!reply->done) co_await NextFrame();
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lantern {

struct WebRequest {
  // Only http and https are followed.
  std::string url;
  // When there are any, they are posted as a URL-encoded form.
  std::vector<std::pair<std::string, std::string>> form;
  bool headers_only = false;
  float timeout_seconds = 10;
  // A longer reply fails.
  std::size_t max_bytes = std::size_t{4} << 20;
};

struct WebReply {
  bool ok() const { return done && error.empty(); }

  bool done = false;
  // Why it failed, a status of 400 or more included. Never quotes the request.
  std::string error;
  int status = 0;
  // By their names in lower case.
  std::map<std::string, std::string> headers;
  std::string body;
};

class WebClient {
 public:
  virtual ~WebClient() = default;
  // A request whose reply nobody holds any more is abandoned.
  virtual std::shared_ptr<const WebReply> Send(const WebRequest& request) = 0;
  // Moves the requests on. Called once a frame.
  virtual void Poll() = 0;
};

std::shared_ptr<const WebReply> SendWebRequest(const WebRequest& request);

}  // namespace lantern
