#pragma once
// The host's command side as one object: the five plug-ins in registration order (shell,
// dialog, fs, process, updater), the core "app" group, the progress channels, the worker pool and
// the dispatcher that tests every call against the grants. The platform supplies the services.
#include <memory>
#include <string>
#include <vector>

#include "core/channels.hpp"
#include "core/dispatch.hpp"
#include "core/plugins.hpp"

namespace tessaline {

struct HostServices {
  DialogService& dialogs;
  UriOpener& opener;
  ProcessControl& process;
  FileSystem& fs;
  BaseFolders folders;
  AppIdentity identity;
};

class PluginSet {
 public:
  PluginSet(const GrantTable& table, HostServices services, unsigned workers = 4);

  Dispatcher& dispatcher() { return dispatcher_; }
  ChannelHub& channels() { return channels_; }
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
  UpdaterPlugin updater_;
  AppCommands app_;
  ChannelHub channels_;
  // Declared last so that it is destroyed first: its threads finish before the plug-ins go.
  WorkerPool pool_;
  Dispatcher dispatcher_;
};

}  // namespace tessaline
