/*
 * Calls the built-in command groups through a test host, by key and JSON arguments as a page
 * would, and checks the replies. Path commands are compared row by row. Event tests follow a
 * payload from emit to the channels of its listeners, and resource tests watch an object die when
 * its id is closed. The two tests that walk the grant table tie the groups to the permissions: a
 * key granted there needs an answer here.
 */
#include "core/plugins/core_groups.hpp"

#include <gtest/gtest.h>

#include "plugin_host.hpp"

namespace tessaline {
namespace {

using nlohmann::json;
using testing::Host;
using testing::table;

// Every granted key is answered, by its group or (the window group) by the platform.
TEST(CoreGroups, EveryGrantedKeyOutsideTheWindowGroupIsAnswered) {
  Host h;
  for (const auto& [key, _] : table().allowed) {
    // rfind with position 0 looks only at the start of the key, which makes it a test for a
    // prefix.
    if (key.rfind("plugin:window|", 0) == 0) continue;
    SCOPED_TRACE(key);
    // The call passes no arguments, so many commands answer with a complaint about them. That
    // counts as answered; only the text for an unknown command fails.
    EXPECT_NE(h.call(key).error, not_found_text(key));
  }
}

// resolve and join treat absolute parts differently. In resolve a later absolute path starts
// afresh, so "/home/u", "Documents", "/tmp", "a/../b" gives "/tmp/b"; in join "a" and "/b" give
// "a/b". Going up stops at the root, so "/../.." is "/", but a relative path keeps what it cannot
// cancel: "a/../../b" is "../b".
TEST(CoreGroups, PathCommandsOverTheUserFolders) {
  struct Case {
    const char* command;
    json args;
    json expected;  // a value, or {"error": text}
  };
  const auto error = [](const char* text) { return json{{"error", text}}; };
  const Case cases[] = {
      {"resolve_directory", {{"directory", "home"}}, "/home/u"},
      {"resolve_directory",
       {{"directory", "document"}, {"path", "Quilts/a.tessaline"}},
       "/home/u/Documents/Quilts/a.tessaline"},
      {"resolve_directory", {{"directory", "download"}, {"path", "../x"}}, "/home/u/x"},
      {"resolve_directory", {{"directory", "desktop"}}, "/home/u/Desktop"},
      {"resolve_directory",
       {{"directory", "config"}},
       error("resolve_directory knows the folders home, download, document and desktop")},
      {"resolve_directory",
       {{"directory", 21}},
       error("resolve_directory knows the folders home, download, document and desktop")},
      {"resolve", {{"paths", {"/home/u", "Documents", "/tmp", "a/../b"}}}, "/tmp/b"},
      {"resolve", {{"paths", {"Documents", "a"}}}, error("resolve needs an absolute path among its paths")},
      {"resolve", {{"paths", "/home"}}, error("resolve needs a list of paths")},
      {"normalize", {{"path", "/home//u/./Documents/../Desktop/"}}, "/home/u/Desktop"},
      {"normalize", {{"path", "/../.."}}, "/"},
      {"normalize", {{"path", "a/../../b"}}, "../b"},
      {"normalize", {{"path", ""}}, "."},
      {"normalize", json::object(), error("normalize needs a path")},
      {"join", {{"paths", {"/home/u", "Documents", "", "q.tessaline"}}}, "/home/u/Documents/q.tessaline"},
      {"join", {{"paths", {"a", "/b"}}}, "a/b"},
      {"join", {{"paths", json::array()}}, "."},
      {"join", {{"paths", {"a", 1}}}, error("join needs a list of paths")},
      {"dirname", {{"path", "/home/u/q.tessaline"}}, "/home/u"},
      {"dirname", {{"path", "/home"}}, "/"},
      {"dirname", {{"path", "q.tessaline"}}, "."},
      {"extname", {{"path", "/home/u/quilt.v2.tessaline"}}, "tessaline"},
      {"extname", {{"path", "/home/u/.profile"}}, ""},
      {"extname", {{"path", "/home/u/README"}}, ""},
      {"basename", {{"path", "/home/u/q.tessaline"}}, "q.tessaline"},
      {"basename", {{"path", "/home/u/q.tessaline"}, {"ext", ".tessaline"}}, "q"},
      {"basename", {{"path", "/"}}, ""},
      {"is_absolute", {{"path", "/home/u"}}, true},
      {"is_absolute", {{"path", "home/u"}}, false},
      {"is_absolute", {{"path", 5}}, error("is_absolute needs a path")},
  };
  Host h;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.args.dump());
    Reply r = h.call(std::string("plugin:path|") + c.command, c.args);
    // An object marks a row that expects an error, so a command that answers with an object cannot
    // be tested in this table.
    if (c.expected.is_object()) {
      EXPECT_EQ(r.error, c.expected["error"]);
    } else {
      EXPECT_EQ(r.kind, Reply::Kind::Value) << r.error;
      EXPECT_EQ(r.value, c.expected);
    }
  }
}

