/*
 * Checks the permission manifests from which the grant table is built: their names, sizes and
 * order, then chosen entries of core, core:event, core:window and fs. The tests share one map,
 * built by manifests() on first use. Sets and default sets hold no commands themselves but refer
 * to other entries by id. Named entries are fetched with at(), so a missing one throws and fails
 * the test.
 */
#include "core/policy/manifests.hpp"

#include <gtest/gtest.h>

namespace tessaline {
namespace {

using nlohmann::json;

const ManifestMap& manifests() {
  static const ManifestMap m = build_permission_manifests();
  return m;
}

TEST(Manifests, NamesSizesAndSetCounts) {
  struct Row {
    const char* name;
    size_t permissions;
    size_t sets;
    size_t default_refs;
  };
  // For the core groups, the last number is also the count of keys the grant table allows: 26 for
  // core:window, 22 for core:menu. The dialog and process defaults are wider than what is granted,
  // 5 against 4 and 2 against 1.
  const Row rows[] = {
      {"core", 0, 0, 9},          {"core:app", 28, 0, 7},      {"core:event", 8, 0, 4},     {"core:image", 10, 0, 5},
      {"core:menu", 44, 0, 22},   {"core:path", 16, 0, 8},     {"core:resources", 2, 0, 1}, {"core:tray", 22, 0, 11},
      {"core:webview", 36, 0, 4}, {"core:window", 152, 0, 26}, {"dialog", 10, 0, 5},        {"fs", 136, 151, 3},
      {"process", 4, 0, 2},       {"shell", 10, 0, 1},         {"updater", 8, 0, 4},
  };
  // With equal sizes and distinct row names, finding each row by at() proves that the map holds
  // these manifests and no others.
  ASSERT_EQ(manifests().size(), std::size(rows));
  size_t permissions = 0, sets = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const auto& m = manifests().at(r.name);
    EXPECT_EQ(m.permissions.size(), r.permissions);
    EXPECT_EQ(m.sets.size(), r.sets);
    EXPECT_EQ(m.default_set.identifier, "default");
    EXPECT_EQ(m.default_set.description, "");
    EXPECT_EQ(m.default_set.permissions.size(), r.default_refs);
    permissions += m.permissions.size();
    sets += m.sets.size();
  }
  EXPECT_EQ(permissions, 486u);
  EXPECT_EQ(sets, 151u);
}

// A manifest added to the build order must go where its name falls in the map's order, or this
// comparison fails.
TEST(Manifests, BuildOrderMatchesTheMapOrder) {
  std::vector<std::string> names;
  for (const auto& [name, _] : manifests()) names.push_back(name);
  EXPECT_EQ(names, manifest_build_order());
}

// One command gives two permissions, with underscores turned to hyphens in the id: emit_to becomes
// allow-emit-to and deny-emit-to. Each fills only its own command list. The 8 permissions of
// core:event are thus four such pairs.
TEST(Manifests, CommonPatternGivesAllowAndDenyPairs) {
  const auto& event = manifests().at("core:event");
  const auto& allow = event.permissions.at("allow-emit-to");
  EXPECT_EQ(allow.allow_commands, std::vector<std::string>{"emit_to"});
  EXPECT_TRUE(allow.deny_commands.empty());
  EXPECT_FALSE(allow.scope_allow.has_value());
  const auto& deny = event.permissions.at("deny-emit-to");
  EXPECT_EQ(deny.deny_commands, std::vector<std::string>{"emit_to"});
  EXPECT_TRUE(deny.allow_commands.empty());
}

TEST(Manifests, WindowDefaultSetHoldsOnlyQueriesAndTheMaximizeToggle) {
  const auto& window = manifests().at("core:window");
  for (const auto& ref : window.default_set.permissions) {
    SCOPED_TRACE(ref);
    ASSERT_EQ(ref.rfind("allow-", 0), 0u);
    EXPECT_EQ(ref.find("allow-set-"), std::string::npos);
    // The reference is looked up as it stands in the same manifest, so it carries no
    // "core:window:" prefix.
    EXPECT_TRUE(window.permissions.count(ref));
  }
  const auto& refs = window.default_set.permissions;
  EXPECT_EQ(refs.back(), "allow-internal-toggle-maximize");
  EXPECT_EQ(std::count(refs.begin(), refs.end(), "allow-close"), 0);
}

TEST(Manifests, FsExceptionsSetsAndScopes) {
  const auto& fs = manifests().at("fs");
  // One permission can cover several commands: reading lines also needs the call that fetches the
  // next line.
  EXPECT_EQ(fs.permissions.at("allow-read-text-file-lines").allow_commands,
            (std::vector<std::string>{"read_text_file_lines", "read_text_file_lines_next"}));
  EXPECT_EQ(fs.permissions.at("allow-write-file").allow_commands,
            (std::vector<std::string>{"write_file", "open", "write"}));

  // The set joins a permission for commands with one for folders, so neither part has to repeat
  // the other.
  EXPECT_EQ(fs.sets.at("allow-document-write-recursive").permissions,
            (std::vector<std::string>{"write-all", "scope-document-recursive"}));
  EXPECT_EQ(*fs.permissions.at("scope-document-recursive").scope_allow,
            (std::vector<json>{{{"path", "$DOCUMENT"}}, {{"path", "$DOCUMENT/**"}}}));
  EXPECT_EQ(*fs.permissions.at("scope-download").scope_allow,
            (std::vector<json>{{{"path", "$DOWNLOAD"}}, {{"path", "$DOWNLOAD/*"}}}));
  EXPECT_EQ(*fs.permissions.at("scope-home-index").scope_allow, (std::vector<json>{{{"path", "$HOME"}}}));
  EXPECT_EQ(fs.permissions.at("scope-app").scope_allow->size(), 10u);
  EXPECT_EQ(fs.permissions.at("scope-app-index").scope_allow->front(), (json{{"path", "$APPCONFIG"}}));

  EXPECT_EQ(fs.default_set.permissions,
            (std::vector<std::string>{"create-app-specific-dirs", "read-app-specific-dirs-recursive", "deny-default"}));
  for (const char* id : {"deny-webview-data-linux", "deny-webview-data-windows"}) {
    const auto& p = fs.permissions.at(id);
    EXPECT_TRUE(p.allow_commands.empty() && p.deny_commands.empty());
    EXPECT_FALSE(p.scope_allow || p.scope_deny);
  }
}

TEST(Manifests, CoreHasOnlyItsDefaultSetOfGroupDefaults) {
  const auto& core = manifests().at("core");
  EXPECT_TRUE(core.permissions.empty());
  // References to another manifest carry its full name, then "default". The list keeps an order of
  // its own: core:path comes first, although core:app sorts before it.
  EXPECT_EQ(core.default_set.permissions.front(), "core:path:default");
  EXPECT_EQ(core.default_set.permissions.back(), "core:tray:default");
}

}  // namespace
}  // namespace tessaline
