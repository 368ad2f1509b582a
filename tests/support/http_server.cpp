/*
 * Accepts connections on one background thread and serves them one after another, in the order
 * they arrive. Each request is parsed, recorded under the mutex and passed to the handler, whose
 * response is written back. Sockets stay open until the server is destroyed, which is how a
 * response with status 0 leaves its caller waiting. The destructor ends the accept loop and joins
 * the thread before members go away.
 */
#include "support/http_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <sstream>

namespace lantern {
namespace {

// False when the peer has closed, the receive timeout has passed or the read has failed; callers
// treat these alike.
bool ReceiveMore(int connection, std::string& received) {
  std::array<char, 4096> bytes{};
  const auto count = recv(connection, bytes.data(), bytes.size(), 0);
  if (count > 0) received.append(bytes.data(), count);
  return count > 0;
}

HttpRequest ReceiveRequest(int connection) {
  constexpr std::string_view kEndOfHead = "\r\n\r\n";
  constexpr std::string_view kLength = "Content-Length: ";
  std::string head;
  while (head.find(kEndOfHead) == head.npos) {
    if (!ReceiveMore(connection, head)) return {};
  }
  // The read that completes the head may already hold part of the body. With a length of 5 and
  // "he" received, the loop below waits for three more bytes. A head that was cut short gives an
  // empty request instead, which Serve drops.
  HttpRequest request{.body = head.substr(head.find(kEndOfHead) + kEndOfHead.size())};
  std::istringstream(head) >> request.method >> request.path;
  const auto field = head.find(kLength);
  const std::size_t length =
      field == head.npos ? 0 : std::stoul(head.substr(field + kLength.size()));
  while (request.body.size() < length && ReceiveMore(connection, request.body)) {
  }
  return request;
}

}  // namespace

HttpServer::HttpServer(Handler handler)
    : handler_(std::move(handler)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port is left at 0, so the system picks a free one and getsockname reads it back. Servers
  // in parallel tests thus do not collide.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw std::runtime_error("cannot listen on the loopback address");
  }
  host_ = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
  // A proxy of this machine's could not reach it.
  setenv("no_proxy", "127.0.0.1", 1);

  thread_ = std::thread([this] {
    std::vector<int> connections;
    for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
      Serve(connections.emplace_back(connection));
    }
    for (const int connection : connections) close(connection);
  });
}

HttpServer::~HttpServer() {
  // Shutting the listener down makes the blocked accept fail, which ends the thread's loop. The
  // descriptor is closed only after the join, so its number cannot be reused while the thread
  // still holds it.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
}

std::vector<HttpRequest> HttpServer::requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

void HttpServer::Serve(int connection) {
  // Limits each read, not the whole request. Without it a silent client would block the thread,
  // and with it the destructor's join.
  const timeval patience{.tv_sec = 5};
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  const HttpRequest request = ReceiveRequest(connection);
  if (request.method.empty()) return;
  {
    // The lock is released before the handler runs, so a handler may call requests() without
    // deadlock.
    const std::scoped_lock lock(mutex_);
    requests_.push_back(request);
  }
  const HttpResponse response = handler_(request);
  if (response.status == 0) return;

  std::string text = fmt::format("HTTP/1.1 {} \r\nConnection: close\r\nContent-Length: {}\r\n",
                                 response.status, response.body.size());
  for (const std::string& header : response.headers) text += header + "\r\n";
  // HEAD keeps the Content-Length of the body but leaves the body out, as HTTP has it.
  text += "\r\n" + (request.method == "HEAD" ? "" : response.body);
  // A caller that has hung up gives an error here; without the flag it would raise SIGPIPE and
  // could end the test program.
  send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

bool Eventually(const std::function<bool()>& done, const std::function<void()>& step) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    // Real time, not the simulated clock, because the awaited work runs on other threads.
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (step) step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace lantern
