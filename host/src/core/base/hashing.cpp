/*
 * Hash digests and random bytes come out of libsodium raw, and the text forms are padded base64.
 * Each function that calls the library goes through ensure_sodium first, so callers need no
 * start-up order; csp_script_hash gets this through sha256 and base64.
 */
#include "core/base/hashing.hpp"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace tessaline {

namespace {
void ensure_sodium() {
  // sodium_init is idempotent and thread-safe; a failure means no usable entropy source.
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not initialise");
}
}  // namespace

Sha256Digest sha256(std::string_view data) {
  ensure_sodium();
  Sha256Digest out{};
  crypto_hash_sha256(out.data(), reinterpret_cast<const unsigned char*>(data.data()), data.size());
  return out;
}

std::string base64(const std::uint8_t* data, std::size_t size) {
  ensure_sodium();
  const auto variant = sodium_base64_VARIANT_ORIGINAL;
  // The length macro counts the terminating NUL: a 32-byte digest gives 45, so 44 characters
  // remain after the resize.
  std::string out(sodium_base64_ENCODED_LEN(size, variant), '\0');
  sodium_bin2base64(out.data(), out.size(), data, size, variant);
  out.resize(out.size() - 1);  // drop the terminating NUL the encoder writes
  return out;
}

std::string csp_script_hash(std::string_view script) {
  const auto digest = sha256(script);
  return "sha256-" + base64(digest.data(), digest.size());
}

std::string random_nonce(std::size_t bytes) {
  ensure_sodium();
  std::vector<std::uint8_t> raw(bytes);
  randombytes_buf(raw.data(), raw.size());
  return base64(raw.data(), raw.size());
}

}  // namespace tessaline
