#include "core/plugins/plugin_set.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <set>

#include "core/assets/asset_paths.hpp"
#include "plugin_host.hpp"

namespace tessaline {
namespace {

using nlohmann::json;
using testing::Host;
using testing::table;

TEST(ShellPlugin, OpensOnlyWebMailAndPhoneAddresses) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/a?b", true},
      {"HTTP://example.com", true},
      {"mailto:a@b.c", true},
      {"tel:+15551234", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"http:example", false},
      {"https://x\n; rm -rf ~", false},
      {"/usr/bin/xterm", false},
      {"", false},
      {"tessaline://localhost/", false},
      {"smb://host/share", false},
  };
  Host h;
  for (const auto& [uri, ok] : cases) {
    SCOPED_TRACE(uri);
    EXPECT_EQ(is_openable_address(uri), ok);
    Reply r = h.call("plugin:shell|open", {{"path", uri}});
    EXPECT_EQ(r.kind == Reply::Kind::Value, ok) << r.error;
  }
  EXPECT_EQ(h.opener.opened(), (std::vector<std::string>{"https://example.com/a?b", "HTTP://example.com",
                                                         "mailto:a@b.c", "tel:+15551234"}));
}

TEST(ShellPlugin, MailAddressesKeepOnlyTheMessageFields) {
  const std::pair<const char*, const char*> cases[] = {
      {"mailto:a@b.c", "mailto:a@b.c"},
      {"mailto:a@b.c?subject=Hi%20there&attach=/etc/passwd&body=x", "mailto:a@b.c?subject=Hi%20there&body=x"},
      {"mailto:a@b.c?ATTACH=%2Fhome&CC=d@e.f&Bcc=g@h.i", "mailto:a@b.c?cc=d@e.f&bcc=g@h.i"},
      {"mailto:a@b.c?%61ttach=x&%73ubject=y", "mailto:a@b.c?subject=y"},
      {"mailto:a@b.c?attachment=x&x-header=y&in-reply-to=z&to=q@r.s", "mailto:a@b.c"},
      {"mailto:a@b.c%3Fattach=/etc/passwd", "mailto:a@b.c"},
      {"MAILTO:a@b.c?bcc=x#attach=y", "mailto:a@b.c?bcc=x"},
      {"mailto:?subject=s&&body", "mailto:?subject=s&body"},
      {"mailto:a@b.c?body=1%26attach%3Dx", "mailto:a@b.c?body=1%26attach%3Dx"},
  };
  Host h;
  std::vector<std::string> expected;
  for (const auto& [uri, sent] : cases) {
    SCOPED_TRACE(uri);
    EXPECT_EQ(mailto_for_the_system(uri), sent);
    EXPECT_EQ(h.call("plugin:shell|open", {{"path", uri}}).kind, Reply::Kind::Value);
    expected.emplace_back(sent);
  }
  EXPECT_EQ(h.opener.opened(), expected);
}

TEST(DialogPlugin, FileDialogsPassOptionsAndAnswerWithThePath) {
  Host h;
  Reply r =
      h.call("plugin:dialog|save", {{"options",
                                     {{"defaultPath", "/home/u/Documents/new.tessaline"},
                                      {"filters", {{{"name", "Tessaline Project"}, {"extensions", {"tessaline"}}}}}}}});
  EXPECT_EQ(r.value, "/home/u/Documents/new.tessaline");
  auto files = h.dialogs.files();
  ASSERT_EQ(files.size(), 1u);
  const auto& request = files[0];
  EXPECT_TRUE(request.save);
  ASSERT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filters[0].name, "Tessaline Project");
  EXPECT_EQ(request.filters[0].extensions, std::vector<std::string>{"tessaline"});

  EXPECT_TRUE(h.call("plugin:dialog|open", {{"options", {{"multiple", false}}}}).value.is_null());
}

