#include "platform/gtk.app_window.hpp"

#include <glib-object.h>

#include <map>

namespace tessaline::gtk {

GtkWindow* app_window() {
  GList* windows = gtk_window_list_toplevels();
  GtkWindow* found = nullptr;
  for (GList* w = windows; w && !found; w = w->next) {
    auto* window = GTK_WINDOW(w->data);
    if (gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL && !GTK_IS_DIALOG(window) &&
        gtk_widget_get_realized(GTK_WIDGET(window))) {
      found = window;
    }
  }
  g_list_free(windows);
  return found;
}

namespace {

// How long a page that was asked may take before its window is closed anyway.
constexpr guint kPageCloseWaitMs = 3000;

struct Closing {
  GtkWindow* window;
  WebKitWebView* view;
  guint fallback = 0;
};

Closing* g_closing = nullptr;  // the one window's, while it exists (main thread only)

std::map<const void*, std::function<void()>>& open_dialogs() {
  static std::map<const void*, std::function<void()>> dialogs;
  return dialogs;
}

void dismiss_dialogs() {
  // Each dismissal answers its caller, which may untrack it: work on a copy.
  auto dialogs = std::move(open_dialogs());
  open_dialogs().clear();
  for (auto& [dialog, dismiss] : dialogs) dismiss();
}

gboolean close_anyway(gpointer data) {
  auto* closing = static_cast<Closing*>(data);
  closing->fallback = 0;
  dismiss_dialogs();
  gtk_widget_destroy(GTK_WIDGET(closing->window));
  return G_SOURCE_REMOVE;
}

// Asks the page to close (its beforeunload and unload handlers run); the window goes when it
// agrees, or after the wait. Returns whether the window should go at once (already asked).
bool begin_closing(Closing* c) {
  if (c->fallback != 0) return true;
  dismiss_dialogs();
  c->fallback = g_timeout_add(kPageCloseWaitMs, close_anyway, c);
  webkit_web_view_try_close(c->view);
  return false;
}

// GTK drops a window's delete event while a modal dialog holds the grab, so a press of the close
// button would do nothing: such an event dismisses the host's dialogs first and then goes on.
void handle_event(GdkEvent* event, gpointer) {
  if (event->type == GDK_DELETE && g_closing != nullptr && !open_dialogs().empty() &&
      event->any.window == gtk_widget_get_window(GTK_WIDGET(g_closing->window))) {
    dismiss_dialogs();
  }
  gtk_main_do_event(event);
}

}  // namespace

void track_dialog(const void* dialog, std::function<void()> dismiss) { open_dialogs()[dialog] = std::move(dismiss); }

void untrack_dialog(const void* dialog) { open_dialogs().erase(dialog); }

bool window_closing() { return g_closing != nullptr && g_closing->fallback != 0; }

void ask_page_before_closing(GtkWindow* window, WebKitWebView* view) {
  auto* closing = new Closing{window, view};
  g_closing = closing;
  g_object_set_data_full(G_OBJECT(window), "tessaline-closing", closing, [](gpointer data) {
    auto* c = static_cast<Closing*>(data);
    if (c->fallback != 0) g_source_remove(c->fallback);
    if (g_closing == c) g_closing = nullptr;
    delete c;
  });
  gdk_event_handler_set(handle_event, nullptr, nullptr);
  g_signal_connect(window, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer data) -> gboolean {
                     // A second press while the page is still asked closes at once.
                     return begin_closing(static_cast<Closing*>(data)) ? FALSE : TRUE;
                   }),
                   closing);
  // The page agreed after being asked (its unload handlers have run): the window goes. A page's own
  // window.close() asks the same way first.
  g_signal_connect(view, "close", G_CALLBACK(+[](WebKitWebView*, gpointer data) {
                     auto* c = static_cast<Closing*>(data);
                     if (c->fallback != 0) {
                       gtk_widget_destroy(GTK_WIDGET(c->window));
                       return;
                     }
                     g_idle_add(
                         +[](gpointer d) -> gboolean {
                           begin_closing(static_cast<Closing*>(d));
                           return G_SOURCE_REMOVE;
                         },
                         c);
                   }),
                   closing);
}

}  // namespace tessaline::gtk
