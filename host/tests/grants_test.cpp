/*
 * Pins down the permission table built from the host's own manifests: which command keys it
 * allows, to which caller, and with which file scopes. table() builds it once, and every test but
 * the last reads that shared copy, directly or by putting a call through check_call and looking at
 * the decision. A grant carries only a scope number, which table().scope() turns into the record
 * of folders. The last test builds from a changed set of manifests of its own.
 */
#include "core/policy/grants.hpp"

#include <gtest/gtest.h>

namespace tessaline {
namespace {

using nlohmann::json;

const GrantTable& table() {
  // A throw leaves the static uninitialised, so the next call to table() tries the build again.
  // Once built, the table lives until the program exits, and references into it stay valid between
  // tests.
  static const GrantTable t = [] {
    auto r = build_grant_table(build_permission_manifests());
    if (!r) throw std::runtime_error(r.error());
    return std::move(r).value();
  }();
  return t;
}

const CallerInfo kMainLocal{"main", "main", true};

// Gives what follows the prefix, in the table's own order: "plugin:fs|read" yields "read" for
// "plugin:fs|". The rows below are compared as whole vectors, so their commands must be listed in
// that order.
std::vector<std::string> keys_with_prefix(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& [key, _] : table().allowed) {
    if (key.rfind(prefix, 0) == 0) out.push_back(key.substr(prefix.size()));
  }
  return out;
}

TEST(Grants, AllowedKeysPerGroup) {
  struct Row {
    const char* prefix;
    std::vector<std::string> commands;
  };
  const Row rows[] = {
      {"plugin:app|",
       {"bundle_type", "identifier", "name", "register_listener", "remove_listener", "shell_version", "version"}},
      {"plugin:dialog|", {"confirm", "message", "open", "save"}},
      {"plugin:event|", {"emit", "emit_to", "listen", "unlisten"}},
      {"plugin:fs|", {"read", "read_text_file", "write", "write_text_file"}},
      {"plugin:image|", {"from_bytes", "from_path", "new", "rgba", "size"}},
      {"plugin:path|",
       {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve", "resolve_directory"}},
      {"plugin:process|", {"restart"}},
      {"plugin:resources|", {"close"}},
      {"plugin:shell|", {"open"}},
      {"plugin:updater|", {"check", "download", "download_and_install", "install"}},
      {"plugin:webview|", {"get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.prefix);
    EXPECT_EQ(keys_with_prefix(r.prefix), r.commands);
  }
  EXPECT_EQ(keys_with_prefix("plugin:menu|").size(), 22u);
  EXPECT_EQ(keys_with_prefix("plugin:tray|").size(), 11u);
  EXPECT_EQ(keys_with_prefix("plugin:window|").size(), 26u);
  // The rows above hold 43 keys, and 43 + 22 + 11 + 26 = 102, so no key can lie outside these
  // fourteen groups.
  EXPECT_EQ(table().allowed.size(), 102u);
  EXPECT_TRUE(table().denied.empty());
  EXPECT_TRUE(table().global_scopes.empty());
}

TEST(Grants, EveryEntryIsOneLocalGrantToMain) {
  for (const auto& [key, entries] : table().allowed) {
    SCOPED_TRACE(key);
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0].windows.size(), 1u);
    EXPECT_EQ(entries[0].windows[0].pattern(), "main");
    EXPECT_TRUE(entries[0].webviews.empty());
    EXPECT_EQ(entries[0].context, ExecutionContext::Local);
    // Checked in both directions: a file command without a scope fails, and so does any other
    // command that has one.
    EXPECT_EQ(entries[0].scope.has_value(), key.rfind("plugin:fs|", 0) == 0);
  }
}

TEST(Grants, FileScopesAreTheFourUserFolders) {
  const std::vector<json> folders = {
      {{"path", "$DOWNLOAD/**"}}, {{"path", "$DOCUMENT/**"}}, {{"path", "$DESKTOP/**"}}, {{"path", "$HOME/**"}}};
  // The numbers are fixed by the build, not by key order: read_text_file sorts between these two
  // keys but gets no number between 1 and 2.
  EXPECT_EQ(table().allowed.at("plugin:fs|read")[0].scope, 1u);
  EXPECT_EQ(table().allowed.at("plugin:fs|write")[0].scope, 2u);
  ASSERT_EQ(table().scopes.size(), 4u);
  for (const auto& [number, scope] : table().scopes) {
    SCOPED_TRACE(number);
    EXPECT_EQ(scope.allow, folders);
    EXPECT_TRUE(scope.deny.empty());
  }
}

TEST(Grants, CallsAreTestedAgainstKeyWindowAndOrigin) {
  struct Case {
    const char* key;
    CallerInfo caller;
    bool allowed;
  };
  // Most rows vary the key for the same caller; the three confirm rows keep a granted key and vary
  // the caller instead. "mainly" is there because the pattern "main" must match the whole window
  // label, not just its start.
  const Case cases[] = {
      {"plugin:fs|write_text_file", kMainLocal, true},
      {"plugin:process|restart", kMainLocal, true},
      {"plugin:window|inner_size", kMainLocal, true},
      {"plugin:process|exit", kMainLocal, false},
      {"plugin:dialog|ask", kMainLocal, false},
      {"plugin:fs|open", kMainLocal, false},
      {"plugin:fs|create", kMainLocal, false},
      {"plugin:shell|execute", kMainLocal, false},
      {"plugin:shell|spawn", kMainLocal, false},
      {"plugin:shell|kill", kMainLocal, false},
      {"plugin:window|set_size", kMainLocal, false},
      {"plugin:webview|create_webview", kMainLocal, false},
      {"plugin:dialog|confirm", {"main", "main", false}, false},
      {"plugin:dialog|confirm", {"other", "other", true}, false},
      {"plugin:dialog|confirm", {"mainly", "x", true}, false},
      {"nonsense", kMainLocal, false},
      {kChannelFetchKey, kMainLocal, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    AclDecision d = check_call(table(), c.key, c.caller);
    EXPECT_EQ(d.allowed, c.allowed);
    if (!c.allowed) {
      EXPECT_EQ(d.refusal, std::string("Command ") + c.key + " not allowed by ACL");
    }
  }
}

TEST(Grants, ScopedGrantLeadsToItsRecord) {
  AclDecision d = check_call(table(), "plugin:fs|read_text_file", kMainLocal);
  // Must stop the test here on a refusal, since the next line follows d.grant.
  ASSERT_TRUE(d.allowed);
  const GrantScope* scope = table().scope(d.grant->scope);
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(scope->allow.back(), (json{{"path", "$HOME/**"}}));
  // Grants outside plugin:fs have no scope number, and looking up none gives a null pointer.
  EXPECT_EQ(table().scope(std::nullopt), nullptr);
}

// The grants refer to permissions of the updater manifest, so taking it away must fail the whole
// build rather than quietly drop those commands.
TEST(Grants, UnknownReferenceFailsTheBuild) {
  ManifestMap m = build_permission_manifests();
  m.erase("updater");
  EXPECT_FALSE(build_grant_table(std::move(m)).ok());
}

}  // namespace
}  // namespace tessaline
