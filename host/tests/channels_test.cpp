/*
 * Exercises numbered message queues that are filled by senders and emptied by fetching. Senders
 * use the handle that open returns, and fetch hands over the waiting messages and removes them.
 * The fetch command does the same through a reply, which it holds back while nothing waits. Each
 * test makes its own hub, so its indexes start at 0.
 */
#include "core/bridge/channels.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace tessaline {
namespace {

TEST(Channels, MessagesFromManyThreadsComeOutInIndexOrder) {
  ChannelHub hub;
  auto channel = hub.open(7);
  constexpr int kThreads = 4, kEach = 250;
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t) {
    senders.emplace_back([channel, t] {
      for (int i = 0; i < kEach; ++i) channel.send({{"thread", t}, {"n", i}});
    });
  }
  std::vector<ChannelMessage> seen;
  for (auto& s : senders) {
    s.join();
    // Other senders may still be running here, so draining mixes with sending; the indexes must
    // still come out as 0 to 999 without a gap.
    for (auto& m : hub.fetch(7)) seen.push_back(std::move(m));
  }
  for (auto& m : hub.fetch(7)) seen.push_back(std::move(m));

  ASSERT_EQ(seen.size(), static_cast<size_t>(kThreads * kEach));
  std::vector<int> last(kThreads, -1);
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].index, i);
    int t = seen[i].message["thread"], n = seen[i].message["n"];
    EXPECT_EQ(n, last[t] + 1) << "a thread's messages keep their order";
    last[t] = n;
  }
  EXPECT_TRUE(hub.fetch(7).empty());
}

TEST(Channels, ChannelsCountSeparately) {
  ChannelHub hub;
  hub.open(1).send("a");
  hub.open(2).send("b");
  hub.open(1).send("c");
  auto one = hub.fetch(1);
  auto two = hub.fetch(2);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[1].index, 1u);
  EXPECT_EQ(one[1].message, "c");
  ASSERT_EQ(two.size(), 1u);
  EXPECT_EQ(two[0].index, 0u);
  // Draining does not restart the count: indexes 0 and 1 were taken, so this message gets 2.
  hub.open(1).send("d");
  EXPECT_EQ(hub.fetch(1)[0].index, 2u);
}

TEST(Channels, FetchCommandWaitsForTheNextMessages) {
  ChannelHub hub;
  std::vector<Reply> replies;
  auto fetch = [&] {
    hub.run(
        {"fetch", {"plugin:__HOST_CHANNEL__|fetch", {{"id", 3}}, std::nullopt, {}, {}}, nullptr, [&replies](Reply r) {
           replies.push_back(std::move(r));
         }});
  };
  hub.open(3).send({{"event", "Started"}});
  fetch();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].value, (nlohmann::json::array({{{"index", 0}, {"message", {{"event", "Started"}}}}})));

  fetch();
  EXPECT_EQ(replies.size(), 1u) << "nothing waits: the fetch is held";
  // The send itself answers the held fetch, so the reply can be checked at once without waiting.
  hub.open(3).send({{"event", "Finished"}});
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[1].value[0]["index"], 1);

  fetch();
  fetch();
  ASSERT_EQ(replies.size(), 3u) << "a newer fetch releases the held one empty";
  EXPECT_EQ(replies[2].value, nlohmann::json::array());
}

// A reference is a JSON text made of the prefix and then at least one digit, with nothing after
// the digits.
TEST(Channels, ReferencesParse) {
  EXPECT_EQ(parse_channel_ref("__CHANNEL__:42"), 42u);
  for (const nlohmann::json& bad : {nlohmann::json("__CHANNEL__:"), nlohmann::json("__CHANNEL__:4x"),
                                    nlohmann::json("CHANNEL:4"), nlohmann::json(4)}) {
    EXPECT_FALSE(parse_channel_ref(bad).has_value()) << bad.dump();
  }
}

}  // namespace
}  // namespace tessaline
