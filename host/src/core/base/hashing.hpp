#pragma once
// SHA-256 and random bytes, both from libsodium so there is one audited source for each.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaline {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::string_view data);

// Standard base64 with padding, as used in CSP source expressions.
std::string base64(const std::uint8_t* data, std::size_t size);

// "sha256-<base64 digest>", the CSP hash-source form.
std::string csp_script_hash(std::string_view script);

// Fresh nonce from the operating system's cryptographic generator, base64-encoded.
std::string random_nonce(std::size_t bytes = 16);

}  // namespace tessaline
