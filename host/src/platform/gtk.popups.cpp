// Windows the page opens itself with window.open("", "_blank") (the printable sheet): a web view
// related to the window's own, so the page can write into it and ask it to print, which shows
// the system's print dialog. Its navigations are judged by the same guards as the main window.
#include "platform/gtk.internal.hpp"

#include <gtk/gtk.h>

namespace tessaline::gtk {

namespace {

void on_ready_to_show(WebKitWebView* view, gpointer) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Tessaline");
  gtk_window_set_default_size(GTK_WINDOW(window), 900, 800);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  gtk_widget_show_all(window);
}

void on_close(WebKitWebView* view, gpointer) {
  GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
  if (GTK_IS_WINDOW(window)) {
    gtk_widget_destroy(window);
  } else {
    gtk_widget_destroy(GTK_WIDGET(view));
  }
}

GtkWidget* on_create(WebKitWebView* view, WebKitNavigationAction*, gpointer data) {
  auto* popup = WEBKIT_WEB_VIEW(webkit_web_view_new_with_related_view(view));
  guard_window(popup, static_cast<WindowGuards*>(data));
  g_signal_connect(popup, "ready-to-show", G_CALLBACK(on_ready_to_show), nullptr);
  g_signal_connect(popup, "close", G_CALLBACK(on_close), nullptr);
  return GTK_WIDGET(popup);
}

}  // namespace

void allow_page_windows(WebKitWebView* view, WindowGuards* guards) {
  g_signal_connect(view, "create", G_CALLBACK(on_create), guards);
}

}  // namespace tessaline::gtk
