#pragma once
// Scripts the host puts into the app's pages before their own scripts run.
#include <string>
#include <string_view>

namespace tessaline {

// The name under which the page reaches the host's message handler.
inline constexpr const char* kBridgeHandlerName = "tessalineHost";

// Defines `__HOST_BRIDGE__` (invoke, callbacks, progress channels). Every message carries
// `token`, a secret of this run that only the injected script knows, so frames of other origins
// that can see the handler cannot pass for the app.
std::string bridge_page_script(std::string_view token);

// Links with target "_blank" to web, mail and telephone addresses go to "plugin:shell|open".
std::string shell_page_script();

// `window.alert` shows the host's message box; `window.confirm` asks the host and resolves later.
std::string dialog_page_script();

}  // namespace tessaline
