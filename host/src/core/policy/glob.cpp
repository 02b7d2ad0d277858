/*
 * Checks a pattern's text when compiling, then matches by walking pattern and text side by side,
 * recursing at each star to try the lengths it could cover.
 */
#include "core/policy/glob.hpp"

namespace tessaline {
namespace {

// Backtracking match; patterns here are short and hold at most a few wildcards.
bool match_from(std::string_view p, std::string_view t) {
  while (!p.empty()) {
    if (p.substr(0, 2) == "**") {
      std::string_view rest = p.substr(2);
      // Runs up to t.size() inclusive, so the wildcard can also cover nothing or the whole text.
      for (size_t i = 0; i <= t.size(); ++i) {
        if (match_from(rest, t.substr(i))) return true;
      }
      return false;
    }
    if (p[0] == '*') {
      std::string_view rest = p.substr(1);
      for (size_t i = 0; i <= t.size(); ++i) {
        if (match_from(rest, t.substr(i))) return true;
        if (i < t.size() && t[i] == '/') return false;
      }
      return false;
    }
    if (t.empty()) return false;
    if (p[0] == '?') {
      if (t[0] == '/') return false;
    } else if (p[0] != t[0]) {
      return false;
    }
    p.remove_prefix(1);
    t.remove_prefix(1);
  }
  return t.empty();
}

}  // namespace

Result<Glob> Glob::compile(std::string_view pattern) {
  if (pattern.empty()) return Error{"empty glob pattern"};
  if (pattern.find("***") != std::string_view::npos) return Error{"invalid glob pattern: " + std::string(pattern)};
  return Glob(std::string(pattern));
}

bool Glob::matches(std::string_view text) const { return match_from(pattern_, text); }

bool glob_matches(std::string_view pattern, std::string_view text) {
  auto g = Glob::compile(pattern);
  return g.ok() && g.value().matches(text);
}

}  // namespace tessaline
