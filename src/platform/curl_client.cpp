/*
 * Runs web requests side by side on one curl multi handle, without blocking the caller. Send
 * starts a transfer and hands out a reply that it shares with the caller, and repeated calls to
 * Poll move the bytes and fill that reply in. A transfer ends when curl reports it done or when
 * the caller lets go of the reply, and the following Poll removes it. Failures arrive as text in
 * the reply's error.
 */
#include "platform/curl_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <list>

#include "platform/owned.h"

namespace lantern {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;

std::string Escape(const std::string& text) {
  const Owned<char, curl_free> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
  return escaped ? escaped.get() : "";
}

// A form with a = "x y" and b = "1" becomes "a=x%20y&b=1".
std::string EncodeForm(const WebRequest& request) {
  std::string form;
  for (const auto& [name, value] : request.form) {
    form += fmt::format("{}{}={}", form.empty() ? "" : "&", Escape(name), Escape(value));
  }
  return form;
}

class Transfer {
 public:
  Transfer(CURLM* multi, const WebRequest& request) : multi_(multi), max_bytes_(request.max_bytes) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    // At least one millisecond, because curl takes 0 to mean no limit: 0.0004 seconds would
    // otherwise be cut down to that.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout_seconds * 1000)));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_NOBODY, static_cast<long>(request.headers_only));
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    // Curl makes its own copy here, so the temporary string may go. Setting the fields also turns
    // the request into a POST.
    if (!request.form.empty()) Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(request).c_str());
    // Without a multi handle this fails too, so the caller still gets a reply, already done and
    // with an error.
    if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }
  // Curl holds the address of this object for Receive, so it must stay where it was built. The
  // list that owns it never moves its elements.
  Transfer(const Transfer&) = delete;
  ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

  bool Is(const CURL* easy) const { return easy == easy_.get(); }
  const std::shared_ptr<WebReply>& reply() const { return reply_; }
  // A count of one means that only this transfer still holds the reply, so nobody is waiting for
  // it.
  bool over() const { return reply_->done || reply_.use_count() == 1; }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    reply_->status = static_cast<int>(status);
    // The -1 picks the last request of a redirect chain. Names are stored in lower case, and when
    // one occurs twice the later value stays.
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, -1, header));) {
      std::string name = header->name;
      for (char& letter : name)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
      reply_->headers[name] = header->value;
    }
    if (result == CURLE_WRITE_ERROR) {
      reply_->error = fmt::format("the reply is longer than {} bytes", max_bytes_);
    } else if (result != CURLE_OK) {
      reply_->error = curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      reply_->error = fmt::format("the server answered with status {}", status);
    }
    reply_->done = true;
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
    const auto& self = *static_cast<Transfer*>(transfer);
    // Returning fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, which Finish
    // reports as a reply that is too long. With a limit of 100 and 60 bytes held, a piece of 50 is
    // refused whole.
    if (self.reply_->body.size() + count > self.max_bytes_) return 0;
    self.reply_->body.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  std::size_t max_bytes_;
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  std::shared_ptr<WebReply> reply_ = std::make_shared<WebReply>();
};

class CurlClient final : public WebClient {
 public:
  std::shared_ptr<const WebReply> Send(const WebRequest& request) override {
    // Most runs of the game never get here, and so never pay for setting the library up.
    static const CURLcode kSetUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!multi_ && kSetUp == CURLE_OK) multi_.reset(curl_multi_init());
    return transfers_.emplace_back(multi_.get(), request).reply();
  }

  void Poll() override {
    transfers_.remove_if([](const Transfer& transfer) { return transfer.over(); });
    // This also covers a multi handle that could not be made: its transfers were over from the
    // start and have just been removed.
    if (transfers_.empty()) return;
    int remaining = 0;
    curl_multi_perform(multi_.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
      for (Transfer& transfer : transfers_) {
        if (message->msg == CURLMSG_DONE && transfer.Is(message->easy_handle))
          transfer.Finish(message->data.result);
      }
    }
  }

 private:
  // Declared before the transfers so that it is destroyed after them, as each one takes its easy
  // handle out of it.
  Owned<CURLM, curl_multi_cleanup> multi_;
  std::list<Transfer> transfers_;
};

}  // namespace

std::unique_ptr<WebClient> MakeCurlClient() { return std::make_unique<CurlClient>(); }

}  // namespace lantern
