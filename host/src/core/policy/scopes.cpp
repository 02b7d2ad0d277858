/*
 * Records the paths picked in dialogs and decides whether a file command may act on a requested
 * path. admit makes the request canonical, looks it up in the shared ChosenPaths, then tests the
 * grant's deny patterns before its allow patterns through matches. FileScope refers to ChosenPaths
 * rather than copying it, so later picks count at once.
 */
#include "core/policy/scopes.hpp"

#include "core/files/file_ops.hpp"

namespace tessaline {

void ChosenPaths::remember(const std::string& canonical) {
  std::lock_guard lock(mutex_);
  paths_.insert(canonical);
}

bool ChosenPaths::contains(const std::string& canonical) const {
  std::lock_guard lock(mutex_);
  return paths_.count(canonical) > 0;
}

std::string forbidden_path_text(std::string_view path) { return "forbidden path: " + std::string(path); }

bool FileScope::matches(const nlohmann::json& value, const std::string& canonical) const {
  if (!value.is_object() || !value.contains("path") || !value["path"].is_string()) return false;
  const std::string pattern = value["path"].get<std::string>();
  // Only patterns led by a known folder variable; the folder is compared as literal text, so
  // characters in its name never act as wildcards.
  if (pattern.empty() || pattern[0] != '$') return false;
  size_t end = pattern.find('/');
  // Without a slash the whole pattern is the variable, and the tail stays empty.
  if (end == std::string::npos) end = pattern.size();
  auto folder = folders_.find(pattern.substr(0, end));
  if (folder == folders_.end() || folder->second.empty()) return false;
  auto resolved = canonical_path(fs_, folder->second);
  if (!resolved || fs_.kind(resolved.value()) != NodeKind::Directory) return false;

  // An empty prefix for the root keeps the leading slash in `rest`, as for other folders.
  std::string prefix = resolved.value() == "/" ? "" : resolved.value();
  if (canonical.compare(0, prefix.size(), prefix) != 0) return false;
  std::string_view rest = std::string_view(canonical).substr(prefix.size());
  // Rejects a sibling that merely shares the prefix, such as "/home/u2" for "/home/u".
  if (!rest.empty() && rest[0] != '/') return false;
  std::string tail = pattern.substr(end);
  return tail.empty() ? rest.empty() : glob_matches(tail, rest);
}

Result<std::string> FileScope::admit(const GrantScope* scope, std::string_view requested) const {
  Error refused{forbidden_path_text(requested)};
  // A missing scope grants nothing.
  if (scope == nullptr) return refused;
  auto canonical = canonical_path(fs_, requested);
  if (!canonical || !chosen_.contains(canonical.value())) return refused;
  for (const auto& deny : scope->deny) {
    if (matches(deny, canonical.value())) return refused;
  }
  for (const auto& allow : scope->allow) {
    if (matches(allow, canonical.value())) return canonical;
  }
  return refused;
}

}  // namespace tessaline
