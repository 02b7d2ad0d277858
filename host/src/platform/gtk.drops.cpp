// Drops on the window from other programs. WebKit hands the page no files for them, but it would
// show the page a dropped file's address (as the address list and as a link in HTML), so the
// window takes the addresses of local files out of what WebKit gets and hands them to the host,
// which reads the file away from the main thread and sends the page the picture as an event. The
// page still sees the drop.
#include "platform/gtk.internal.hpp"

#include <gtk/gtk.h>

#include <string_view>

#include "core/window/dropped_file.hpp"

namespace tessaline::gtk {

namespace {

struct DropWatch {
  OutsideDropHandler handler;
  std::vector<gulong> webkit_handlers;  // WebKit's own, blocked: they get the data through us
  bool passing_on = false;
  GObjectPtr<GdkDragContext> offered;  // the drag whose addresses `uris` holds
  std::vector<std::string> uris;
  GObjectPtr<GdkDragContext> dropped;  // a drop whose addresses had not arrived yet
};

// A drag that began inside this program (a page dragging its own content, whose address list the
// page itself may have written) never counts as one from another program.
bool from_this_program(GdkDragContext* context) { return gtk_drag_get_source_widget(context) != nullptr; }

void deliver(DropWatch* watch, std::vector<std::string> uris) {
  watch->dropped.reset();
  watch->handler(std::move(uris));
}

std::vector<std::string> uris_of(GtkSelectionData* data) {
  std::vector<std::string> uris;
  gchar** list = gtk_selection_data_get_uris(data);
  if (list == nullptr) return uris;
  for (gchar** u = list; *u != nullptr; ++u) uris.emplace_back(*u);
  g_strfreev(list);
  return uris;
}

// What WebKit may show the page of another program's drag: its address list without local files,
// and no other text that names a file address.
GtkSelectionData* page_copy(GtkSelectionData* data, const std::vector<std::string>& uris) {
  GtkSelectionData* copy = gtk_selection_data_copy(data);
  if (!uris.empty()) {
    std::vector<gchar*> kept;
    for (const auto& uri : uris) {
      if (!local_file_path(uri)) kept.push_back(const_cast<gchar*>(uri.c_str()));
    }
    kept.push_back(nullptr);
    gtk_selection_data_set_uris(copy, kept.data());
    return copy;
  }
  const guchar* bytes = gtk_selection_data_get_data(data);
  const gint length = gtk_selection_data_get_length(data);
  if (bytes != nullptr && length > 0) {
    std::string text(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
    for (char& c : text) c = static_cast<char>(g_ascii_tolower(c));
    if (text.find("file:") != std::string::npos) {
      gtk_selection_data_set(copy, gtk_selection_data_get_data_type(data), 8, reinterpret_cast<const guchar*>(""), 0);
    }
  }
  return copy;
}

// Runs before WebKit's handlers, which are blocked; they then get the data (or its page copy)
// from here.
void on_data_received(GtkWidget* widget, GdkDragContext* context, gint x, gint y, GtkSelectionData* data, guint info,
                      guint time, gpointer user) {
  auto* watch = static_cast<DropWatch*>(user);
  if (watch->passing_on) return;
  const bool outside = !from_this_program(context);
  std::vector<std::string> uris = uris_of(data);
  if (!uris.empty()) {
    watch->offered = retain(context);
    watch->uris = outside ? uris : std::vector<std::string>{};
    if (watch->dropped.get() == context) deliver(watch, watch->uris);
  }
  // Should WebKit ever take the data in another way, it gets it unchanged rather than twice.
  if (watch->webkit_handlers.empty()) return;
  GtkSelectionData* given = outside ? page_copy(data, uris) : data;
  watch->passing_on = true;
  for (gulong h : watch->webkit_handlers) g_signal_handler_unblock(widget, h);
  g_signal_emit_by_name(widget, "drag-data-received", context, x, y, given, info, time);
  for (gulong h : watch->webkit_handlers) g_signal_handler_block(widget, h);
  watch->passing_on = false;
  if (given != data) gtk_selection_data_free(given);
}

gboolean on_drop(GtkWidget*, GdkDragContext* context, gint, gint, guint, gpointer user) {
  auto* watch = static_cast<DropWatch*>(user);
  if (from_this_program(context)) {
    deliver(watch, {});
  } else if (watch->offered.get() == context) {
    deliver(watch, watch->uris);
  } else {
    // Every drop replaces what an earlier one left, also while this one's addresses are on the way.
    deliver(watch, {});
    watch->dropped = retain(context);
  }
  return FALSE;  // WebKit still delivers the drop to the page
}

}  // namespace

void watch_outside_drops(WebKitWebView* view, OutsideDropHandler handler) {
  auto* watch = new DropWatch{std::move(handler), {}, false, nullptr, {}, nullptr};
  // WebKit connects its handler when the view is made, so it would run before ours: it is blocked
  // and fed from ours instead.
  const guint signal = g_signal_lookup("drag-data-received", GTK_TYPE_WIDGET);
  const auto unblocked = static_cast<GSignalMatchType>(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_UNBLOCKED);
  while (gulong h = g_signal_handler_find(view, unblocked, signal, 0, nullptr, nullptr, nullptr)) {
    g_signal_handler_block(view, h);
    watch->webkit_handlers.push_back(h);
  }
  g_signal_connect(view, "drag-data-received", G_CALLBACK(on_data_received), watch);
  g_signal_connect(view, "drag-drop", G_CALLBACK(on_drop), watch);
  g_object_weak_ref(
      G_OBJECT(view), [](gpointer data, GObject*) { delete static_cast<DropWatch*>(data); }, watch);
}

}  // namespace tessaline::gtk
