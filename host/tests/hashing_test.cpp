#include "core/base/hashing.hpp"

#include <gtest/gtest.h>

#include <set>

namespace tessaline {
namespace {

TEST(Hashing, CspHashMatchesKnownDigests) {
  // Reference values from `printf '%s' ... | openssl dgst -sha256 -binary | base64`.
  EXPECT_EQ(csp_script_hash(""), "sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
  EXPECT_EQ(csp_script_hash("abc"), "sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

TEST(Hashing, NoncesAreFreshAndBase64) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const auto n = random_nonce();
    EXPECT_EQ(n.size(), 24u);  // 16 bytes -> 24 base64 characters
    EXPECT_EQ(n.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    seen.insert(n);
  }
  EXPECT_EQ(seen.size(), 50u);
}

}  // namespace
}  // namespace tessaline