// The page's defaultPath only proposes: the dialog starts in its folder when that is one of the
// user's folders (or below one) with nothing hidden on the way, else in Documents (never the
// program's working folder, where nothing may be saved), and the name always ends in
// ".tessaline". Open dialogs keep the path as given.
TEST(DialogPlugin, SaveDialogsStartOnlyInTheUserFolders) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/u/Documents/new.tessaline", "/home/u/Documents/new.tessaline"},
      {"/home/u/Documents/new", "/home/u/Documents/new.tessaline"},
      {"/home/u/Documents/Old.TESSALINE", "/home/u/Documents/Old.TESSALINE"},
      {"/home/u/Downloads/", "/home/u/Downloads"},
      {"/home/u/Documents", "/home/u/Documents"},
      {"/home/u/q", "/home/u/q.tessaline"},
      {"quilt-design.tessaline", "/home/u/Documents/quilt-design.tessaline"},
      {"quilt", "/home/u/Documents/quilt.tessaline"},
      {"", "/home/u/Documents"},
      {"/home/u/.config/autostart/quilt-helper.desktop", "/home/u/Documents/quilt-helper.desktop.tessaline"},
      {"/home/u/Documents/cfg/autostart/quilt-helper.desktop", "/home/u/Documents/quilt-helper.desktop.tessaline"},
      {"/home/u/.config", "/home/u/Documents"},
      {"/home/u/Documents/.profile", "/home/u/Documents"},
      {"/etc/cron.d/job", "/home/u/Documents/job.tessaline"},
      {"/home/u/Documents/escape/x.tessaline", "/home/u/Documents/x.tessaline"},
      {"/home/u/Documents/../../../etc/x", "/home/u/Documents/x.tessaline"},
      {"/home/u/Documents/missing/x.tessaline", "/home/u/Documents/x.tessaline"},
      {"Documents/sub/x", "/home/u/Documents/x.tessaline"},
      {"/home", "/home/u/Documents"},
  };
  for (const auto& [proposed, offered] : cases) {
    SCOPED_TRACE(proposed);
    Host fresh;  // no save made yet, so no folder last used
    fresh.call("plugin:dialog|save", {{"options", {{"defaultPath", proposed}}}});
    EXPECT_EQ(fresh.dialogs.files().back().default_path, offered);
  }
  Host h;
  h.call("plugin:dialog|open", {{"options", {{"defaultPath", "/home/u/.config/autostart"}}}});
  EXPECT_EQ(h.dialogs.files().back().default_path, "/home/u/.config/autostart");
}

// Whatever the user picks, the answer is a project file; a pick inside a hidden folder of the
// home folder is refused and never becomes writable.
TEST(DialogPlugin, SavePathsGetTheExtensionAndNoHiddenFolder) {
  struct Case {
    const char* picked;
    const char* answer;  // nullptr: refused with "forbidden path: " and the path with its extension
  };
  const Case cases[] = {
      {"/home/u/Documents/quilt", "/home/u/Documents/quilt.tessaline"},
      {"/home/u/Documents/quilt.tessaline", "/home/u/Documents/quilt.tessaline"},
      {"/home/u/Documents/quilt.desktop", "/home/u/Documents/quilt.desktop.tessaline"},
      {"/home/u/.config/autostart/x.desktop", nullptr},
      {"/home/u/Documents/cfg/autostart/x", nullptr},
      {"/home/u/Documents/.quilt.tessaline", nullptr},
      {"/home/u/.tessaline", nullptr},
  };
  Host h;
  h.dialogs.folder = "/home/u/Documents";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picked);
    h.dialogs.pick = c.picked;
    Reply r = h.call("plugin:dialog|save", {{"options", {{"defaultPath", "quilt.tessaline"}}}});
    std::string with_extension = with_project_extension(c.picked);
    if (c.answer == nullptr) {
      EXPECT_EQ(r.error, "forbidden path: " + with_extension);
    } else {
      EXPECT_EQ(r.value, c.answer) << r.error;
    }
    Reply wrote = h.call("plugin:fs|write_text_file", {{"path", with_extension}, {"data", "x"}});
    EXPECT_EQ(wrote.kind == Reply::Kind::Value, c.answer != nullptr) << wrote.error;
  }
  EXPECT_EQ(h.fs.kind("/home/u/.config/autostart/x.desktop.tessaline"), NodeKind::Missing);
  EXPECT_EQ(h.fs.nodes().at("/home/u/Documents/quilt.tessaline").data, "x");
}

