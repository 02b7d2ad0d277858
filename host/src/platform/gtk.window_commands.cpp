// The core "window" group on GTK: queries of the app's window and monitors, answered on the main
// thread. Sizes and positions are in physical pixels, as the page's window API expects.
#include <gtk/gtk.h>

#include <algorithm>
#include <map>

#include "core/plugins/args.hpp"
#include "core/plugins/plugins.hpp"
#include "platform/desktop_services.hpp"
#include "platform/gtk.app_window.hpp"

namespace tessaline {
namespace {

using nlohmann::json;

// GTK and GDK report logical pixels, so a value is multiplied once on its way to the page: a 1280
// by 900 window at scale 2 is answered as 2560 by 1800. Code that takes coordinates from the page
// has to divide by the same scale.
json size_of(int width, int height, int scale) { return {{"width", width * scale}, {"height", height * scale}}; }
json point_of(int x, int y, int scale) { return {{"x", x * scale}, {"y", y * scale}}; }

// A null monitor becomes JSON null, so callers can pass on what GDK returns without a check, for
// example when no monitor is marked as primary. The scale is the monitor's own, not the window's,
// so screens with different scales are each converted by their own factor.
json monitor_json(GdkMonitor* monitor) {
  if (monitor == nullptr) return nullptr;
  GdkRectangle area;
  gdk_monitor_get_geometry(monitor, &area);
  int scale = gdk_monitor_get_scale_factor(monitor);
  const char* model = gdk_monitor_get_model(monitor);
  // A monitor may have no model name. Both branches are made json because a null character pointer
  // must not be turned into a string.
  return {{"name", model ? json(model) : json(nullptr)},
          {"size", size_of(area.width, area.height, scale)},
          {"position", point_of(area.x, area.y, scale)},
          {"scaleFactor", scale}};
}

// A coordinate from the page; anything but a number reads as 0, so no argument can throw here
// on the main thread.
double number_field(const json& args, const char* name) {
  const json& v = field(args, name);
  // Clamped so that the later conversion to a whole pixel stays defined.
  return v.is_number() ? std::clamp(v.get<double>(), -1e9, 1e9) : 0.0;
}

// The GDK window exists only once the widget is realized; before that, every state reads as false.
bool has_state(GtkWindow* w, GdkWindowState state) {
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(w));
  return gdk != nullptr && (gdk_window_get_state(gdk) & state) != 0;
}

using Query = json (*)(GtkWindow*, int scale);

// One table serves both knows and run, so a query added here is recognised and answered at once.
// It is built on first use, which C++ makes thread-safe, so knows need not be called on the main
// thread. std::less<> allows a lookup by string_view without building a string. The entries
// capture nothing, as they are stored as plain function pointers.
const std::map<std::string, Query, std::less<>>& queries() {
  static const std::map<std::string, Query, std::less<>> table = {
      {"get_all_windows", [](GtkWindow*, int) -> json { return json::array({"main"}); }},
      {"scale_factor", [](GtkWindow*, int s) -> json { return s; }},
      {"inner_size",
       [](GtkWindow* w, int s) -> json {
         // The child's allocation leaves out a title bar that GTK draws itself; a window without a
         // child answers with its own allocation.
         GtkWidget* child = gtk_bin_get_child(GTK_BIN(w));
         GtkWidget* inner = child ? child : GTK_WIDGET(w);
         return size_of(gtk_widget_get_allocated_width(inner), gtk_widget_get_allocated_height(inner), s);
       }},
      {"outer_size",
       [](GtkWindow* w, int s) -> json {
         int width = 0, height = 0;
         gtk_window_get_size(w, &width, &height);
         return size_of(width, height, s);
       }},
      {"inner_position",
       [](GtkWindow* w, int s) -> json {
         int x = 0, y = 0;
         gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(w)), &x, &y);
         return point_of(x, y, s);
       }},
      {"outer_position",
       [](GtkWindow* w, int s) -> json {
         int x = 0, y = 0;
         // This position is the one GTK would need to move the window back to where it is, so with
         // the default gravity it counts the window manager's frame. The inner position above is
         // the origin of the GDK window itself.
         gtk_window_get_position(w, &x, &y);
         return point_of(x, y, s);
       }},
      {"is_fullscreen", [](GtkWindow* w, int) -> json { return has_state(w, GDK_WINDOW_STATE_FULLSCREEN); }},
      {"is_minimized", [](GtkWindow* w, int) -> json { return has_state(w, GDK_WINDOW_STATE_ICONIFIED); }},
      {"is_maximized", [](GtkWindow* w, int) -> json { return gtk_window_is_maximized(w) != FALSE; }},
      {"is_focused", [](GtkWindow* w, int) -> json { return gtk_window_is_active(w) != FALSE; }},
      {"is_decorated", [](GtkWindow* w, int) -> json { return gtk_window_get_decorated(w) != FALSE; }},
      {"is_resizable", [](GtkWindow* w, int) -> json { return gtk_window_get_resizable(w) != FALSE; }},
      {"is_maximizable", [](GtkWindow* w, int) -> json { return gtk_window_get_resizable(w) != FALSE; }},
      {"is_minimizable", [](GtkWindow*, int) -> json { return true; }},
      {"is_closable", [](GtkWindow* w, int) -> json { return gtk_window_get_deletable(w) != FALSE; }},
      {"is_visible", [](GtkWindow* w, int) -> json { return gtk_widget_get_visible(GTK_WIDGET(w)) != FALSE; }},
      {"is_enabled", [](GtkWindow* w, int) -> json { return gtk_widget_get_sensitive(GTK_WIDGET(w)) != FALSE; }},
      {"is_always_on_top", [](GtkWindow* w, int) -> json { return has_state(w, GDK_WINDOW_STATE_ABOVE); }},
      {"title",
       [](GtkWindow* w, int) -> json {
         // A window without a title gives null, which is answered as an empty string.
         const char* t = gtk_window_get_title(w);
         return t ? t : "";
       }},
      {"theme",
       [](GtkWindow*, int) -> json {
         // g_object_get writes a gboolean through the pointer, which is wider than a C++ bool, so
         // the variable must keep this type. The answer follows the application's dark preference,
         // not the name of the theme.
         gboolean dark = FALSE;
         g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
         return dark ? "dark" : "light";
       }},
      {"current_monitor",
       [](GtkWindow* w, int) -> json {
         return monitor_json(
             gdk_display_get_monitor_at_window(gdk_display_get_default(), gtk_widget_get_window(GTK_WIDGET(w))));
       }},
      {"primary_monitor",
       [](GtkWindow*, int) -> json {
         return monitor_json(gdk_display_get_primary_monitor(gdk_display_get_default()));
       }},
      {"available_monitors",
       [](GtkWindow*, int) -> json {
         json list = json::array();
         GdkDisplay* display = gdk_display_get_default();
         for (int i = 0; i < gdk_display_get_n_monitors(display); ++i)
           list.push_back(monitor_json(gdk_display_get_monitor(display, i)));
         return list;
       }},
      {"cursor_position",
       [](GtkWindow*, int s) -> json {
         int x = 0, y = 0;
         GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
         // The null argument skips the screen, which isn't needed. The position is relative to the
         // whole desktop, not to the window.
         gdk_device_get_position(pointer, nullptr, &x, &y);
         return point_of(x, y, s);
       }},
      {"internal_toggle_maximize",
       [](GtkWindow* w, int) -> json {
         // A window that can't be resized is left as it is. The page gets null in either case, so
         // it can't tell from the answer whether anything changed.
         if (gtk_window_get_resizable(w)) {
           if (gtk_window_is_maximized(w))
             gtk_window_unmaximize(w);
           else
             gtk_window_maximize(w);
         }
         return nullptr;
       }},
  };
  return table;
}

