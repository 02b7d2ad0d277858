// A small GTK window that offers one file for dragging, as a file manager would: the file's name
// on a button that hands out its file:// address as text/uri-list. The window test drives the drag
// with real pointer presses, so the web view receives the same drop a user's file manager makes.
// Usage: drag_source <file> <x> <y> (where the window goes on the screen)
// Prints "ready" once the window is shown and "sent <uri>" each time the drop target takes the data.
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>

namespace {

void on_drag_data_get(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer uri) {
  const gchar* uris[] = {static_cast<const gchar*>(uri), nullptr};
  gtk_selection_data_set_uris(data, const_cast<gchar**>(uris));
  std::printf("sent %s\n", static_cast<const char*>(uri));
  std::fflush(stdout);
}

gboolean on_shown(gpointer) {
  std::printf("ready\n");
  std::fflush(stdout);
  return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: drag_source <file> <x> <y>\n");
    return 2;
  }
  GFile* file = g_file_new_for_commandline_arg(argv[1]);
  gchar* uri = g_file_get_uri(file);
  gchar* name = g_file_get_basename(file);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Drag Source");
  gtk_window_set_default_size(GTK_WINDOW(window), 160, 100);
  gtk_window_move(GTK_WINDOW(window), std::atoi(argv[2]), std::atoi(argv[3]));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

  GtkWidget* button = gtk_button_new_with_label(name);
  gtk_drag_source_set(button, GDK_BUTTON1_MASK, nullptr, 0, GDK_ACTION_COPY);
  gtk_drag_source_add_uri_targets(button);
  g_signal_connect(button, "drag-data-get", G_CALLBACK(on_drag_data_get), uri);
  gtk_container_add(GTK_CONTAINER(window), button);
  gtk_widget_show_all(window);
  g_timeout_add(300, on_shown, nullptr);

  gtk_main();
  g_free(name);
  g_free(uri);
  g_object_unref(file);
  return 0;
}
