#pragma once
// Progress channels: the page passes "__CHANNEL__:" and a callback id; a command sends messages
// to it from any thread. Each message gets the next index of its channel. The page pulls them
// with the exempt fetch command, which the host holds until messages wait, so the host never
// has to run code in the page to deliver them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "core/bridge/dispatch.hpp"

namespace tessaline {

struct ChannelMessage {
  std::uint64_t index;
  nlohmann::json message;
};

// "__CHANNEL__:17" -> 17.
std::optional<std::uint32_t> parse_channel_ref(const nlohmann::json& value);

class ChannelHub final : public Plugin {
 public:
  class Channel {
   public:
    void send(nlohmann::json message) const;
    std::uint32_t id() const { return id_; }

   private:
    friend class ChannelHub;
    Channel(ChannelHub* hub, std::uint32_t id) : hub_(hub), id_(id) {}
    ChannelHub* hub_;
    std::uint32_t id_;
  };

  Channel open(std::uint32_t callback_id) { return Channel(this, callback_id); }
  // The messages not fetched yet, in index order; they are handed out once.
  std::vector<ChannelMessage> fetch(std::uint32_t callback_id);
  // Like fetch, but when nothing waits, `answer` is kept and called with the next messages sent.
  // A newer fetch of the same channel answers the kept one with an empty list.
  void fetch_or_wait(std::uint32_t callback_id, std::function<void(std::vector<ChannelMessage>)> answer);

  std::string name() const override { return "__HOST_CHANNEL__"; }
  bool knows(std::string_view command) const override { return command == "fetch"; }
  void run(CommandCall call) override;

 private:
  void push(std::uint32_t id, nlohmann::json message);

  using Answer = std::function<void(std::vector<ChannelMessage>)>;
  struct Queue {
    std::uint64_t next_index = 0;
    std::vector<ChannelMessage> waiting;
    Answer parked;
  };
  std::mutex mutex_;
  std::map<std::uint32_t, Queue> queues_;
};

}  // namespace tessaline
