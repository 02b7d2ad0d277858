#pragma once
// Joins the host's command side to a platform: the bridge script in the app's pages, the
// message handler that checks each call's token and passes it to the dispatcher, and the
// replies, sent back on the main thread. The message format is core/bridge_codec.
#include "core/context/app_context.hpp"
#include "core/plugins/plugin_set.hpp"
#include "platform/platform.hpp"

namespace tessaline {

struct BridgeServices {
  DialogService& dialogs;
  UriOpener& opener;
  ProcessControl& process;
  FileSystem& fs;
  BaseFolders folders;
  // Command groups the platform answers itself (the window group); kept alive by the caller.
  std::vector<Plugin*> platform_groups;
  // The update plug-in's services; none: its commands answer that it is not available.
  UpdateServices* update = nullptr;
};

// Puts `__HOST_BRIDGE__` and the plug-ins' page scripts into the app's pages and answers their
// calls. Call before the window opens; the platform, context and services outlive the host,
// which lives until the process ends and is handed back for those that send it events.
Result<PluginSet*> install_host_bridge(Platform& platform, const AppContext& context, BridgeServices services);

}  // namespace tessaline
