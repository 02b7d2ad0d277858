#pragma once
// Glob patterns for window labels and file paths: "*" matches within one path segment, "**" any
// number of characters across segments, "?" one character; everything else is literal.
#include <string>
#include <string_view>

#include "core/base/result.hpp"

namespace tessaline {

class Glob {
 public:
  // Fails on an empty pattern or a "***" run, which has no meaning here.
  static Result<Glob> compile(std::string_view pattern);

  bool matches(std::string_view text) const;
  const std::string& pattern() const { return pattern_; }

 private:
  explicit Glob(std::string pattern) : pattern_(std::move(pattern)) {}
  std::string pattern_;
};

// Matches without compiling; an invalid pattern matches nothing.
bool glob_matches(std::string_view pattern, std::string_view text);

}  // namespace tessaline
