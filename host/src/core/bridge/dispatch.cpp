/*
 * Takes a page call from grant check to answer: the check and the plug-in lookup run on the
 * calling thread, and only a call that passes both is posted to the pool. Refusals, unknown
 * commands and a std::exception from the plug-in leave through the same once-only responder. The
 * posted work uses the plug-in by pointer, so the plug-in must outlive it.
 */
#include "core/bridge/dispatch.hpp"

#include <atomic>
#include <exception>
#include <memory>

namespace tessaline {
namespace {

// Makes sure the page's promise is settled once, however many paths try to answer it.
Responder once(Responder respond) {
  // Copying a std::function copies its target, so the flag is held by shared_ptr: all copies of
  // the responder see the same first use.
  auto used = std::make_shared<std::atomic<bool>>(false);
  return [respond = std::move(respond), used](Reply reply) {
    if (!used->exchange(true)) respond(std::move(reply));
  };
}

}  // namespace

std::optional<std::pair<std::string, std::string>> parse_command_key(std::string_view key) {
  constexpr std::string_view prefix = "plugin:";
  if (key.substr(0, prefix.size()) != prefix) return std::nullopt;
  key.remove_prefix(prefix.size());
  size_t bar = key.find('|');
  if (bar == std::string_view::npos || bar == 0 || bar + 1 == key.size()) return std::nullopt;
  return std::pair{std::string(key.substr(0, bar)), std::string(key.substr(bar + 1))};
}

void Dispatcher::add(Plugin& plugin) {
  by_name_[plugin.name()] = &plugin;
  order_.push_back(&plugin);
}

void Dispatcher::dispatch(Invocation call, Responder respond) {
  respond = once(std::move(respond));
  AclDecision decision = check_call(table_, call.key, call.caller);
  if (!decision.allowed) return respond(Reply::failure(decision.refusal));

  auto parsed = parse_command_key(call.key);
  auto plugin = parsed ? by_name_.find(parsed->first) : by_name_.end();
  if (plugin == by_name_.end() || !plugin->second->knows(parsed->second)) {
    return respond(Reply::failure(not_found_text(call.key)));
  }

  const GrantScope* scope = decision.grant ? table_.scope(decision.grant->scope) : nullptr;
  CommandCall command{parsed->second, std::move(call), scope, respond};
  pool_.post([target = plugin->second, command = std::move(command)]() mutable {
    // The command is moved into run, so this copy is what the catch still answers with; if run had
    // already answered, the second reply is dropped.
    Responder respond = command.respond;
    try {
      target->run(std::move(command));
    } catch (const std::exception& e) {
      respond(Reply::failure(e.what()));
    }
  });
}

}  // namespace tessaline
