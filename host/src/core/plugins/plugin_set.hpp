#pragma once
// The host's command side as one object: the command groups in registration order (one table,
// in `plugin_set.cpp`), the progress channels, the worker pool and the dispatcher that tests every
// call against the grants. The platform supplies the services and answers the window group.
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

// What a command group is built from: the platform's services and what the set's groups share.
struct GroupParts {
  HostServices& services;
  ChosenPaths& chosen;
  const SaveRules& save_rules;
  const FileScope& scope;
  ChannelHub& channels;
  ResourceTable& resources;
};

class PluginSet {
 public:
  PluginSet(const GrantTable& table, HostServices services, unsigned workers = 4);

  Dispatcher& dispatcher() { return dispatcher_; }
  ChannelHub& channels() { return channels_; }
  EventCommands& events() { return *events_; }
  ResourceTable& resources() { return resources_; }
  // The plug-ins' page scripts, in registration order.
  std::vector<std::string> page_scripts() const;

 private:
  ChosenPaths chosen_;
  SaveRules save_rules_;  // before scope_, which takes the folders
  FileScope scope_;
  ChannelHub channels_;
  ResourceTable resources_;
  // The command groups in registration order, built from the rows of `plugin_set.cpp`.
  std::vector<std::unique_ptr<Plugin>> groups_;
  EventCommands* events_ = nullptr;
  // Declared last so that it is destroyed first: its threads finish before the plug-ins go.
  WorkerPool pool_;
  Dispatcher dispatcher_;
};

}  // namespace tessaline
