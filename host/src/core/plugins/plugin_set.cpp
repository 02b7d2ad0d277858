#include "core/plugins/plugin_set.hpp"

namespace tessaline {

PluginSet::PluginSet(const GrantTable& table, HostServices services, unsigned workers)
    : save_rules_(services.fs, services.folders),
      scope_(services.fs, services.folders, chosen_),
      shell_(services.opener),
      dialog_(services.dialogs, services.fs, chosen_, save_rules_),
      fs_(services.fs, scope_, save_rules_),
      process_(services.process),
      updater_(channels_, resources_, services.update),
      path_(std::move(services.folders)),
      event_(channels_),
      app_(std::move(services.identity)),
      resources_group_(resources_),
      pool_(workers),
      dispatcher_(table, pool_) {
  // The plug-ins, then the core groups in the order path, event, (window, from the platform),
  // webview, app, resources, image, menu, and tray, which the host does not build.
  for (Plugin* p :
       std::initializer_list<Plugin*>{&shell_, &dialog_, &fs_, &process_, &updater_, &path_, &event_, &webview_, &app_,
                                      &resources_group_, &image_, &menu_, &tray_, &channels_}) {
    dispatcher_.add(*p);
  }
}

const std::vector<CommandGroup>& plugin_command_groups() {
  static const std::vector<CommandGroup> groups = {
      ShellPlugin::commands().declared(),
      DialogPlugin::commands().declared(),
      FsPlugin::commands().declared(),
      ProcessPlugin::commands().declared(),
      UpdaterPlugin::commands().declared(),
      PathCommands::commands().declared(),
      EventCommands::commands().declared(),
      UnsupportedCommands<UnsupportedGroup::Webview>::commands().declared(),
      AppCommands::commands().declared(),
      ResourcesCommands::commands().declared(),
      UnsupportedCommands<UnsupportedGroup::Image>::commands().declared(),
      UnsupportedCommands<UnsupportedGroup::Menu>::commands().declared(),
      UnsupportedCommands<UnsupportedGroup::Tray>::commands().declared(),
  };
  return groups;
}

std::vector<std::string> PluginSet::page_scripts() const {
  std::vector<std::string> scripts;
  for (const Plugin* p : dispatcher_.plugins()) {
    if (auto s = p->page_script(); !s.empty()) scripts.push_back(std::move(s));
  }
  return scripts;
}

}  // namespace tessaline
