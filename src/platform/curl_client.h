// Web requests by libcurl. Certificates are verified, and only http and https are spoken.
#pragma once

#include <memory>

#include "engine/web.h"

namespace lantern {

std::unique_ptr<WebClient> MakeCurlClient();

}  // namespace lantern