// A place outside the user's folders (the program's working folder, another disk) is refused at
// the dialog: the user is told which folders saving is allowed in, the page gets no path (as if
// cancelled, so it writes nothing), and the next dialog starts where the last save went, else in
// Documents.
TEST(DialogPlugin, APlaceOutsideTheUserFoldersIsRefusedWithTheFoldersAllowed) {
  Host h;
  h.fs.add_dir("/work/tessaline");
  h.fs.add_dir("/home/u/Desktop/quilts");
  h.dialogs.folder = "/work/tessaline";  // where the program was started
  Reply r = h.call("plugin:dialog|save", {{"options", {{"defaultPath", "quilt-design.tessaline"}}}});
  EXPECT_EQ(h.dialogs.files().back().default_path, "/home/u/Documents/quilt-design.tessaline");

  for (const char* outside : {"/work/tessaline/quilt-design.tessaline", "/etc/cron.d/job"}) {
    SCOPED_TRACE(outside);
    h.dialogs.pick = outside;
    r = h.call("plugin:dialog|save", {{"options", {{"defaultPath", "quilt-design.tessaline"}}}});
    EXPECT_EQ(r.kind, Reply::Kind::Value);
    EXPECT_TRUE(r.value.is_null());
    ASSERT_FALSE(h.dialogs.messages().empty());
    const std::string told = h.dialogs.messages().back().message;
    for (const char* named : {"/home/u)", "Documents (/home/u/Documents)", "Desktop (/home/u/Desktop)",
                              "Downloads (/home/u/Downloads)", "hidden"}) {
      EXPECT_NE(told.find(named), std::string::npos) << named << " in: " << told;
    }
    EXPECT_NE(told.find(with_project_extension(outside)), std::string::npos) << told;
    Reply wrote = h.call("plugin:fs|write_text_file", {{"path", with_project_extension(outside)}, {"data", "x"}});
    EXPECT_NE(wrote.kind, Reply::Kind::Value);
  }
  EXPECT_EQ(h.fs.kind("/work/tessaline/quilt-design.tessaline"), NodeKind::Missing);

  // A save that went through: the next dialog starts in its folder.
  h.dialogs.pick = "/home/u/Desktop/quilts/mine";
  EXPECT_EQ(h.call("plugin:dialog|save", {{"options", {{"defaultPath", "mine"}}}}).value,
            "/home/u/Desktop/quilts/mine.tessaline");
  h.dialogs.pick.reset();
  h.call("plugin:dialog|save", {{"options", {{"defaultPath", "quilt-design.tessaline"}}}});
  EXPECT_EQ(h.dialogs.files().back().default_path, "/home/u/Desktop/quilts/quilt-design.tessaline");
}

// The dialog asked before replacing what the user typed, not the name with the extension added.
TEST(DialogPlugin, AnAddedExtensionThatNamesAFileAsksBeforeReplacingIt) {
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace);
    Host h;
    h.dialogs.pick = "/home/u/Documents/q";
    h.dialogs.answer = replace;
    Reply r = h.call("plugin:dialog|save", {{"options", {{"defaultPath", "q.tessaline"}}}});
    ASSERT_EQ(h.dialogs.messages().size(), 1u);
    EXPECT_EQ(h.dialogs.messages()[0].message,
              "A file named \"q.tessaline\" already exists. Do you want to replace it?");
    EXPECT_EQ(h.dialogs.messages()[0].buttons, MessageButtons::YesNo);
    if (replace) {
      EXPECT_EQ(r.value, "/home/u/Documents/q.tessaline");
    } else {
      EXPECT_EQ(r.kind, Reply::Kind::Value);
      EXPECT_TRUE(r.value.is_null());
      // Cancelled: the path was never chosen, so no write may reach the file.
      Reply wrote = h.call("plugin:fs|write_text_file", {{"path", "/home/u/Documents/q.tessaline"}, {"data", "x"}});
      EXPECT_NE(wrote.kind, Reply::Kind::Value);
      EXPECT_EQ(h.fs.nodes().at("/home/u/Documents/q.tessaline").data, "{\"version\":1}");
    }
  }
  // A name typed with its extension, or one that names no file, is not asked about.
  Host h;
  for (const char* picked : {"/home/u/Documents/q.tessaline", "/home/u/Documents/new"}) {
    h.dialogs.pick = picked;
    h.call("plugin:dialog|save", {{"options", {{"defaultPath", "q.tessaline"}}}});
  }
  EXPECT_TRUE(h.dialogs.messages().empty());
}

// A path chosen in an open dialog was never held to the save rules: the write holds to them.
TEST(FsPlugin, WritesHoldToTheSaveRules) {
  Host h;
  for (const char* path : {"/home/u/.config/autostart/x.desktop", "/home/u/Documents/notes.txt",
                           "/home/u/Documents/cfg/autostart/x.tessaline"}) {
    SCOPED_TRACE(path);
    h.choose(path);
    EXPECT_EQ(h.call("plugin:fs|write_text_file", {{"path", path}, {"data", "x"}}).error,
              std::string("forbidden path: ") + path);
  }
  EXPECT_EQ(h.fs.kind("/home/u/.config/autostart/x.desktop"), NodeKind::Missing);
  EXPECT_EQ(h.fs.kind("/home/u/.config/autostart/x.tessaline"), NodeKind::Missing);
  h.choose("/home/u/Documents/q.tessaline");
  EXPECT_EQ(h.call("plugin:fs|write_text_file", {{"path", "/home/u/Documents/q.tessaline"}, {"data", "x"}}).kind,
            Reply::Kind::Value);
}

