#pragma once
// Release signatures in the minisign format, checked with libsodium: the key's id must match,
// the package must carry a valid Ed25519 signature (over its bytes, or over their BLAKE2b-512
// hash in the prehashed form), and the trusted comment must carry the key's global signature.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/result.hpp"

namespace tessaline {

struct MinisignPublicKey {
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 32> key{};
};

// The configured key: the base64 text of a minisign public-key file (as the tool writes it, with
// "=" padding and any comment), or the file's text itself. Key and id come from its second line.
Result<MinisignPublicKey> parse_minisign_public_key(std::string_view configured);

// Checks `data` against `signature_base64`, the base64 text of a .sig file.
Status verify_minisign(std::string_view data, std::string_view signature_base64, const MinisignPublicKey& key);

// Standard base64 with optional padding; fails on any other character.
Result<std::string> decode_base64(std::string_view text);
std::string encode_base64(std::string_view bytes);

}  // namespace tessaline
