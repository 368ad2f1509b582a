/*
 * Wraps libcrypto's digest and Base64 block functions for strings, sizing the buffers they write
 * into and checking what they report. Decoding is stricter than the library, whose result is
 * accepted only after its length and padding have been checked.
 */
#include "core/encoder.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "core/strings.h"

namespace lantern::QZT::Encoder {
namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string MD5(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("this system's libcrypto does not offer MD5");
  }
  std::string digits;
  // Two digits for each byte, with a leading zero where needed: 10 becomes "0a".
  for (const unsigned char byte : digest) digits += fmt::format("{:02x}", byte);
  return digits;
}

std::string Base64Encode(std::string_view text) {
  // Four characters for every three bytes begun, and one more for the zero byte libcrypto writes
  // at the end. Four bytes need 9, and the resize then leaves 8.
  std::string encoded((text.size() + 2) / 3 * 4 + 1, '\0');
  encoded.resize(EVP_EncodeBlock(Bytes(encoded), Bytes(text), static_cast<int>(text.size())));
  return encoded;
}

std::string Base64Decode(std::string_view text) {
  std::string packed(text);
  // White space goes first, because the checks below count characters.
  std::erase_if(packed, [](char c) { return kWhiteSpace.find(c) != std::string_view::npos; });
  std::string decoded(packed.size(), '\0');
  const int size = EVP_DecodeBlock(Bytes(decoded), Bytes(packed), static_cast<int>(packed.size()));

  // libcrypto reads padding as zero bytes, wherever it stands, and drops stray characters at the
  // end.
  const size_t padding = packed.size() - std::min(packed.find('='), packed.size());
  // Every four characters must have given three bytes, so 8 must give 6; fewer means that some
  // were dropped.
  const bool whole = size >= 0 && static_cast<size_t>(size) * 4 == packed.size() * 3;
  // Padding is counted from the first "=" to the end, so "A=BC" fails with three and "AB=C" by its
  // last character.
  if (!whole || padding > 2 || (padding > 0 && packed.back() != '='))
    throw std::invalid_argument("the text is not Base64");
  // Takes off the zero bytes that stand for padding: "TQ==" decodes to three bytes, of which one,
  // "M", remains.
  decoded.resize(size - padding);
  return decoded;
}

}  // namespace lantern::QZT::Encoder