TEST(DialogPlugin, MessageAndConfirmReachTheMessageBoxes) {
  Host h;
  EXPECT_TRUE(h.call("plugin:dialog|message", {{"message", "Saved %s %n"}}).value.is_null());
  EXPECT_EQ(h.call("plugin:dialog|confirm", {{"message", "Delete?"}}).value, true);
  h.dialogs.answer = false;
  EXPECT_EQ(h.call("plugin:dialog|confirm", {{"message", "Really?"}}).value, false);
  auto messages = h.dialogs.messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].message, "Saved %s %n");
  EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(messages[1].buttons, MessageButtons::OkCancel);
}

TEST(FsPlugin, ReadsAndWritesOnlyChosenPathsInsideTheFolders) {
  Host h;
  h.choose("/home/u/Documents/q.tessaline");
  Reply read = h.call("plugin:fs|read_text_file", {{"path", "/home/u/Documents/q.tessaline"}});
  ASSERT_EQ(read.kind, Reply::Kind::Bytes) << read.error;
  EXPECT_EQ(read.bytes, "{\"version\":1}");

  h.choose("/home/u/Downloads/new file.tessaline", true);
  Reply wrote = h.call("plugin:fs|write_text_file", json::object(), std::string("{\"v\":2}"),
                       {{"path", "%2Fhome%2Fu%2FDownloads%2Fnew%20file.tessaline"}, {"options", "{}"}});
  ASSERT_EQ(wrote.kind, Reply::Kind::Value) << wrote.error;
  EXPECT_EQ(h.fs.nodes().at("/home/u/Downloads/new file.tessaline").data, "{\"v\":2}");

  h.choose("/home/u/Documents/escape/secret");
  h.choose("/home/u/Documents/../../../etc/secret");
  for (const char* path : {"/home/u/Documents/escape/secret", "/home/u/Documents/../../../etc/secret",
                           "/home/u/Documents/other.tessaline"}) {
    SCOPED_TRACE(path);
    Reply refused = h.call("plugin:fs|read_text_file", {{"path", path}});
    EXPECT_EQ(refused.error, std::string("forbidden path: ") + path);
    refused = h.call("plugin:fs|write_text_file", {{"path", path}, {"data", "x"}});
    EXPECT_EQ(refused.error, std::string("forbidden path: ") + path);
  }
  EXPECT_EQ(h.fs.nodes().at("/etc/secret").data, "s");
}

TEST(FsPlugin, BrokenWriteRequestsAreRefusedClearly) {
  Host h;
  EXPECT_EQ(h.call("plugin:fs|write_text_file", json::object(), std::string("x"), {{"path", "%2"}}).error,
            "broken percent escape in path");
  EXPECT_EQ(h.call("plugin:fs|write_text_file", json::object(), std::string("x")).error,
            "write_text_file needs a path");
  EXPECT_EQ(h.call("plugin:fs|read", {{"rid", 3}}).error, "no open file with resource id 3");
  EXPECT_EQ(h.call("plugin:fs|read", {{"rid", {{"x", std::string(1 << 20, 'x')}}}}).error,
            "no open file with resource id (none)");
  EXPECT_EQ(percent_decode("a%2Fb%41").value(), "a/bA");
}

TEST(OtherPlugins, ProcessUpdaterAndApp) {
  Host h;
  EXPECT_TRUE(h.call("plugin:process|restart").value.is_null());
  EXPECT_EQ(h.process.restarts, 1);
  EXPECT_EQ(h.call("plugin:process|exit", {{"code", 0}}).error, "Command plugin:process|exit not allowed by ACL");
  EXPECT_EQ(h.process.exits, 0);
  for (const char* c : {"check", "download", "install", "download_and_install"}) {
    Reply r = h.call(std::string("plugin:updater|") + c);
    EXPECT_EQ(r.kind, Reply::Kind::Error);
    EXPECT_NE(r.error.find("not available"), std::string::npos);
  }
  EXPECT_EQ(h.call("plugin:app|version").value, "0.3.6");
  EXPECT_EQ(h.call("plugin:app|identifier").value, "com.tessaline.app");
  EXPECT_EQ(h.call("plugin:window|inner_size").error, "Command plugin:window|inner_size not found");
}

