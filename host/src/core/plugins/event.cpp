#include <algorithm>
#include <cctype>
#include <vector>

#include "core/plugins/args.hpp"
#include "core/plugins/core_groups.hpp"

namespace tessaline {
namespace {

using nlohmann::json;

// Letters, digits and "-", "/", ":", "_": names that need no escaping wherever they are shown.
bool is_event_name(const std::string& name) {
  return !name.empty() && name.size() <= 256 && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '/' || c == ':' || c == '_';
  });
}

std::optional<std::string> event_name(const json& args) {
  auto name = text_field(args, "event");
  if (!name || !is_event_name(*name)) return std::nullopt;
  return name;
}

constexpr const char* kBadName = "an event name is letters, digits, '-', '/', ':' and '_'";

// The only window and web view there is.
bool names_main(const json& target) {
  if (target.is_string()) return target.get<std::string>() == "main";
  return text_field(target, "label") == "main";
}

}  // namespace

// Granted through core:default; the order is that of the group's default set.
const CommandTable<EventCommands>& EventCommands::commands() {
  using enum MainWindowGrant;
  static const CommandTable<EventCommands> table{"core:event",
                                                 {{"listen", &EventCommands::listen, Granted},
                                                  {"unlisten", &EventCommands::unlisten, Granted},
                                                  {"emit", &EventCommands::emit_from_page, Granted},
                                                  {"emit_to", &EventCommands::emit_to, Granted}}};
  return table;
}

void EventCommands::emit(const std::string& event, const json& payload) {
  std::vector<std::pair<std::uint32_t, ChannelHub::Channel>> reached;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [id, listener] : listeners_) {
      if (listener.event == event) reached.emplace_back(id, listener.channel);
    }
  }
  // Sent outside the lock: a channel may answer the page's waiting fetch at once.
  for (const auto& [id, channel] : reached) channel.send({{"event", event}, {"id", id}, {"payload", payload}});
}

void EventCommands::listen(CommandCall& call) {
  const auto& args = call.invocation.args;
  auto event = event_name(args);
  if (!event) return call.respond(Reply::failure(kBadName));
  auto channel = parse_channel_ref(field(args, "handler"));
  if (!channel) return call.respond(Reply::failure("listen needs a channel as its handler"));
  std::uint32_t id = 0;
  {
    std::lock_guard lock(mutex_);
    id = next_id_++;
    listeners_.emplace(id, Listener{*event, channels_.open(*channel)});
  }
  call.respond(Reply::of(id));
}

// A listener that is gone already is no error: the page may unlisten twice.
void EventCommands::unlisten(CommandCall& call) {
  const auto id = id_field(call.invocation.args, "eventId");
  if (!id) return call.respond(Reply::failure("unlisten needs the listener's eventId"));
  {
    std::lock_guard lock(mutex_);
    listeners_.erase(*id);
  }
  call.respond(Reply::of(nullptr));
}

void EventCommands::emit_from_page(CommandCall& call) {
  auto event = event_name(call.invocation.args);
  if (!event) return call.respond(Reply::failure(kBadName));
  emit(*event, field(call.invocation.args, "payload"));
  call.respond(Reply::of(nullptr));
}

// Every listener lives in the web view "main" of the window "main"; another target has none.
void EventCommands::emit_to(CommandCall& call) {
  auto event = event_name(call.invocation.args);
  if (!event) return call.respond(Reply::failure(kBadName));
  if (names_main(field(call.invocation.args, "target"))) emit(*event, field(call.invocation.args, "payload"));
  call.respond(Reply::of(nullptr));
}

}  // namespace tessaline
