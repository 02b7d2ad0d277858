#pragma once
// The host's command side as one object: the five plug-ins in registration order (shell,
// dialog, fs, process, updater), the core groups but "window", the progress channels, the worker
// pool and the dispatcher that tests every call against the grants. The platform supplies the
// services and answers the window group.
#include <memory>
#include <string>
#include <vector>

#include "core/bridge/channels.hpp"
#include "core/bridge/dispatch.hpp"
#include "core/plugins/core_groups.hpp"
#include "core/plugins/plugins.hpp"

namespace tessaline {

struct HostServices {
  DialogService& dialogs;
  UriOpener& opener;
  ProcessControl& process;
  FileSystem& fs;
  BaseFolders folders;
  AppIdentity identity;
  // The update plug-in's transport, installer launcher and settings; none: not available.
  UpdateServices* update = nullptr;
};

class PluginSet {
 public:
  PluginSet(const GrantTable& table, HostServices services, unsigned workers = 4);

  Dispatcher& dispatcher() { return dispatcher_; }
  ChannelHub& channels() { return channels_; }
  EventCommands& events() { return event_; }
  ResourceTable& resources() { return resources_; }
  // The plug-ins' page scripts, in registration order.
  std::vector<std::string> page_scripts() const;

 private:
  ChosenPaths chosen_;
  SaveRules save_rules_;  // before scope_, which takes the folders
  FileScope scope_;
  ShellPlugin shell_;
  DialogPlugin dialog_;
  FsPlugin fs_;
  ProcessPlugin process_;
  ChannelHub channels_;
  ResourceTable resources_;
  UpdaterPlugin updater_;
  PathCommands path_;
  EventCommands event_;
  UnsupportedCommands<UnsupportedGroup::Webview> webview_;
  AppCommands app_;
  ResourcesCommands resources_group_;
  UnsupportedCommands<UnsupportedGroup::Image> image_;
  UnsupportedCommands<UnsupportedGroup::Menu> menu_;
  UnsupportedCommands<UnsupportedGroup::Tray> tray_;
  // Declared last so that it is destroyed first: its threads finish before the plug-ins go.
  WorkerPool pool_;
  Dispatcher dispatcher_;
};

}  // namespace tessaline
