#pragma once
// Pieces of the GTK/WebKit backend shared between its files.
#include "core/window/downloads.hpp"
#include "core/window/navigation.hpp"
#include "core/window/page_recovery.hpp"
#include "platform/gtk.gobject.hpp"
#include "platform/platform.hpp"

#include <webkit2/webkit2.h>

#include <functional>

namespace tessaline::gtk {

inline constexpr const char* kAssetScheme = "tessaline";
inline constexpr const char* kAssetHost = "localhost";
// The world the command bridge's private scripts and handlers live in, apart from the page's.
inline constexpr const char* kIsolatedWorld = "tessaline-host";

// The asset scheme: each request is answered from the handler, on the main thread.
void register_asset_scheme(WebKitWebContext* context, AssetRequestHandler* handler);

// A page message handler bound to the window it serves.
struct MessageBinding {
  std::string name;
  std::string window_label;
  WebKitWebView* view = nullptr;  // owned by the window
  PageMessageHandler handler;
};

// Registers the handler with the content manager; `binding` must outlive the manager.
void connect_page_messages(WebKitUserContentManager* manager, bool isolated_world, MessageBinding* binding);

bool is_app_page(const char* uri);

// What the window's guards need from the rest of the host; lives as long as the window.
struct WindowGuards {
  NavigationRules rules;
  UriOpener* opener = nullptr;                  // the system's browser, for web addresses
  std::function<void(std::string)> tell_user;   // a message box
  std::function<void(const std::string&)> log;  // debug output
  CrashRecovery recovery{std::chrono::seconds(30)};
  WebKitWebView* main_view = nullptr;                  // the window's own web view; downloads come from it only
  DownloadTickets download_tickets;                    // real presses in its web view, each good for one download
  std::function<void(const std::string&)> file_saved;  // a download is whole on disk, at this path
};

// Navigation policy and crash recovery of the window's web view (gtk.window_guards.cpp).
void guard_window(WebKitWebView* view, WindowGuards* guards);
// Saves the page's own PNG and PDF exports into Downloads, each after a real press in the
// window's web view; cancels every other download; tells `file_saved` of each file once whole.
void save_page_downloads(WebKitWebContext* context, WindowGuards* guards);
// Counts the presses of the user's hand that GTK delivers to the window's web view.
void follow_user_presses(WebKitWebView* view, WindowGuards* guards);
// The notice that says where a saved file went, over the foot of the page (gtk.saved_notice.cpp);
// the function shows it for a file's path.
std::function<void(const std::string&)> saved_file_notice(GtkOverlay* overlay, WindowGuards* guards);
// Lets the page open blank windows of its own (gtk.popups.cpp).
void allow_page_windows(WebKitWebView* view, WindowGuards* guards);
// Tells `handler` of each drop on the view as WebKit hands it to the page (gtk.drops.cpp).
void watch_outside_drops(WebKitWebView* view, OutsideDropHandler handler);

}  // namespace tessaline::gtk
