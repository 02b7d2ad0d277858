/*
 * Queues messages per callback id and hands them out at once or through one parked answer. A
 * page's fetch enters by run and fetch_or_wait; push then either leaves a message waiting or wakes
 * the parked answer with the whole batch. One mutex guards the queues, and answers are called only
 * after it is released, so an answer may call the hub again without deadlock.
 */
#include "core/bridge/channels.hpp"

#include <charconv>
#include <string>

namespace tessaline {

std::optional<std::uint32_t> parse_channel_ref(const nlohmann::json& value) {
  constexpr std::string_view prefix = "__CHANNEL__:";
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  if (text.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  std::uint32_t id = 0;
  const char* begin = text.data() + prefix.size();
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, id);
  // The digits must fill the rest of the text: "__CHANNEL__:17" gives 17, while "17x" stops early
  // and 4294967296 is out of range, so both are refused.
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return id;
}

void ChannelHub::Channel::send(nlohmann::json message) const { hub_->push(id_, std::move(message)); }

void ChannelHub::push(std::uint32_t id, nlohmann::json message) {
  Answer parked;
  std::vector<ChannelMessage> ready;
  {
    // The index is taken under the same lock that queues the message, so queue order is index order.
    std::lock_guard lock(mutex_);
    Queue& q = queues_[id];
    q.waiting.push_back({q.next_index++, std::move(message)});
    if (!q.parked) return;
    parked = std::exchange(q.parked, nullptr);
    ready = std::exchange(q.waiting, {});
  }
  parked(std::move(ready));
}

void ChannelHub::fetch_or_wait(std::uint32_t callback_id, Answer answer) {
  Answer replaced;
  std::vector<ChannelMessage> ready;
  {
    std::lock_guard lock(mutex_);
    Queue& q = queues_[callback_id];
    if (q.waiting.empty()) {
      replaced = std::exchange(q.parked, std::move(answer));
      // A moved-from std::function has an unspecified state; clearing it keeps the test after the
      // lock from calling an answer that was just parked.
      answer = nullptr;
    } else {
      ready = std::exchange(q.waiting, {});
    }
  }
  if (replaced) replaced({});
  if (answer) answer(std::move(ready));
}

std::vector<ChannelMessage> ChannelHub::fetch(std::uint32_t callback_id) {
  std::lock_guard lock(mutex_);
  auto it = queues_.find(callback_id);
  if (it == queues_.end()) return {};
  return std::exchange(it->second.waiting, {});
}

void ChannelHub::run(CommandCall call) {
  const auto& args = call.invocation.args;
  const auto id = args.is_object() && args.contains("id") ? args["id"] : nlohmann::json();
  // Tested before narrowing to 32 bits; an unsigned number above the int64 range turns negative
  // here and is refused too.
  if (!id.is_number_integer() || id.get<std::int64_t>() < 0 || id.get<std::int64_t>() > UINT32_MAX) {
    return call.respond(Reply::failure("fetch needs the channel id"));
  }
  fetch_or_wait(id.get<std::uint32_t>(), [respond = call.respond](std::vector<ChannelMessage> messages) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& m : messages) out.push_back({{"index", m.index}, {"message", std::move(m.message)}});
    respond(Reply::of(std::move(out)));
  });
}

}  // namespace tessaline
