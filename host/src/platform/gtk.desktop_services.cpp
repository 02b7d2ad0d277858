// GTK's native file choosers and message boxes, the system's address handlers through GIO (no
// command shell involved), restarting the program, and the XDG user folders.
#include "platform/desktop_services.hpp"

#include <gio/gio.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/gtk.app_window.hpp"
#include "platform/gtk.gobject.hpp"

namespace tessaline {
namespace {

using gtk::GCharPtr;
using gtk::GErrorPtr;

void add_filters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
  for (const auto& f : filters) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, f.name.c_str());
    for (const auto& ext : f.extensions) {
      const std::string pattern = ext == "*" ? "*" : "*." + ext;
      gtk_file_filter_add_pattern(filter, pattern.c_str());
    }
    gtk_file_chooser_add_filter(chooser, filter);  // the chooser takes the floating reference
  }
}

// A proposed path: its folder becomes the current one and, when saving, its name the file name.
void apply_default_path(GtkFileChooser* chooser, const FileDialogRequest& r) {
  if (r.default_path.empty()) return;
  if (g_file_test(r.default_path.c_str(), G_FILE_TEST_IS_DIR)) {
    gtk_file_chooser_set_current_folder(chooser, r.default_path.c_str());
    return;
  }
  GCharPtr folder(g_path_get_dirname(r.default_path.c_str()));
  GCharPtr name(g_path_get_basename(r.default_path.c_str()));
  if (g_path_is_absolute(r.default_path.c_str()) && g_file_test(folder.get(), G_FILE_TEST_IS_DIR)) {
    gtk_file_chooser_set_current_folder(chooser, folder.get());
  }
  if (r.save) gtk_file_chooser_set_current_name(chooser, name.get());
}

std::vector<std::string> chosen_files(GtkFileChooser* chooser) {
  std::vector<std::string> paths;
  GSList* files = gtk_file_chooser_get_filenames(chooser);
  for (GSList* f = files; f; f = f->next) {
    paths.emplace_back(static_cast<char*>(f->data));
    g_free(f->data);
  }
  g_slist_free(files);
  return paths;
}

class GtkDialogs final : public DialogService {
 public:
  explicit GtkDialogs(Platform& platform) : platform_(platform) {}

  void choose_files(FileDialogRequest r, std::function<void(std::vector<std::string>)> done) override {
    platform_.post_to_main([r = std::move(r), done = std::move(done)]() mutable {
      if (gtk::window_closing()) return done({});
      const auto action = r.save ? GTK_FILE_CHOOSER_ACTION_SAVE
                                 : (r.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN);
      const char* title = !r.title.empty() ? r.title.c_str() : (r.save ? "Save" : "Open");
      GtkFileChooserNative* native =
          gtk_file_chooser_native_new(title, gtk::app_window(), action, r.save ? "_Save" : "_Open", "_Cancel");
      auto* chooser = GTK_FILE_CHOOSER(native);
      gtk_file_chooser_set_select_multiple(chooser, r.multiple);
      gtk_file_chooser_set_do_overwrite_confirmation(chooser, r.save);
      add_filters(chooser, r.filters);
      apply_default_path(chooser, r);
      gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);

      auto* answer = new std::function<void(std::vector<std::string>)>(std::move(done));
      g_signal_connect(native, "response", G_CALLBACK(+[](GtkNativeDialog* dialog, int response, gpointer data) {
                         gtk::untrack_dialog(dialog);
                         std::unique_ptr<std::function<void(std::vector<std::string>)>> answer(
                             static_cast<std::function<void(std::vector<std::string>)>*>(data));
                         std::vector<std::string> paths;
                         if (response == GTK_RESPONSE_ACCEPT) paths = chosen_files(GTK_FILE_CHOOSER(dialog));
                         (*answer)(std::move(paths));
                         g_object_unref(dialog);
                       }),
                       answer);
      // Closing the window dismisses the chooser: answered as cancelled.
      gtk::track_dialog(native, [native, answer] {
        g_signal_handlers_disconnect_matched(native, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, answer);
        gtk_native_dialog_hide(GTK_NATIVE_DIALOG(native));
        std::unique_ptr<std::function<void(std::vector<std::string>)>> owned(answer);
        (*owned)({});
        g_object_unref(native);
      });
      gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
    });
  }

  void show_message(MessageRequest r, std::function<void(bool)> done) override {
    platform_.post_to_main([r = std::move(r), done = std::move(done)]() mutable {
      if (gtk::window_closing()) return done(false);
      const auto type =
          r.kind == "error" ? GTK_MESSAGE_ERROR : (r.kind == "warning" ? GTK_MESSAGE_WARNING : GTK_MESSAGE_INFO);
      const auto buttons = r.buttons == MessageButtons::Ok      ? GTK_BUTTONS_OK
                           : r.buttons == MessageButtons::YesNo ? GTK_BUTTONS_YES_NO
                                                                : GTK_BUTTONS_OK_CANCEL;
      // The page's text is an argument, never the format.
      GtkWidget* dialog = gtk_message_dialog_new(
          gtk::app_window(), static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), type,
          buttons, "%s", r.message.c_str());
      gtk_window_set_title(GTK_WINDOW(dialog), r.title.empty() ? g_get_application_name() : r.title.c_str());
      auto* answer = new std::function<void(bool)>(std::move(done));
      g_signal_connect(
          dialog, "response", G_CALLBACK(+[](GtkDialog* d, int response, gpointer data) {
            gtk::untrack_dialog(d);
            std::unique_ptr<std::function<void(bool)>> answer(static_cast<std::function<void(bool)>*>(data));
            gtk_widget_destroy(GTK_WIDGET(d));
            (*answer)(response == GTK_RESPONSE_OK || response == GTK_RESPONSE_YES);
          }),
          answer);
      // Closing the window dismisses the box: answered as cancelled (its response handler runs).
      gtk::track_dialog(dialog, [dialog] { gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL); });
      gtk_widget_show_all(dialog);
    });
  }

 private:
  Platform& platform_;
};