// Answers come from the query table, except for monitor_from_point, which needs the call's
// arguments while a Query is given only the window and its scale. A further command with arguments
// has to be named in knows and handled in run before the table lookup.
class WindowCommands final : public Plugin {
 public:
  explicit WindowCommands(Platform& platform) : platform_(platform) {}
  std::string name() const override { return "window"; }
  bool knows(std::string_view command) const override {
    return queries().count(command) > 0 || command == "monitor_from_point";
  }

  void run(CommandCall call) override {
    // The call moves into the closure because run returns before the work is done. post_to_main
    // takes a std::function, so whatever is captured here must be copyable.
    platform_.post_to_main([call = std::move(call)] {
      GtkWindow* window = gtk::app_window();
      // Checked here and not before posting, since the window may close while the closure waits.
      // Each path through the closure responds once.
      if (window == nullptr) return call.respond(Reply::failure("the window is not open"));
      int scale = gtk_widget_get_scale_factor(GTK_WIDGET(window));
      if (call.command == "monitor_from_point") {
        // The page sends physical pixels and GDK expects logical ones, so x = 3000 at scale 2 asks
        // for 1500. The division is done in double and the cast below drops the fraction; the
        // clamp in number_field keeps the result within an int.
        double x = number_field(call.invocation.args, "x") / scale, y = number_field(call.invocation.args, "y") / scale;
        return call.respond(Reply::of(monitor_json(
            gdk_display_get_monitor_at_point(gdk_display_get_default(), static_cast<int>(x), static_cast<int>(y)))));
      }
      // The lookup result is used without a check: run must be given only commands that knows
      // accepts.
      call.respond(Reply::of(queries().find(call.command)->second(window, scale)));
    });
  }

 private:
  // Not owned; the platform has to outlive this plugin.
  Platform& platform_;
};

}  // namespace

std::unique_ptr<Plugin> make_window_commands(Platform& platform) { return std::make_unique<WindowCommands>(platform); }

}  // namespace tessaline
