#pragma once
// Parsers for the few compiled-in texts the context turns into values. They only ever see the
// program's own constants; a failure means the build is wrong.
#include "core/base/result.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaline {

struct SemanticVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::string pre_release;  // empty when none
  std::string build;        // empty when none
  friend bool operator==(const SemanticVersion&, const SemanticVersion&) = default;
};

// "MAJOR.MINOR.PATCH[-pre][+build]", numbers without leading zeros.
Result<SemanticVersion> parse_semantic_version(std::string_view text);

struct HttpAddress {
  std::string scheme;  // "http" or "https"
  std::string host;
  std::uint16_t port = 0;
  std::string path;  // at least "/"
  friend bool operator==(const HttpAddress&, const HttpAddress&) = default;
};

// An absolute http(s) address with an explicit or default port.
Result<HttpAddress> parse_http_address(std::string_view text);

}  // namespace tessaline
