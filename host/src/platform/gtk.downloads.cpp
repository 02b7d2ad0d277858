// The page's exports (a PNG or PDF it made itself) are saved into the user's Downloads folder
// under a name no other file there has; every other download a page starts is cancelled
// (core/downloads decides which is which). An export follows the user's hand: each primary-button
// release and each Enter or Space key press that GTK delivers to the window's web view lets one
// download start within a minute. They are counted here, in the host, from the window system's
// events: nothing the page does (a label's click, a dispatched click, a synthetic key, which the
// page's engine may well call trusted) reaches this count. A download from any other web view (a
// window the page opened) never starts, and one that is not the page's own export (a frame of
// another origin, a data: address) is refused before it could spend a press.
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

gboolean refuse(WebKitDownload* download, const char* why, const std::string& uri) {
  g_message("refused a download of %s: %s", uri.c_str(), why);
  webkit_download_cancel(download);
  return TRUE;
}

gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer data) {
  auto& rules = *static_cast<DownloadRules*>(data);
  const std::string uri = request_uri(download);
  const auto name = accepted_download_name(uri, suggested ? suggested : "", rules.guards->rules);
  switch (decide_download(webkit_download_get_web_view(download) == rules.guards->main_view, name.has_value(),
                          rules.guards->download_tickets, DownloadTickets::Clock::now())) {
    case DownloadVerdict::NotFromWindow:
      return refuse(download, "not from the window's page", uri);
    case DownloadVerdict::NotAnExport:
      return refuse(download, "not an export", uri);
    case DownloadVerdict::NoTicket:
      return refuse(download, "no press of the user asked for it", uri);
    case DownloadVerdict::Save:
      break;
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
  // Once the whole file is there, the window says where it went.
  g_object_set_data_full(G_OBJECT(download), "tessaline-saved-path", g_strdup(path.get()), g_free);
  g_signal_connect(download, "finished", G_CALLBACK(+[](WebKitDownload* d, gpointer guards) {
                     const auto* saved =
                         static_cast<const char*>(g_object_get_data(G_OBJECT(d), "tessaline-saved-path"));
                     auto* g = static_cast<WindowGuards*>(guards);
                     // A cancelled or failed download also ends with "finished": only a whole file is told.
                     if (saved && g->file_saved && g_file_test(saved, G_FILE_TEST_IS_REGULAR) &&
                         !g_object_get_data(G_OBJECT(d), "tessaline-failed")) {
                       g->file_saved(saved);
                     }
                   }),
                   rules.guards);
  return TRUE;
}

void on_failed(WebKitDownload* download, GError* error, gpointer) {
  g_object_set_data(G_OBJECT(download), "tessaline-failed", GINT_TO_POINTER(1));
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

void follow_user_presses(WebKitWebView* view, WindowGuards* guards) {
  guards->main_view = view;
  // Connected before the web view's own handlers run; the events go on to the page unchanged.
  g_signal_connect(
      view, "button-release-event", G_CALLBACK(+[](GtkWidget*, GdkEventButton* event, gpointer data) {
        if (event->send_event == 0 && gives_download_ticket({UserInput::Kind::ButtonRelease, event->button, {}})) {
          static_cast<WindowGuards*>(data)->download_tickets.clicked(DownloadTickets::Clock::now());
        }
        return FALSE;
      }),
      guards);
  g_signal_connect(
      view, "key-press-event", G_CALLBACK(+[](GtkWidget*, GdkEventKey* event, gpointer data) {
        const char* name = gdk_keyval_name(event->keyval);
        if (event->send_event == 0 && name && gives_download_ticket({UserInput::Kind::KeyPress, 0, name})) {
          static_cast<WindowGuards*>(data)->download_tickets.clicked(DownloadTickets::Clock::now());
        }
        return FALSE;
      }),
      guards);
}

}  // namespace tessaline::gtk
