// A web server on the loopback address that answers as the test tells it to.
//
//   HttpServer server([](const HttpRequest&) { return HttpResponse{.body = "hello"}; });
//   SendWebRequest({.url = server.url() + "/greeting"});
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lantern {

struct HttpRequest {
  std::string method;
  std::string path;
  std::string body;
};

struct HttpResponse {
  // 0 never answers, and keeps the caller waiting.
  int status = 200;
  // Whole lines, such as "Date: ...".
  std::vector<std::string> headers;
  std::string body;
};

class HttpServer {
 public:
  // Called on the server's own thread.
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  explicit HttpServer(Handler handler);
  HttpServer(const HttpServer&) = delete;
  ~HttpServer();

  // "127.0.0.1:port", and the same after "http://".
  const std::string& host() const { return host_; }
  std::string url() const { return "http://" + host_; }
  std::vector<HttpRequest> requests() const;

 private:
  void Serve(int connection);

  Handler handler_;
  int listener_;
  std::string host_;
  mutable std::mutex mutex_;
  std::vector<HttpRequest> requests_;
  std::thread thread_;
};

// For what takes real time, as a reply does: calls `step` until `done`. False after half a minute.
[[nodiscard]] bool Eventually(const std::function<bool()>& done,
                              const std::function<void()>& step = {});

}  // namespace lantern
