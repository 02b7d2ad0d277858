#pragma once
// A plug-in's commands, declared once in a table: the name the page sends, the member that
// answers it, and what the app's window "main" is granted. Dispatch asks the table whether a
// command exists, the permission manifests list its names, and the grants follow its column.
#include <string>
#include <string_view>
#include <vector>

#include "core/dispatch.hpp"

namespace tessaline {

// What the app's window "main" may call.
enum class MainWindowGrant {
  None,         // answered, but no window is granted it
  Granted,      // granted on its own, or through core:default for a "core:" group
  UserFolders,  // granted on paths inside the user's download, document, desktop and home folders
};

// A command by name only, for the manifests and grants, which are built before any plug-in.
struct DeclaredCommand {
  std::string_view name;
  MainWindowGrant grant;
};

// One plug-in's commands. Outside "fs", their order is the order of the manifest's default set.
struct CommandGroup {
  std::string_view manifest;  // "dialog", or "core:app" for a core group
  std::vector<DeclaredCommand> commands;
};

// The plug-in a manifest's commands are sent to: "core:app" -> "app", "dialog" -> "dialog".
std::string_view plugin_name_of(std::string_view manifest);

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

// The command groups of the host's plug-ins in registration order: shell, dialog, fs, process,
// updater, then the core groups but "window" (path, event, webview, app, resources, image, menu,
// tray).
const std::vector<CommandGroup>& plugin_command_groups();

}  // namespace tessaline
