#pragma once
// Where the command side joins start-up: the five plug-ins, and the bridge that carries the
// page's calls to them. run_app calls these at the points of start-up they belong to.
#include "core/context/app_context.hpp"
#include "core/context/host_builder.hpp"
#include "platform/platform.hpp"

namespace tessaline {

// Registers the plug-ins in the order shell, dialog, fs, process, updater.
Status register_host_plugins(HostBuilder& builder);

// Puts the core command groups, the progress channel and the page's bridge in place, before the
// window opens. The context and platform outlive the bridge.
Status install_command_bridge(Platform& platform, const AppContext& context, const HostBuilder& builder);

}  // namespace tessaline
