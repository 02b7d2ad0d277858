#pragma once
// A plug-in's commands, declared once in a table: the name the page sends, the member that
// answers it, and what the app's window "main" is granted. Dispatch asks the table whether a
// command exists; the permission manifests and the grants read its names and grants only, as
// the declared groups of `policy/declared_commands.hpp`.
#include <string>
#include <string_view>
#include <vector>

#include "core/bridge/dispatch.hpp"
#include "core/policy/declared_commands.hpp"

namespace tessaline {

template <class P>
struct CommandEntry {
  std::string_view name;
  void (P::*handler)(CommandCall&);
  MainWindowGrant grant;
};

template <class P>
struct CommandTable {
  std::string_view manifest;
  std::vector<CommandEntry<P>> commands;

  const CommandEntry<P>* find(std::string_view name) const {
    for (const auto& c : commands) {
      if (c.name == name) return &c;
    }
    return nullptr;
  }
  CommandGroup declared() const {
    CommandGroup group{manifest, {}};
    for (const auto& c : commands) group.commands.push_back({c.name, c.grant});
    return group;
  }
};

// A plug-in whose commands are the table its class returns from `commands()`.
template <class P>
class TablePlugin : public Plugin {
 public:
  std::string name() const override { return std::string(plugin_name_of(P::commands().manifest)); }
  bool knows(std::string_view command) const override { return P::commands().find(command) != nullptr; }
  void run(CommandCall call) override {
    const auto* entry = P::commands().find(call.command);
    if (entry == nullptr) return call.respond(Reply::failure(not_found_text(call.invocation.key)));
    (static_cast<P*>(this)->*entry->handler)(call);
  }
};

}  // namespace tessaline
