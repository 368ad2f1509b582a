/*
 * Posts the whole save document to a web endpoint and hands the parsed answer to a callback.
 * SendInventory starts the coroutine SendInventoryToServer, which sends one request through
 * PostSave and Query and then looks at the shared reply once a frame until it is done. The action
 * and the sender's name travel in the query, the save in the form. Every early exit leaves the
 * callback uncalled.
 */
#include "progress/save_upload.h"

#include <fmt/core.h>

#include <cctype>

#include "core/encoder.h"
#include "core/utils.h"
#include "data/db.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/prefs.h"
#include "engine/settings.h"
#include "engine/web.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

using QZT::Encoder::MD5;

// Keeps ASCII letters, digits and -._~ and writes any other byte as % and two hex digits, so a
// space becomes %20. The cast matters, because std::isalnum is undefined for a negative char.
std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    const bool plain = (byte < 0x80 && std::isalnum(byte)) ||
                       std::string_view("-._~").find(letter) != std::string_view::npos;
    encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

// Holds the token, so it must never reach a log.
std::string Query(const std::string& action) {
  const std::string user =
      fmt::format("{}-Level-{:03}", StoreDebugInfo::USERNAME(), Inventory::StagesUnlocked());
  const std::string first_item = "action=" + PercentEncoded(action);
  // Hashes the item in its encoded form, just as it opens the query, such as "action=SaveState".
  const std::string digest = MD5(first_item);
  return fmt::format("{}&uname={}&data={}&token={}{}&device=Android&os=1", first_item,
                     PercentEncoded(user), digest, MD5(Settings::Get("upload.key")), digest);
}

std::shared_ptr<const WebReply> PostSave(const std::string& endpoint, const std::string& action,
                                         float timeout_seconds) {
  const std::string save = QZT::Encoder::Base64Encode(Inventory::inventory().ToString(true));
  return SendWebRequest({.url = endpoint + "?" + Query(action),
                         .form = {{"inv", save}},
                         .timeout_seconds = timeout_seconds});
}

}  // namespace

std::string StoreDebugInfo::USERNAME() {
  return Prefs::GetString("tester", CurrentPlatform().device->AccountName());
}

void StoreDebugInfo::PrintResults(QZT::CML& document) {
  Utils::LogWarning(document.ToString(true));
}

void StoreDebugInfo::SendInventory() {
  StartRoutine(SendInventoryToServer("SaveState", PrintResults));
}

// Both arguments are taken by value, since the coroutine goes on after the caller's statement has
// ended and references could dangle.
Routine StoreDebugInfo::SendInventoryToServer(std::string action,
                                              std::function<void(QZT::CML&)> response) {
  const std::string& endpoint = DB::GAMEDATA()[0].DebugURL;
  if (endpoint.empty()) {
    Log::Warning("the save was not uploaded: settings.json has no upload.host");
    co_return;
  }
  // The save is turned into text here, once; progress made while the reply is pending is not in
  // it.
  const auto reply = PostSave(endpoint, action, timeout_seconds);
  while (!reply->done) co_await NextFrame();
  if (!reply->ok()) {
    Log::Warning("the save was not uploaded: " + reply->error);
    co_return;
  }

  // A server may quote the request back, so its words stay out of the real log.
  const std::string_view body = reply->body;
  Utils::Log(body);
  const std::size_t server_warning = body.find("<br />");
  if (server_warning != std::string_view::npos) Utils::Log(body.substr(server_warning));
  if (!response) co_return;
  QZT::CML document;
  // Parses only what comes before the first "<br />": in "<a/><br />Notice" it is found at 4,
  // which leaves "<a/>". When there is none, npos makes substr take the whole body.
  document.ParseFile(body.substr(0, server_warning));
  response(document);
}

}  // namespace lantern
