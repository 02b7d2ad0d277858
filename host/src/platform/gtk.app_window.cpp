#include "platform/gtk.app_window.hpp"

#include <glib-object.h>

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

gboolean close_anyway(gpointer data) {
  auto* closing = static_cast<Closing*>(data);
  closing->fallback = 0;
  gtk_widget_destroy(GTK_WIDGET(closing->window));
  return G_SOURCE_REMOVE;
}

}  // namespace

void ask_page_before_closing(GtkWindow* window, WebKitWebView* view) {
  auto* closing = new Closing{window, view};
  g_object_set_data_full(G_OBJECT(window), "tessaline-closing", closing, [](gpointer data) {
    auto* c = static_cast<Closing*>(data);
    if (c->fallback != 0) g_source_remove(c->fallback);
    delete c;
  });
  g_signal_connect(window, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer data) -> gboolean {
                     auto* c = static_cast<Closing*>(data);
                     // A second press while the page is still asked closes at once.
                     if (c->fallback != 0) return FALSE;
                     c->fallback = g_timeout_add(kPageCloseWaitMs, close_anyway, c);
                     webkit_web_view_try_close(c->view);
                     return TRUE;
                   }),
                   closing);
  // The page agreed (its unload handlers have run): the window goes.
  g_signal_connect(view, "close", G_CALLBACK(+[](WebKitWebView*, gpointer data) {
                     gtk_widget_destroy(GTK_WIDGET(static_cast<Closing*>(data)->window));
                   }),
                   closing);
}

}  // namespace tessaline::gtk
