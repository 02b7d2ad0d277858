// The plug-ins by name; their commands and page scripts are put in place by the command bridge.
#include "app/command_bridge.hpp"

#include <fstream>
#include <iterator>

#include "app/run_app.hpp"
#include "core/plugins/updater.hpp"
#include "core/update/curl.hpp"
#include "core/window/dropped_file.hpp"
#include "platform/command_wiring.hpp"
#include "platform/desktop_services.hpp"

namespace tessaline {

Status register_host_plugins(HostBuilder& builder) {
  for (const char* name : {"shell", "dialog", "fs", "process", "updater"}) {
    if (auto s = builder.register_plugin({name, "", {}}); !s) return s;
  }
  return Done{};
}

namespace {

// The arguments this program was started with, for the installer to start it with again.
std::vector<std::string> program_arguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  for (size_t at = 0; at < all.size();) {
    const size_t end = all.find('\0', at);
    args.push_back(all.substr(at, end - at));
    at = end == std::string::npos ? all.size() : end + 1;
  }
  if (!args.empty()) args.erase(args.begin());
  return args;
}

UpdateServices* update_services(Platform& platform, const AppContext& context) {
  const auto constants = program_context_constants();
  const nlohmann::json& settings = context.settings.plugins.at("updater");
  static CurlHttpClient http(settings.value("trustedCa", std::string()));
  static RefusingInstallerLauncher refusing;
  InstallerLauncher& launcher = constants.installer_launcher ? constants.installer_launcher() : refusing;
  static UpdateServices services{http,
                                 launcher,
                                 {std::string(settings::kUpdateTarget), std::string(settings::kUpdateArch),
                                  std::string(settings::kBundleType), context.settings.version},
                                 program_arguments(),
                                 settings,
                                 [&platform](std::string_view line) { platform.debug_log(line); }};
  return &services;
}

}  // namespace

Status install_command_bridge(Platform& platform, const AppContext& context, const HostBuilder&) {
  static DesktopServices desktop = make_desktop_services(platform);
  static PosixFileSystem disk;
  static auto window_group = make_window_commands(platform);
  platform.attach_desktop(*desktop.opener, *desktop.dialogs);
  auto host = install_host_bridge(platform, context,
                                  {*desktop.dialogs,
                                   *desktop.opener,
                                   *desktop.process,
                                   disk,
                                   user_folders(),
                                   {window_group.get()},
                                   update_services(platform, context)});
  if (!host) return Error{host.error()};
  // A picture dropped from another program reaches the page as a host event, since the web view
  // gives the page no file for such a drop.
  PluginSet* commands = host.value();
  static DroppedPhotos photos(disk, [commands](const std::string& event, const nlohmann::json& payload) {
    commands->events().emit(event, payload);
  });
  platform.on_outside_drop([](std::vector<std::string> uris) { photos.dropped(std::move(uris)); });
  return Done{};
}

}  // namespace tessaline
