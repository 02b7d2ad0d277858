// The GTK 3 / WebKitGTK backend: one window with one web view, the asset scheme, the page
// scripts and message handlers of the command bridge, and the main loop.
#include "platform/gtk.app_window.hpp"
#include "platform/gtk.internal.hpp"

#include <gtk/gtk.h>

#include "core/files/file_system.hpp"
#include "core/window/page_painting.hpp"
#include "core/window/storage_folder.hpp"

#include <cstdlib>
#include <list>
#include <vector>

namespace tessaline {

namespace {

using gtk::GObjectPtr;

std::string storage_folder(const char* base, const std::string& app_name) {
  gtk::GCharPtr path(g_build_filename(base, app_name.c_str(), nullptr));
  return path.get();
}

void apply_window_record(GtkWindow* window, const MainWindowSettings& w) {
  gtk_window_set_title(window, w.title.c_str());
  gtk_window_set_default_size(window, static_cast<int>(w.width), static_cast<int>(w.height));
  gtk_window_set_resizable(window, w.resizable);
  gtk_window_set_deletable(window, w.closable);
  gtk_window_set_decorated(window, w.decorations);
  gtk_window_set_keep_above(window, w.always_on_top);
  gtk_window_set_keep_below(window, w.always_on_bottom);
  gtk_window_set_skip_taskbar_hint(window, w.skip_taskbar);
  gtk_window_set_accept_focus(window, w.focusable);
  gtk_window_set_focus_on_map(window, w.focus);
  if (w.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  if (w.x && w.y) gtk_window_move(window, static_cast<int>(*w.x), static_cast<int>(*w.y));
  if (w.maximized) gtk_window_maximize(window);
  if (w.fullscreen) gtk_window_fullscreen(window);
}

class GtkPlatform final : public Platform {
 public:
  explicit GtkPlatform(PlatformOptions options) : options_(std::move(options)) {
    guards_.rules = navigation_rules(gtk::kAssetScheme, gtk::kAssetHost, configured_policy_hosts());
  }

  Status start() override {
    if (!gtk_init_check(nullptr, nullptr)) return Error{"cannot open a display"};
    const std::string data = storage_folder(g_get_user_data_dir(), options_.app_name);
    const auto problem = storage_folder_problem(data);
    // Kept under the user's data and cache folders, so the page's storage survives restarts. A
    // data folder that cannot be used still gives a working page, whose storage lasts this run.
    auto manager =
        gtk::adopt(problem ? webkit_website_data_manager_new_ephemeral()
                           : webkit_website_data_manager_new(
                                 "base-data-directory", data.c_str(), "base-cache-directory",
                                 storage_folder(g_get_user_cache_dir(), options_.app_name).c_str(), nullptr));
    if (problem) {
      notices_.push_back(*problem);
    } else {
      set_aside_unreadable_databases(data);
    }
    context_ = gtk::adopt(webkit_web_context_new_with_website_data_manager(manager.get()));
    // The web process runs confined (bubblewrap, seccomp, a D-Bus proxy); turned on before any
    // web view exists, as WebKit requires.
    webkit_web_context_set_sandbox_enabled(context_.get(), TRUE);
    gtk::save_page_downloads(context_.get(), &guards_);
    if (!problem) {
      const std::string cookies = data + "/cookies.sqlite";
      webkit_cookie_manager_set_persistent_storage(webkit_web_context_get_cookie_manager(context_.get()),
                                                   cookies.c_str(), WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
    }
    content_ = gtk::adopt(webkit_user_content_manager_new());
    return Done{};
  }

  void serve_assets(AssetRequestHandler handler) override {
    asset_handler_ = std::move(handler);
    gtk::register_asset_scheme(context_.get(), &asset_handler_);
  }

  std::string app_origin() const override { return std::string(gtk::kAssetScheme) + "://" + gtk::kAssetHost; }

  void add_page_script(PageScript script) override {
    const char* const app_pages[] = {"tessaline://*/*", nullptr};
    const auto frames = WEBKIT_USER_CONTENT_INJECT_TOP_FRAME;
    const auto when = WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START;
    WebKitUserScript* user_script =
        script.isolated_world ? webkit_user_script_new_for_world(script.source.c_str(), frames, when,
                                                                 gtk::kIsolatedWorld, app_pages, nullptr)
                              : webkit_user_script_new(script.source.c_str(), frames, when, app_pages, nullptr);
    webkit_user_content_manager_add_script(content_.get(), user_script);
    webkit_user_script_unref(user_script);
  }

  void on_page_message(const std::string& name, bool isolated_world, PageMessageHandler handler) override {
    auto& binding = bindings_.emplace_back(gtk::MessageBinding{name, "", nullptr, std::move(handler)});
    pending_bindings_.push_back({&binding, isolated_world});
  }

  void on_outside_drop(OutsideDropHandler handler) override { drop_handler_ = std::move(handler); }

  void attach_desktop(UriOpener& opener, DialogService& dialogs) override {
    guards_.opener = &opener;
    dialogs_ = &dialogs;
  }

  Status open_window(const MainWindowSettings& record, const DefaultWindowIcon& icon) override {
    window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    apply_window_record(window_, record);
    // The pixbuf refers to the icon's constant bytes; nothing is copied.
    auto pixbuf = gtk::adopt(gdk_pixbuf_new_from_data(icon.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8,
                                                      static_cast<int>(icon.width), static_cast<int>(icon.height),
                                                      static_cast<int>(icon.width * 4), nullptr, nullptr));
    gtk_window_set_icon(window_, pixbuf.get());
    g_signal_connect(window_, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer) { gtk_main_quit(); }), nullptr);

    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_.get(),
                                              "user-content-manager", content_.get(), nullptr));
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_enable_javascript(settings, !record.javascript_disabled);
#ifdef NDEBUG
    webkit_settings_set_enable_developer_extras(settings, record.devtools.value_or(false));
#else
    webkit_settings_set_enable_developer_extras(settings, record.devtools.value_or(true));
#endif
    if (record.user_agent) webkit_settings_set_user_agent(settings, record.user_agent->c_str());
    if (choose_page_painting(PosixFileSystem{}, "/dev/dri", g_getenv("WEBKIT_FORCE_COMPOSITING_MODE") != nullptr) ==
        PagePainting::Cpu) {
      webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    }

