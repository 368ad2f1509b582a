// A developer's tool: sends the whole save document to the save-state endpoint, so that a tester's
// progress can be looked at elsewhere. Nothing is sent unless the setting "upload.host" is there;
// "upload.key" proves the upload to the endpoint.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"

namespace lantern {

namespace QZT {
class CML;
}

class StoreDebugInfo final : public Component {
 public:
  // The preference "tester", or else the name of the device's account.
  static std::string USERNAME();
  static void PrintResults(QZT::CML& document);

  void SendInventory();
  // A failure is logged, and `response` is not called.
  Routine SendInventoryToServer(std::string action, std::function<void(QZT::CML&)> response);

  float timeout_seconds = 10;
};

}  // namespace lantern
