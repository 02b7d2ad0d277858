/*
 * Turns the main window's list of permission identifiers into lookup tables and answers calls
 * against them. build_grant_table takes the identifiers from main_window_capability, lets a fresh
 * Resolver unfold each into manifest entries, merges the entries' file scopes into one numbered
 * scope, and files a grant under the key of each command they name. check_call then needs only the
 * finished table, the key and the caller. A grant holds just its scope number, which
 * GrantTable::scope turns back into the path lists.
 */
#include "core/policy/grants.hpp"

#include <set>

#include "core/policy/declared_commands.hpp"

namespace tessaline {
namespace {

using nlohmann::json;

constexpr const char* kMainWindow = "main";

std::vector<json> user_folder_scope() {
  return {json{{"path", "$DOWNLOAD/**"}}, json{{"path", "$DOCUMENT/**"}}, json{{"path", "$DESKTOP/**"}},
          json{{"path", "$HOME/**"}}};
}

// What one capability permission comes to once its sets are unfolded.
struct Unfolded {
  std::string manifest;
  // Points into the ManifestMap being resolved, so that map must outlive the Resolver and stay
  // unmodified meanwhile.
  const PermissionEntry* entry;
};

struct Resolver {
  const ManifestMap& manifests;
  std::vector<Unfolded> out;
  std::set<std::string> seen;  // guards against sets that reference each other

  // "core:path:default" names the set "default" of "core:path"; a plain name stays in `current`.
  Status unfold(const std::string& current, const std::string& reference) {
    // The split is at the last colon, since manifest names can hold one. Unfolding "core:default"
    // from "" looks up "core"; its reference "core:path:default" then leads to "core:path", whose
    // plain "allow-" references stay there.
    std::string manifest = current;
    std::string id = reference;
    if (auto colon = reference.rfind(':'); colon != std::string::npos) {
      manifest = reference.substr(0, colon);
      id = reference.substr(colon + 1);
    }
    // A repeat counts as success and adds nothing, so an entry reached through two sets appears
    // once in `out`.
    if (!seen.insert(manifest + "\n" + id).second) return Done{};
    auto m = manifests.find(manifest);
    if (m == manifests.end()) return Error{"no permission manifest named " + manifest};
    const PermissionManifest& pm = m->second;
    if (id == "default") return unfold_group(manifest, pm.default_set);
    if (auto p = pm.permissions.find(id); p != pm.permissions.end()) {
      out.push_back({manifest, &p->second});
      return Done{};
    }
    if (auto s = pm.sets.find(id); s != pm.sets.end()) return unfold_group(manifest, s->second);
    return Error{"no permission or set " + id + " in " + manifest};
  }

