#pragma once
// The run-time access table: which command keys the page may send, from which window, and the
// file scopes handed to the scoped commands. Built once at start-up and never changed.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/policy/glob.hpp"
#include "core/policy/manifests.hpp"

namespace tessaline {

// A grant of the local kind applies only to the app's own pages served from the asset scheme.
enum class ExecutionContext { Local, Remote };

struct ResolvedGrant {
  std::vector<Glob> windows;
  std::vector<Glob> webviews;
  ExecutionContext context = ExecutionContext::Local;
  std::optional<unsigned> scope;
};

struct GrantScope {
  std::vector<nlohmann::json> allow;
  std::vector<nlohmann::json> deny;
};

struct GrantTable {
  ManifestMap manifests;
  std::map<std::string, std::vector<ResolvedGrant>> allowed;  // by command key, sorted
  std::map<std::string, std::vector<ResolvedGrant>> denied;
  std::map<unsigned, GrantScope> scopes;  // by record number, counting from 1
  std::vector<GrantScope> global_scopes;

  const GrantScope* scope(std::optional<unsigned> number) const;
};

// Who sent a call: the calling window's and web view's labels, and whether the calling page is
// one of the app's own pages.
struct CallerInfo {
  std::string window_label;
  std::string webview_label;
  bool local = false;
};

struct AclDecision {
  bool allowed = false;
  const ResolvedGrant* grant = nullptr;  // null for the exempt channel fetch
  std::string refusal;
};

// The command with which the bridge pulls queued progress messages; it is always allowed.
inline constexpr const char* kChannelFetchKey = "plugin:__HOST_CHANNEL__|fetch";

// The permission identifiers (with their scope entries) given to the window "main": core:default
// and what the plug-ins' command tables grant.
struct CapabilityPermission {
  std::string identifier;
  std::vector<nlohmann::json> scope_allow;
};
const std::vector<CapabilityPermission>& main_window_capability();

// The command key for a command of a manifest: "core:window" + "title" -> "plugin:window|title".
std::string command_key(std::string_view manifest, std::string_view command);

// Resolves the capability of the window "main" against the manifests. Fails when a reference
// names no permission or set, or a window pattern does not compile.
Result<GrantTable> build_grant_table(ManifestMap manifests);

// Tests one call against the table, before any command runs.
AclDecision check_call(const GrantTable& table, const std::string& key, const CallerInfo& caller);

std::string not_allowed_text(std::string_view key);
std::string not_found_text(std::string_view key);

}  // namespace tessaline
