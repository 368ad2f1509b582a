// MD5 and Base64 of a text's bytes. Safe on any thread.
#pragma once

#include <string>
#include <string_view>

namespace lantern::QZT::Encoder {

// As 32 hexadecimal digits in small letters.
std::string MD5(std::string_view text);

std::string Base64Encode(std::string_view text);

// White space is passed over. Throws std::invalid_argument for what is not Base64.
std::string Base64Decode(std::string_view text);

}  // namespace lantern::QZT::Encoder