  Status unfold_group(const std::string& manifest, const PermissionGroup& group) {
    for (const auto& ref : group.permissions) {
      if (auto st = unfold(manifest, ref); !st) return st;
    }
    return Done{};
  }
};

Result<ResolvedGrant> main_window_grant(std::optional<unsigned> scope) {
  auto glob = Glob::compile(kMainWindow);
  if (!glob) return Error{glob.error()};
  ResolvedGrant grant;
  grant.windows.push_back(std::move(glob).value());
  grant.context = ExecutionContext::Local;
  grant.scope = scope;
  return grant;
}

// The context must agree with the caller first; after that one matching pattern, web view or
// window, is enough. With both lists empty a grant matches nobody.
bool grant_matches(const ResolvedGrant& g, const CallerInfo& caller) {
  if ((g.context == ExecutionContext::Local) != caller.local) return false;
  for (const auto& w : g.webviews) {
    if (w.matches(caller.webview_label)) return true;
  }
  for (const auto& w : g.windows) {
    if (w.matches(caller.window_label)) return true;
  }
  return false;
}

const ResolvedGrant* find_match(const std::map<std::string, std::vector<ResolvedGrant>>& map, const std::string& key,
                                const CallerInfo& caller) {
  auto it = map.find(key);
  if (it == map.end()) return nullptr;
  for (const auto& g : it->second) {
    if (grant_matches(g, caller)) return &g;
  }
  return nullptr;
}

}  // namespace

const GrantScope* GrantTable::scope(std::optional<unsigned> number) const {
  if (!number) return nullptr;
  auto it = scopes.find(*number);
  return it == scopes.end() ? nullptr : &it->second;
}

// core:default grants the default sets of the core groups, the tables of the "core:" plug-ins
// among them; the other plug-ins' commands are granted one by one, as their tables say.
const std::vector<CapabilityPermission>& main_window_capability() {
  static const std::vector<CapabilityPermission> capability = [] {
    std::vector<CapabilityPermission> out = {{"core:default", {}}};
    // permission_id also names the manifests' command permissions, so the identifier built here is
    // found there: "read_text_file" of "fs" gives "fs:allow-read-text-file".
    for (const auto& group : plugin_command_groups()) {
      if (group.manifest.substr(0, 5) == "core:") continue;
      for (const auto& c : group.commands) {
        if (c.grant == MainWindowGrant::None) continue;
        out.push_back({std::string(group.manifest) + ":" + permission_id("allow-", c.name),
                       c.grant == MainWindowGrant::UserFolders ? user_folder_scope() : std::vector<json>{}});
      }
    }
    return out;
  }();
  return capability;
}

std::string command_key(std::string_view manifest, std::string_view command) {
  if (manifest.substr(0, 5) == "core:") manifest.remove_prefix(5);
  return "plugin:" + std::string(manifest) + "|" + std::string(command);
}

Result<GrantTable> build_grant_table(ManifestMap manifests) {
  GrantTable table;
  // Moved in before resolving, because the resolvers keep pointers to entries inside this map.
  table.manifests = std::move(manifests);
  unsigned next_scope = 1;

  for (const auto& permission : main_window_capability()) {
    Resolver resolver{table.manifests, {}, {}};
    if (auto st = resolver.unfold("", permission.identifier); !st) return Error{st.error()};

    GrantScope scope{permission.scope_allow, {}};
    for (const auto& u : resolver.out) {
      if (u.entry->scope_allow)
        scope.allow.insert(scope.allow.end(), u.entry->scope_allow->begin(), u.entry->scope_allow->end());
      if (u.entry->scope_deny)
        scope.deny.insert(scope.deny.end(), u.entry->scope_deny->begin(), u.entry->scope_deny->end());
    }
    // Nothing is stored for an empty scope, and its grants carry no number. An identifier given
    // the user folders has at least four allow entries, so it takes the next number, shared by the
    // commands it unfolds to.
    std::optional<unsigned> scope_number;
    if (!scope.allow.empty() || !scope.deny.empty()) {
      scope_number = next_scope++;
      table.scopes.emplace(*scope_number, std::move(scope));
    }

    for (const auto& u : resolver.out) {
      for (const auto& [commands, target] :
           {std::pair{&u.entry->allow_commands, &table.allowed}, std::pair{&u.entry->deny_commands, &table.denied}}) {
        for (const auto& c : *commands) {
          auto grant = main_window_grant(scope_number);
          if (!grant) return Error{grant.error()};
          (*target)[command_key(u.manifest, c)].push_back(std::move(grant).value());
        }
      }
    }
  }
  return table;
}

AclDecision check_call(const GrantTable& table, const std::string& key, const CallerInfo& caller) {
  if (key == kChannelFetchKey) return {true, nullptr, {}};
  // A matching deny beats any allow. A key in neither map is refused as well, so a command unknown
  // to the manifests gets the same text as a forbidden one. Paths are not tested here; the
  // returned grant leads to the scope.
  if (find_match(table.denied, key, caller) == nullptr) {
    if (const ResolvedGrant* g = find_match(table.allowed, key, caller)) return {true, g, {}};
  }
  return {false, nullptr, not_allowed_text(key)};
}

std::string not_allowed_text(std::string_view key) { return "Command " + std::string(key) + " not allowed by ACL"; }

std::string not_found_text(std::string_view key) { return "Command " + std::string(key) + " not found"; }

}  // namespace tessaline
