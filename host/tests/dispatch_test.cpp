/*
 * Sends command keys through the dispatcher to a probe plug-in on a worker pool and checks the
 * replies. A call passes the permission check first, then the search for a plug-in that knows the
 * command, and only then runs on a worker. Harness ties these parts together and turns the
 * asynchronous answer into a plain list the tests can compare.
 */
#include "core/bridge/dispatch.hpp"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace tessaline {
namespace {

const GrantTable& table() {
  static const GrantTable t = build_grant_table(build_permission_manifests()).value();
  return t;
}

// A plug-in named "dialog" that knows only "message" and records where and how it ran.
struct ProbePlugin final : Plugin {
  // Takes the name of a real group, so that the keys the real grant table allows for it lead to
  // this probe.
  std::string name() const override { return "dialog"; }
  bool knows(std::string_view c) const override { return c == "message" || c == "confirm"; }
  void run(CommandCall call) override {
    // Recorded before the answer is sent: the caller wakes on that answer and reads this field
    // next.
    thread = std::this_thread::get_id();
    // The dispatcher has to turn the exception into an error reply that carries its text.
    if (call.command == "confirm") throw std::runtime_error("no box today");
    call.respond(Reply::of(call.invocation.args));
    call.respond(Reply::failure("a second answer is ignored"));
  }
  std::thread::id thread;
};

struct Harness {
  // Declared ahead of the dispatcher, which is constructed with it; members are built in the order
  // they are declared.
  WorkerPool pool{2};
  Dispatcher dispatcher{table(), pool};
  ProbePlugin probe;
  Harness() { dispatcher.add(probe); }

  std::vector<Reply> call(const std::string& key, CallerInfo caller = {"main", "main", true}) {
    // Shared with the callback, so the list stays alive for an answer that arrives after this
    // function has returned.
    auto replies = std::make_shared<std::vector<Reply>>();
    std::promise<void> first;
    auto done = first.get_future();
    auto settled = std::make_shared<bool>(false);
    dispatcher.dispatch({key, {{"message", "hi"}}, std::nullopt, {}, caller}, [&first, replies, settled](Reply r) {
      replies->push_back(std::move(r));
      // A promise can be set only once and throws the second time, so a further answer is just
      // added to the list.
      if (!*settled) {
        *settled = true;
        first.set_value();
      }
    });
    done.wait();
    pool.post([] {});
    return *replies;
  }
};

TEST(Dispatch, RefusalTextsNameTheKey) {
  // Permission is decided before the search: "ask" is unknown to the probe and still reads as not
  // allowed, while "open" and menu's "new" are allowed and read as not found. The key with %s%n
  // must come back unchanged, not be taken as a format.
  Harness h;
  struct Case {
    const char* key;
    CallerInfo caller;
    const char* error;
  };
  const Case cases[] = {
      {"plugin:dialog|ask", {"main", "main", true}, "Command plugin:dialog|ask not allowed by ACL"},
      {"plugin:dialog|message", {"main", "main", false}, "Command plugin:dialog|message not allowed by ACL"},
      {"plugin:dialog|message", {"popup", "popup", true}, "Command plugin:dialog|message not allowed by ACL"},
      {"plugin:dialog|open", {"main", "main", true}, "Command plugin:dialog|open not found"},
      {"plugin:menu|new", {"main", "main", true}, "Command plugin:menu|new not found"},
      {"plugin:%s%n|x", {"main", "main", true}, "Command plugin:%s%n|x not allowed by ACL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    auto replies = h.call(c.key, c.caller);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].kind, Reply::Kind::Error);
    EXPECT_EQ(replies[0].error, c.error);
  }
}

TEST(Dispatch, AllowedCommandsRunOffTheCallingThreadAndAnswerOnce) {
  Harness h;
  auto replies = h.call("plugin:dialog|message");
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].kind, Reply::Kind::Value);
  EXPECT_EQ(replies[0].value, (nlohmann::json{{"message", "hi"}}));
  EXPECT_NE(h.probe.thread, std::this_thread::get_id());

  auto failed = h.call("plugin:dialog|confirm");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].error, "no box today");
}

// Both halves must be non-empty and the "plugin:" prefix present; anything else gives no value.
TEST(Dispatch, CommandKeysParse) {
  EXPECT_EQ(parse_command_key("plugin:fs|read_text_file"),
            (std::pair<std::string, std::string>{"fs", "read_text_file"}));
  for (const char* bad : {"fs|read", "plugin:fs", "plugin:|x", "plugin:fs|", ""}) {
    EXPECT_FALSE(parse_command_key(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace tessaline
