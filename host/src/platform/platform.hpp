#pragma once
// What the host needs from a windowing system and its web view. The GTK/WebKit backend lives in
// gtk.* files; a Windows backend would implement the same interface in win32.* files.
#include "core/assets/asset_serving.hpp"
#include "core/base/result.hpp"
#include "core/context/app_context.hpp"
#include "core/plugins/host_services.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessaline {

// Answers one request of the asset scheme from its path (query and fragment already removed).
using AssetRequestHandler = std::function<Result<AssetResponse>(std::string_view path)>;

// A script the host puts into the app's own pages before any page script runs (top frame only).
struct PageScript {
  std::string source;
  // In the isolated world the script shares the DOM with the page but none of its JavaScript
  // globals, so the page cannot reach what it defines.
  bool isolated_world = false;
};

// One message a page script posted to a named handler.
struct PageMessage {
  std::string window_label;    // the window whose web view sent it
  std::string page_uri;        // the address of the top page at the time of the message
  bool from_app_page = false;  // the top page is one of the app's own (the asset scheme)
  std::string body_json;       // the posted value as JSON text
};

// The answer to a message: a JSON value the page receives as data, or an error text with which
// the page's promise is rejected. Call it on the main thread (see Platform::post_to_main).
using PageReply = std::function<void(Result<std::string>)>;
using PageMessageHandler = std::function<void(const PageMessage&, PageReply)>;

// A drop on the window from another program, with the addresses it carried (its text/uri-list
// entries; none when it carried no addresses or came from inside the program). Called on the
// main thread as the drop is delivered; whatever it does with them must not wait on the disk.
using OutsideDropHandler = std::function<void(std::vector<std::string> uris)>;

class Platform {
 public:
  virtual ~Platform() = default;

  // Opens the display and the web view runtime; fails when there is no display.
  virtual Status start() = 0;

  // Serves the app's pages; the scheme name and origin are the backend's (see app_origin).
  virtual void serve_assets(AssetRequestHandler handler) = 0;
  virtual std::string app_origin() const = 0;

  // Extension points for the command bridge: set before open_window.
  virtual void add_page_script(PageScript script) = 0;
  virtual void on_page_message(const std::string& name, bool isolated_world, PageMessageHandler handler) = 0;

  // Told of every drop on the window; set before open_window.
  virtual void on_outside_drop(OutsideDropHandler handler) = 0;

  // Where the window sends what it does not show itself: web addresses the page navigates to go
  // to the system's browser through `opener`; notices (a crashed page, a storage folder that
  // cannot be used) become message boxes. Set before open_window; both outlive the platform.
  virtual void attach_desktop(UriOpener& opener, DialogService& dialogs) = 0;

  // Creates the window from its record and loads its app page.
  virtual Status open_window(const MainWindowSettings& window, const DefaultWindowIcon& icon) = 0;

  // Runs fn on the main thread (thread-safe); GTK and the web view are touched there only.
  virtual void post_to_main(std::function<void()> fn) = 0;

  // A debug line (shown only when the platform's debug output is turned on).
  virtual void debug_log(std::string_view line) = 0;

  // Runs fn on the main thread once the event loop has returned (the window is closed), before
  // the process ends; in the order they were given.
  virtual void at_loop_end(std::function<void()> fn) = 0;

  // The event loop. The process ends from inside it when the last window closes.
  [[noreturn]] virtual void run() = 0;
};

struct PlatformOptions {
  std::string app_name;  // names the folders where the web view keeps its storage
};

std::unique_ptr<Platform> make_platform(const PlatformOptions& options);

}  // namespace tessaline
