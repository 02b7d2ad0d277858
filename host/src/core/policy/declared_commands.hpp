#pragma once
// Every command the host answers, by name and grant only: what the permission manifests list and
// the window "main" is granted. The handler tables of the plug-ins (`bridge/command_table.hpp`)
// produce these lists; the policy reads them without knowing any plug-in or the dispatcher.
#include <string_view>
#include <vector>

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

// The command groups of the host's plug-ins in registration order: shell, dialog, fs, process,
// updater, then the core groups but "window" (path, event, webview, app, resources, image, menu,
// tray). Declared here for the policy, defined where the plug-ins are gathered
// (`plugins/plugin_set.cpp`), from the one ordered table the plug-in set is built from.
const std::vector<CommandGroup>& plugin_command_groups();

}  // namespace tessaline