// What one channel has been sent since the last look: the events' payloads.
std::vector<json> payloads(Host& h, std::uint32_t channel) {
  std::vector<json> out;
  // The fetch empties the channel, so a second look shows only what was sent in between.
  for (auto& m : h.set.channels().fetch(channel)) out.push_back(m.message["payload"]);
  return out;
}

// Channels 7 and 8 listen to the same event and channel 9 to another one, which shows both that
// each listener gets its own copy and that names keep events apart.
TEST(CoreGroups, EventsReachTheirListenersUntilUnlistened) {
  Host h;
  const json first = h.call("plugin:event|listen", {{"event", "quilt/saved"}, {"handler", "__CHANNEL__:7"}}).value;
  const json second = h.call("plugin:event|listen", {{"event", "quilt/saved"}, {"handler", "__CHANNEL__:8"}}).value;
  ASSERT_TRUE(first.is_number_unsigned() && second.is_number_unsigned());
  EXPECT_NE(first, second);
  h.call("plugin:event|listen", {{"event", "other"}, {"handler", "__CHANNEL__:9"}});

  EXPECT_TRUE(h.call("plugin:event|emit", {{"event", "quilt/saved"}, {"payload", {{"n", 1}}}}).value.is_null());
  h.set.events().emit("quilt/saved", "from the host");
  h.call("plugin:event|emit_to", {{"target", "main"}, {"event", "quilt/saved"}, {"payload", 3}});
  h.call("plugin:event|emit_to",
         {{"target", {{"kind", "WebviewWindow"}, {"label", "main"}}}, {"event", "quilt/saved"}, {"payload", 4}});
  // No listener belongs to the target "settings", so payload 5 is missing from the expected list.
  // The target "main" is reached both as plain text and as an object with a label.
  h.call("plugin:event|emit_to", {{"target", "settings"}, {"event", "quilt/saved"}, {"payload", 5}});
  const std::vector<json> expected = {{{"n", 1}}, "from the host", 3, 4};
  EXPECT_EQ(payloads(h, 8), expected);
  // Fetched directly rather than through payloads, because the whole message is checked: it
  // carries the event's name and the id this listener got from listen.
  auto messages = h.set.channels().fetch(7);
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0].message, (json{{"event", "quilt/saved"}, {"id", first}, {"payload", {{"n", 1}}}}));
  EXPECT_TRUE(payloads(h, 9).empty());

  EXPECT_TRUE(h.call("plugin:event|unlisten", {{"event", "quilt/saved"}, {"eventId", first}}).value.is_null());
  // Removing a listener twice is no error; the second call answers null like the first.
  EXPECT_TRUE(h.call("plugin:event|unlisten", {{"event", "quilt/saved"}, {"eventId", first}}).value.is_null());
  h.call("plugin:event|emit", {{"event", "quilt/saved"}, {"payload", 6}});
  EXPECT_TRUE(payloads(h, 7).empty());
  EXPECT_EQ(payloads(h, 8), std::vector<json>{6});
}

