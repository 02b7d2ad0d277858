#pragma once
// Permission manifests of the command groups and plug-ins: named permissions that allow or deny
// commands (with file scopes where commands take paths), named sets of them, and a default set.
// The command grants of the "main" window are resolved from these lists.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessaline {

struct PermissionGroup {
  std::string identifier;
  std::string description;  // empty in every set
  // A permission or set of the same manifest, or "<manifest>:<identifier>" for another one.
  std::vector<std::string> permissions;
};

struct PermissionEntry {
  std::string identifier;
  std::vector<std::string> allow_commands;
  std::vector<std::string> deny_commands;
  std::optional<std::vector<nlohmann::json>> scope_allow;
  std::optional<std::vector<nlohmann::json>> scope_deny;
};

struct PermissionManifest {
  PermissionGroup default_set;
  std::map<std::string, PermissionEntry> permissions;  // ordered by identifier
  std::map<std::string, PermissionGroup> sets;         // ordered by identifier
};

using ManifestMap = std::map<std::string, PermissionManifest>;

// The manifest names in the order they are built ("core", "core:app", ..., "updater").
const std::vector<std::string>& manifest_build_order();

// Builds all manifests, one after another in build order, into one map keyed by name.
ManifestMap build_permission_manifests();

// "allow-" / "deny-" followed by the command name with its underscores written as hyphens.
std::string permission_id(std::string_view prefix, std::string_view command);

}  // namespace tessaline
