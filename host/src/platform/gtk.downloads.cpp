// The page's exports (a PNG or PDF it made itself) are saved into the user's Downloads folder
// under a name no other file there has; every other download a page starts is cancelled
// (core/downloads decides which is which). An export follows a click: each real click in the top
// frame of the window's page lets one download start within a minute, and a download from any
// other web view (a window the page opened) never starts. A click counts when the page sees it as
// trusted, which only real input makes, in a script of the host's own world that the page cannot
// reach, and only in the top frame: a click inside a frame lets nothing be saved.
#include "core/window/downloads.hpp"
#include "platform/gtk.internal.hpp"

#include <glib/gstdio.h>

#include <set>

namespace tessaline::gtk {

namespace {

struct DownloadRules {
  WindowGuards* guards;
  // Names handed out this run: a file is only created once data arrives, so two exports started
  // together must not both be given the same free name.
  std::set<std::string> reserved;
};

std::string downloads_folder() {
  const char* dir = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  GCharPtr fallback(g_build_filename(g_get_home_dir(), "Downloads", nullptr));
  return dir ? dir : fallback.get();
}

std::string request_uri(WebKitDownload* download) {
  WebKitURIRequest* request = webkit_download_get_request(download);
  const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
  return uri ? uri : "";
}

constexpr const char* kClickHandler = "tessalineUserClick";
constexpr const char* kClickScript = R"JS((function () {
  'use strict';
  var handler = window.webkit.messageHandlers.tessalineUserClick;
  window.addEventListener('click', function (e) { if (e.isTrusted) handler.postMessage(null); }, true);
})();)JS";

gboolean refuse(WebKitDownload* download, const char* why, const std::string& uri) {
  g_message("refused a download of %s: %s", uri.c_str(), why);
  webkit_download_cancel(download);
  return TRUE;
}

gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer data) {
  auto& rules = *static_cast<DownloadRules*>(data);
  const std::string uri = request_uri(download);
  if (webkit_download_get_web_view(download) != rules.guards->main_view) {
    return refuse(download, "not from the window's page", uri);
  }
  const auto name = accepted_download_name(uri, suggested ? suggested : "", rules.guards->rules);
  if (!name) return refuse(download, "not an export", uri);
  if (!rules.guards->download_tickets.take(DownloadTickets::Clock::now())) {
    return refuse(download, "no click of the user asked for it", uri);
  }
  const std::string folder = downloads_folder();
  g_mkdir_with_parents(folder.c_str(), 0700);
  const std::string file = unique_download_name(*name, [&](const std::string& candidate) {
    GCharPtr path(g_build_filename(folder.c_str(), candidate.c_str(), nullptr));
    return rules.reserved.count(path.get()) > 0 || g_file_test(path.get(), G_FILE_TEST_EXISTS);
  });
  GCharPtr path(g_build_filename(folder.c_str(), file.c_str(), nullptr));
  rules.reserved.insert(path.get());
  GCharPtr destination(g_filename_to_uri(path.get(), nullptr, nullptr));
  webkit_download_set_allow_overwrite(download, FALSE);
  webkit_download_set_destination(download, destination.get());
  if (rules.guards->log) rules.guards->log("saving a download to " + std::string(path.get()));
  return TRUE;
}

void on_failed(WebKitDownload* download, GError* error, gpointer) {
  g_message("a download of %s failed: %s", request_uri(download).c_str(), error ? error->message : "");
}

}  // namespace

void save_page_downloads(WebKitWebContext* context, WindowGuards* guards) {
  auto* rules = new DownloadRules{guards, {}};  // lives as long as the context: the whole run
  g_signal_connect(context, "download-started",
                   G_CALLBACK(+[](WebKitWebContext*, WebKitDownload* download, gpointer data) {
                     g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), data);
                     g_signal_connect(download, "failed", G_CALLBACK(on_failed), nullptr);
                   }),
                   rules);
}

void follow_user_clicks(WebKitUserContentManager* content, WebKitWebView* view, WindowGuards* guards) {
  guards->main_view = view;
  const char* const app_pages[] = {"tessaline://*/*", nullptr};
  WebKitUserScript* script =
      webkit_user_script_new_for_world(kClickScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                       WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kIsolatedWorld, app_pages, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  webkit_user_content_manager_register_script_message_handler_in_world(content, kClickHandler, kIsolatedWorld);
  const std::string signal = std::string("script-message-received::") + kClickHandler;
  g_signal_connect(content, signal.c_str(), G_CALLBACK(+[](WebKitUserContentManager*, gpointer, gpointer data) {
                     static_cast<WindowGuards*>(data)->download_tickets.clicked(DownloadTickets::Clock::now());
                   }),
                   guards);
}

}  // namespace tessaline::gtk
