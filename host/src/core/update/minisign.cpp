/*
 * Parses minisign keys and signature files and verifies data against them with libsodium. Both
 * parsers undo an outer base64 layer, split the text with lines_of and decode single lines again
 * through decode_base64. verify_minisign checks layout, algorithm and key id first, then the
 * signature over the data, then the one over the trusted comment; success needs all of them.
 */
#include "core/update/minisign.hpp"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tessaline {

namespace {

constexpr std::string_view kInvalidEncoding = "Invalid encoding in minisign data";

// The lines are views into `text`, which must outlive them. A final newline adds no empty line:
// "a\r\nb\n" gives "a" and "b".
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool sodium_ready() {
  // sodium_init returns 1 when the library was already initialised, so only a negative result is a
  // failure.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

}  // namespace

Result<std::string> decode_base64(std::string_view text) {
  if (!sodium_ready()) return Error{"the signature library could not start"};
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  // Room for the largest result, rounded up: 56 characters get 45 bytes for 42 decoded ones, and 7
  // unpadded characters get 6 for 5. The string is cut to the real length at the end.
  std::string out(text.size() / 4 * 3 + 3, '\0');
  size_t length = 0;
  const char* end = nullptr;
  // Both forms occur: the padded one from the minisign tool, the unpadded one in settings.
  const int variant =
      !text.empty() && text.back() == '=' ? sodium_base64_VARIANT_ORIGINAL : sodium_base64_VARIANT_ORIGINAL_NO_PADDING;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr,
                        &length, &end, variant) != 0) {
    return Error{"not base64"};
  }
  // With an end pointer given, libsodium can report success after stopping at a foreign character,
  // so the whole input must have been consumed.
  if (end != text.data() + text.size()) return Error{"not base64"};
  out.resize(length);
  return out;
}

std::string encode_base64(std::string_view bytes) {
  sodium_ready();
  // The macro's length includes a terminating zero: 3 bytes need 5 characters here, of which 4
  // remain.
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating zero
  return out;
}

Result<MinisignPublicKey> parse_minisign_public_key(std::string_view configured) {
  if (configured.empty()) return Error{"No update signing key is configured, so no update package can be accepted"};
  std::string file(configured);
  // A newline marks the key file's own text; a single line is taken as the base64 of that file.
  if (file.find('\n') == std::string::npos) {
    auto decoded = decode_base64(configured);
    if (!decoded) return Error{std::string(kInvalidEncoding)};
    file = std::move(decoded).value();
  }
  const auto lines = lines_of(file);
  if (lines.size() < 2) return Error{std::string(kInvalidEncoding)};
  auto key = decode_base64(lines[1]);
  // 42 bytes are 2 for the algorithm, 8 for the key id and 32 for the key, which explains the
  // offsets 2 and 10 below.
  if (!key || key.value().size() != 42) return Error{std::string(kInvalidEncoding)};
  const std::string& k = key.value();
  if (k.compare(0, 2, "Ed") != 0) return Error{"Unexpected signature algorithm"};
  MinisignPublicKey out;
  std::memcpy(out.key_id.data(), k.data() + 2, 8);
  std::memcpy(out.key.data(), k.data() + 10, 32);
  return out;
}

Status verify_minisign(std::string_view data, std::string_view signature_base64, const MinisignPublicKey& key) {
  auto file = decode_base64(signature_base64);
  if (!file) {
    // Only the first 200 characters are quoted, to keep the message short when a wrong file was
    // supplied.
    return Error{"failed to decode base64 signature `" + std::string(signature_base64.substr(0, 200)) +
                 "`: the signature must be the contents of the .sig file made by the packaging tool"};
  }
  const auto lines = lines_of(file.value());
  // The four lines are an untrusted comment, the signature, the trusted comment and the global
  // signature. The first is ignored, as no signature covers it.
  if (lines.size() < 4) return Error{std::string(kInvalidEncoding)};
  auto sig = decode_base64(lines[1]);
  constexpr std::string_view kTrusted = "trusted comment: ";
  // 74 bytes are 2 for the algorithm, 8 for the key id and 64 for the signature. The size check
  // must precede the fixed offsets used below.
  if (!sig || sig.value().size() != 74 || lines[2].substr(0, kTrusted.size()) != kTrusted) {
    return Error{std::string(kInvalidEncoding)};
  }
  auto global = decode_base64(lines[3]);
  if (!global || global.value().size() != crypto_sign_BYTES) return Error{std::string(kInvalidEncoding)};
  const std::string& s = sig.value();
  // The case of the second letter matters: "ED" signs a hash of the data, "Ed" the data itself.
  const bool prehashed = s.compare(0, 2, "ED") == 0;
  if (!prehashed && s.compare(0, 2, "Ed") != 0) return Error{"Unexpected signature algorithm"};
  // The id only gives a clearer message for a wrong key; it proves nothing, and the signature
  // check still decides.
  if (std::memcmp(s.data() + 2, key.key_id.data(), 8) != 0) {
    return Error{"The signature was created with a different key than the one provided"};
  }
  const auto* signature = reinterpret_cast<const unsigned char*>(s.data() + 10);
  int checked = -1;
  if (prehashed) {
    // The maximum size is 64 bytes, the BLAKE2b-512 length that the prehashed form signs; another
    // length would make valid signatures fail.
    unsigned char hash[crypto_generichash_BYTES_MAX];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(data.data()), data.size(), nullptr, 0);
    checked = crypto_sign_verify_detached(signature, hash, sizeof hash, key.key.data());
  } else {
    checked = crypto_sign_verify_detached(signature, reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                                          key.key.data());
  }
  if (checked != 0) return Error{"The signature verification failed"};
  // The global signature binds the trusted comment (version, file name) to this signature.
  std::string signed_comment(s.substr(10, 64));
  // The label "trusted comment: " is not part of the signed bytes: they are the 64 signature bytes
  // followed directly by the text after it.
  signed_comment += lines[2].substr(kTrusted.size());
  if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(global.value().data()),
                                  reinterpret_cast<const unsigned char*>(signed_comment.data()), signed_comment.size(),
                                  key.key.data()) != 0) {
    return Error{"The signature verification failed"};
  }
  return Done{};
}

}  // namespace tessaline