// Restarts asked for at once start one copy: each would take the same storage folder.
TEST(OtherPlugins, ConcurrentRestartsStartOneCopy) {
  Host h;
  std::vector<std::future<Reply>> calls;
  for (int i = 0; i < 5; ++i) {
    calls.push_back(std::async(std::launch::async, [&h] { return h.call("plugin:process|restart"); }));
  }
  for (auto& c : calls) EXPECT_TRUE(c.get().value.is_null());
  EXPECT_EQ(h.process.restarts, 1);
  EXPECT_TRUE(h.call("plugin:process|restart").value.is_null());
  EXPECT_EQ(h.process.restarts, 1);
}

// A command is declared once, in its plug-in's table: dispatch answers it, its manifest has its
// pair of permissions and lists it in the default set, and "main" is granted it as the table
// says. No other command of the plug-in's group is granted.
TEST(CommandTables, DispatchManifestsAndGrantsFollowTheTables) {
  Host h;
  std::set<std::string> plugins;
  for (const auto& group : plugin_command_groups()) {
    const std::string manifest(group.manifest);
    const std::string plugin(plugin_name_of(group.manifest));
    SCOPED_TRACE(manifest);
    EXPECT_TRUE(plugins.insert(plugin).second);
    const PermissionManifest& m = table().manifests.at(manifest);
    std::vector<std::string> defaults;
    std::vector<std::string> granted;
    for (const auto& c : group.commands) {
      const std::string name(c.name);
      const std::string key = command_key(manifest, name);
      SCOPED_TRACE(key);
      Reply r = h.call(key);
      EXPECT_NE(r.error, not_found_text(key));
      EXPECT_EQ(r.error == not_allowed_text(key), c.grant == MainWindowGrant::None) << r.error;

      EXPECT_EQ(m.permissions.at(permission_id("allow-", name)).allow_commands, std::vector<std::string>{name});
      EXPECT_EQ(m.permissions.at(permission_id("deny-", name)).deny_commands, std::vector<std::string>{name});
      defaults.push_back(permission_id("allow-", name));

      auto grant = table().allowed.find(key);
      ASSERT_EQ(grant != table().allowed.end(), c.grant != MainWindowGrant::None);
      if (c.grant == MainWindowGrant::None) continue;
      EXPECT_EQ(grant->second.at(0).scope.has_value(), c.grant == MainWindowGrant::UserFolders);
      granted.push_back(name);
    }
    if (manifest != "fs") {
      EXPECT_EQ(m.default_set.permissions, defaults);
    }

    std::vector<std::string> granted_in_group;
    const std::string prefix = "plugin:" + plugin + "|";
    for (const auto& [key, _] : table().allowed) {
      if (key.rfind(prefix, 0) == 0) granted_in_group.push_back(key.substr(prefix.size()));
    }
    std::sort(granted.begin(), granted.end());
    EXPECT_EQ(granted_in_group, granted);
  }
  EXPECT_EQ(plugins, (std::set<std::string>{"shell", "dialog", "fs", "process", "updater", "path", "event", "webview",
                                            "app", "resources", "image", "menu", "tray"}));
}

// The set builds its groups from the same table that declares their commands to the policy: the
// dispatcher asks them in the declared order, the progress channels last, and each answers every
// command it declares. The order is pinned, since a command two groups knew would go to the first.
TEST(PluginSet, DispatchAsksTheDeclaredGroupsInTheirOrder) {
  Host h;
  const auto& asked = h.set.dispatcher().plugins();
  const auto& groups = plugin_command_groups();
  ASSERT_EQ(asked.size(), groups.size() + 1);
  std::vector<std::string> order;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    SCOPED_TRACE(groups[i].manifest);
    EXPECT_EQ(asked[i]->name(), plugin_name_of(groups[i].manifest));
    for (const auto& c : groups[i].commands) EXPECT_TRUE(asked[i]->knows(c.name)) << c.name;
    order.push_back(asked[i]->name());
  }
  EXPECT_EQ(asked.back(), &h.set.channels());
  EXPECT_EQ(order, (std::vector<std::string>{"shell", "dialog", "fs", "process", "updater", "path", "event", "webview",
                                             "app", "resources", "image", "menu", "tray"}));
}

TEST(PluginSet, PageScriptsOfShellThenDialog) {
  Host h;
  auto scripts = h.set.page_scripts();
  ASSERT_EQ(scripts.size(), 2u);
  EXPECT_NE(scripts[0].find("plugin:shell|open"), std::string::npos);
  EXPECT_NE(scripts[1].find("plugin:dialog|confirm"), std::string::npos);
}

}  // namespace
}  // namespace tessaline