// The name is checked for length as well as for its characters, though the text speaks only of the
// latter: 300 letters are refused. A missing name gets the same text as a bad one. An eventId has
// to be a number, so "1" is refused.
TEST(CoreGroups, EventCallsWithBrokenArgumentsAreRefused) {
  const std::string bad_name = "an event name is letters, digits, '-', '/', ':' and '_'";
  const std::tuple<const char*, json, std::string> calls[] = {
      {"listen", {{"event", "quilt saved"}, {"handler", "__CHANNEL__:1"}}, bad_name},
      {"listen", {{"event", ""}, {"handler", "__CHANNEL__:1"}}, bad_name},
      {"listen", {{"event", std::string(300, 'a')}, {"handler", "__CHANNEL__:1"}}, bad_name},
      {"listen", {{"event", "ok"}, {"handler", 1}}, "listen needs a channel as its handler"},
      {"listen", {{"event", "ok"}}, "listen needs a channel as its handler"},
      {"unlisten", {{"event", "ok"}, {"eventId", "1"}}, "unlisten needs the listener's eventId"},
      {"emit", {{"event", "<script>"}}, bad_name},
      {"emit_to", {{"target", "main"}}, bad_name},
  };
  Host h;
  for (const auto& [command, args, text] : calls) {
    SCOPED_TRACE(std::string(command) + " " + args.dump());
    EXPECT_EQ(h.call(std::string("plugin:event|") + command, args).error, text);
  }
}

TEST(CoreGroups, ResourcesCloseWhatTheHostHolds) {
  Host h;
  auto held = std::make_shared<int>(1);
  std::weak_ptr<int> watch = held;
  // Moving gives up the test's own share of the object. If held kept it, watch could not expire
  // when the host lets go.
  const std::uint32_t rid = h.set.resources().add(std::move(held));
  // A well-formed id that is not in use and a value that cannot be an id get different texts. The
  // row relies on 99 not being the id handed out above.
  EXPECT_EQ(h.call("plugin:resources|close", {{"rid", 99}}).error, "no resource with id 99");
  EXPECT_EQ(h.call("plugin:resources|close", {{"rid", -1}}).error, "close needs a resource id");
  EXPECT_EQ(h.call("plugin:resources|close", json::object()).error, "close needs a resource id");
  EXPECT_FALSE(watch.expired());
  EXPECT_TRUE(h.call("plugin:resources|close", {{"rid", rid}}).value.is_null());
  EXPECT_TRUE(watch.expired());
  // Unlike unlisten, closing the same id again is an error.
  EXPECT_EQ(h.call("plugin:resources|close", {{"rid", rid}}).error, "no resource with id " + std::to_string(rid));
}

// The host adds no menu or tray icon, makes no images and shows one web view: every granted
// command of those groups says so, in one text.
TEST(CoreGroups, GroupsWithNothingToActOnSaySoInOneText) {
  EXPECT_EQ(not_supported_text("plugin:menu|new"), "Command plugin:menu|new is not supported by this host");
  Host h;
  size_t refused = 0;
  for (const char* group : {"image", "menu", "tray", "webview"}) {
    const std::string prefix = std::string("plugin:") + group + "|";
    for (const auto& [key, _] : table().allowed) {
      if (key.rfind(prefix, 0) != 0) continue;
      SCOPED_TRACE(key);
      EXPECT_EQ(h.call(key, {{"rid", 1}}).error, not_supported_text(key));
      ++refused;
    }
  }
  // The granted commands of image, menu, tray and webview, 42 in all. Without this count a
  // misspelt group would match no key and pass unnoticed; a change in the grants of these groups
  // means changing its number here.
  EXPECT_EQ(refused, 5u + 22u + 11u + 4u);
  // This key is not granted, so the permission check answers before the group can say it is
  // unsupported.
  EXPECT_EQ(h.call("plugin:webview|webview_close").error, not_allowed_text("plugin:webview|webview_close"));
}

}  // namespace
}  // namespace tessaline