    for (auto [binding, isolated] : pending_bindings_) {
      binding->window_label = record.label;
      binding->view = view;
      gtk::connect_page_messages(content_.get(), isolated, binding);
    }
    pending_bindings_.clear();

    guards_.tell_user = [this](std::string text) { tell_user(std::move(text)); };
    guards_.log = [this](const std::string& line) { debug_log(line); };
    gtk::guard_window(view, &guards_);
    gtk::follow_user_presses(view, &guards_);
    gtk::allow_page_windows(view, &guards_);
    if (drop_handler_) gtk::watch_outside_drops(view, drop_handler_);

    gtk::ask_page_before_closing(window_, view);
    // The page fills the window; the host's own notices lie over its foot.
    GtkWidget* overlay = gtk_overlay_new();
    gtk_container_add(GTK_CONTAINER(overlay), GTK_WIDGET(view));
    guards_.file_saved = gtk::saved_file_notice(GTK_OVERLAY(overlay), &guards_);
    gtk_container_add(GTK_CONTAINER(window_), overlay);
    const std::string address = app_origin() + "/" + record.url;
    webkit_web_view_load_uri(view, address.c_str());
    if (record.visible) gtk_widget_show_all(GTK_WIDGET(window_));
    for (auto& notice : notices_) tell_user(std::move(notice));
    notices_.clear();
    return Done{};
  }

  void post_to_main(std::function<void()> fn) override {
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          (*static_cast<std::function<void()>*>(data))();
          return G_SOURCE_REMOVE;
        },
        new std::function<void()>(std::move(fn)),
        [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  }

  void debug_log(std::string_view line) override { g_debug("%.*s", static_cast<int>(line.size()), line.data()); }

  void at_loop_end(std::function<void()> fn) override { loop_ended_.push_back(std::move(fn)); }

  [[noreturn]] void run() override {
    gtk_main();
    for (auto& fn : loop_ended_) fn();
    // The window is gone: the program ends here rather than unwinding back into start-up.
    std::exit(EXIT_SUCCESS);
  }

 private:
  // A database the web view can no longer read would fail every autosave from now on: it is
  // moved aside (kept, for recovery by hand) and the page starts with a fresh one.
  void set_aside_unreadable_databases(const std::string& data) {
    GDateTime* now = g_date_time_new_now_local();
    gtk::GCharPtr stamp(g_date_time_format(now, "%Y%m%d-%H%M%S"));
    g_date_time_unref(now);
    const auto moved = move_unreadable_databases_aside(data, "IndexedDB.sqlite3", data + "/unreadable", stamp.get());
    if (!moved.empty()) notices_.push_back(unreadable_store_notice(moved.front()));
  }

  void tell_user(std::string text) {
    if (!dialogs_) return g_warning("%s", text.c_str());
    dialogs_->show_message({"", std::move(text), "warning", MessageButtons::Ok}, [](bool) {});
  }

  PlatformOptions options_;
  GObjectPtr<WebKitWebContext> context_;
  GObjectPtr<WebKitUserContentManager> content_;
  AssetRequestHandler asset_handler_;
  std::list<gtk::MessageBinding> bindings_;  // stable addresses for the signal handlers
  std::vector<std::pair<gtk::MessageBinding*, bool>> pending_bindings_;
  GtkWindow* window_ = nullptr;  // owned by GTK
  std::vector<std::function<void()>> loop_ended_;
  gtk::WindowGuards guards_;
  DialogService* dialogs_ = nullptr;
  OutsideDropHandler drop_handler_;
  std::vector<std::string> notices_;  // shown once the window is there
};

}  // namespace

std::unique_ptr<Platform> make_platform(const PlatformOptions& options) {
  return std::make_unique<GtkPlatform>(options);
}

}  // namespace tessaline
