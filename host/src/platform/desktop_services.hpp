#pragma once
// The desktop's own services behind the plug-ins: native file dialogs and message boxes, the
// system's handlers for addresses, restarting the program, and the user's folders. The GTK
// backend implements them in gtk.desktop_services.cpp.
#include <memory>

#include "core/bridge/dispatch.hpp"
#include "core/plugins/host_services.hpp"
#include "core/policy/scopes.hpp"
#include "platform/platform.hpp"

namespace tessaline {

struct DesktopServices {
  std::unique_ptr<DialogService> dialogs;
  std::unique_ptr<UriOpener> opener;
  std::unique_ptr<ProcessControl> process;
};

// The core "window" group: the granted queries of the app's window and its monitors, and the
// maximize toggle.
std::unique_ptr<Plugin> make_window_commands(Platform& platform);

// Every service touches the toolkit on the main thread only, through the platform.
DesktopServices make_desktop_services(Platform& platform);

// "$DOWNLOAD", "$DOCUMENT", "$DESKTOP" and "$HOME" as the desktop reports them; a folder the
// desktop does not name is left out.
BaseFolders user_folders();

}  // namespace tessaline
