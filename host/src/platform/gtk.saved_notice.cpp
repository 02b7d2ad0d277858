// The notice at the foot of the window once an export is saved: where the file went, and a button
// that opens its folder with the system's file manager (the folder, never the file). It lies over
// the page, so the page is neither moved nor resized, and goes by itself after a while.
#include "core/window/downloads.hpp"
#include "platform/gtk.internal.hpp"

namespace tessaline::gtk {

namespace {

constexpr guint kNoticeShownSeconds = 30;

struct SavedNotice {
  WindowGuards* guards;
  GtkWidget* bar = nullptr;
  GtkWidget* label = nullptr;
  std::string folder;
  guint hide_timer = 0;
};

void hide_notice(SavedNotice* notice) {
  if (notice->hide_timer != 0) g_source_remove(notice->hide_timer);
  notice->hide_timer = 0;
  gtk_widget_hide(notice->bar);
}

void open_folder(SavedNotice* notice) {
  GCharPtr uri(g_filename_to_uri(notice->folder.c_str(), nullptr, nullptr));
  if (!uri || !notice->guards->opener) return;
  if (auto opened = notice->guards->opener->open_uri(uri.get()); !opened && notice->guards->tell_user) {
    notice->guards->tell_user("The folder " + notice->folder + " could not be opened: " + opened.error());
  }
}

}  // namespace

std::function<void(const std::string&)> saved_file_notice(GtkOverlay* overlay, WindowGuards* guards) {
  auto* notice = new SavedNotice{guards};  // lives as long as the window: the whole run
  notice->bar = gtk_info_bar_new();
  gtk_widget_set_name(notice->bar, "saved-file-notice");
  gtk_info_bar_set_message_type(GTK_INFO_BAR(notice->bar), GTK_MESSAGE_INFO);
  gtk_info_bar_set_show_close_button(GTK_INFO_BAR(notice->bar), TRUE);
  gtk_widget_set_valign(notice->bar, GTK_ALIGN_END);
  notice->label = gtk_label_new("");
  gtk_label_set_line_wrap(GTK_LABEL(notice->label), TRUE);
  gtk_label_set_xalign(GTK_LABEL(notice->label), 0);
  gtk_widget_set_name(notice->label, "saved-file-text");
  gtk_container_add(GTK_CONTAINER(gtk_info_bar_get_content_area(GTK_INFO_BAR(notice->bar))), notice->label);
  // The bar itself is kept out of the window's show_all; what is in it is shown with it.
  gtk_widget_show(notice->label);
  GtkWidget* open = gtk_info_bar_add_button(GTK_INFO_BAR(notice->bar), "_Open Folder", GTK_RESPONSE_ACCEPT);
  gtk_widget_set_name(open, "saved-file-open-folder");
  g_signal_connect(notice->bar, "response", G_CALLBACK(+[](GtkInfoBar*, int response, gpointer data) {
                     auto* n = static_cast<SavedNotice*>(data);
                     if (response == GTK_RESPONSE_ACCEPT) open_folder(n);
                     hide_notice(n);
                   }),
                   notice);
  gtk_overlay_add_overlay(overlay, notice->bar);
  gtk_widget_set_no_show_all(notice->bar, TRUE);
  return [notice](const std::string& path) {
    const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
    GCharPtr fallback(g_build_filename(g_get_home_dir(), "Downloads", nullptr));
    gtk_label_set_text(GTK_LABEL(notice->label), saved_file_text(path, downloads ? downloads : fallback.get()).c_str());
    notice->folder = containing_folder(path);
    if (notice->hide_timer != 0) g_source_remove(notice->hide_timer);
    notice->hide_timer = g_timeout_add_seconds(
        kNoticeShownSeconds,
        +[](gpointer data) -> gboolean {
          auto* n = static_cast<SavedNotice*>(data);
          n->hide_timer = 0;
          gtk_widget_hide(n->bar);
          return G_SOURCE_REMOVE;
        },
        notice);
    gtk_widget_show(notice->bar);
    if (notice->guards->log) notice->guards->log("told where " + path + " was saved");
  };
}

}  // namespace tessaline::gtk
