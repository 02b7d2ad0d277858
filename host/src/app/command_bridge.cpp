// The plug-ins by name; their commands and page scripts are put in place by the command bridge.
#include "app/command_bridge.hpp"

#include "platform/command_wiring.hpp"
#include "platform/desktop_services.hpp"

namespace tessaline {

Status register_host_plugins(HostBuilder& builder) {
  for (const char* name : {"shell", "dialog", "fs", "process", "updater"}) {
    if (auto s = builder.register_plugin({name, "", {}}); !s) return s;
  }
  return Done{};
}

Status install_command_bridge(Platform& platform, const AppContext& context, const HostBuilder&) {
  static DesktopServices desktop = make_desktop_services(platform);
  static PosixFileSystem disk;
  static auto window_group = make_window_commands(platform);
  platform.attach_desktop(*desktop.opener, *desktop.dialogs);
  auto host = install_host_bridge(
      platform, context,
      {*desktop.dialogs, *desktop.opener, *desktop.process, disk, user_folders(), {window_group.get()}});
  if (!host) return Error{host.error()};
  return Done{};
}

}  // namespace tessaline