class GioOpener final : public UriOpener {
 public:
  Status open_uri(const std::string& uri) override {
    GError* raw = nullptr;
    if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &raw)) {
      GErrorPtr error(raw);
      return Error{std::string("cannot open the address: ") + (error ? error->message : "no handler")};
    }
    return Done{};
  }
};

// Ends this copy by closing its window, and starts the new one only after the event loop has
// returned: the web view keeps its storage in one folder, which the old copy must have let go
// of. The new copy gets no arguments (it reads none).
class SelfRestart final : public ProcessControl {
 public:
  explicit SelfRestart(Platform& platform) : platform_(platform) {}

  void restart() override {
    platform_.post_to_main([this] {
      GCharPtr self(g_file_read_link("/proc/self/exe", nullptr));
      if (!self) {
        g_warning("cannot restart: this program's file is unknown");
        return;
      }
      platform_.at_loop_end([program = std::string(self.get())] { start_copy(program); });
      close_windows();
    });
  }

  void exit(int code) override {
    platform_.post_to_main([code] { std::exit(code); });
  }

 private:
  static void start_copy(std::string program) {
    char* argv[] = {program.data(), nullptr};
    GError* raw = nullptr;
    if (!g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &raw)) {
      GErrorPtr error(raw);
      g_warning("cannot restart: %s", error ? error->message : "unknown error");
    }
  }

  static void close_windows() {
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next) {
      if (gtk_window_get_window_type(GTK_WINDOW(w->data)) == GTK_WINDOW_TOPLEVEL)
        gtk_widget_destroy(GTK_WIDGET(w->data));
    }
    g_list_free(windows);
  }

  Platform& platform_;
};

}  // namespace

DesktopServices make_desktop_services(Platform& platform) {
  return {std::make_unique<GtkDialogs>(platform), std::make_unique<GioOpener>(),
          std::make_unique<SelfRestart>(platform)};
}

BaseFolders user_folders() {
  BaseFolders folders;
  auto add = [&folders](const char* variable, const char* path) {
    if (path != nullptr && *path != '\0') folders[variable] = path;
  };
  add("$DOWNLOAD", g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD));
  add("$DOCUMENT", g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS));
  add("$DESKTOP", g_get_user_special_dir(G_USER_DIRECTORY_DESKTOP));
  add("$HOME", g_get_home_dir());
  return folders;
}

}  // namespace tessaline
