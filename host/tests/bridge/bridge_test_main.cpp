// Window test of the host bridge: the real window, web view, grants and file system, serving a
// small test page whose script exercises the bridge and reports through alert(). The file
// dialogs, message boxes and address opener are recording stand-ins, so nothing reaches the
// desktop; the home folder is a scratch folder of the build.
// With --bench it opens the benchmark page instead and prints the figures it reports. With
// --close it closes the window with commands pending; with --close-saving <ms>, that many
// milliseconds after a large project file's write was sent.
#include <fcntl.h>
#include <gtk/gtk.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "core/assets/asset_serving.hpp"
#include "core/assets/embedded_tables.hpp"
#include "core/base/hashing.hpp"
#include "core/context/app_context.hpp"
#include "core/plugins/args.hpp"
#include "platform/command_wiring.hpp"
#include "platform/desktop_services.hpp"
#include "recording_services.hpp"

namespace {

namespace fs = std::filesystem;
using namespace tessaline;
using nlohmann::json;

const fs::path kHome = BRIDGE_TEST_HOME;
const fs::path kOutside = BRIDGE_TEST_OUTSIDE;
const fs::path kOut = BRIDGE_TEST_OUT;

void write_file(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Must run before GLib first reads the environment.
void prepare_home() {
  fs::remove_all(kHome);
  fs::remove_all(kOutside);
  for (const char* d : {"Documents", "Downloads", "Desktop", ".config/autostart"}) fs::create_directories(kHome / d);
  ::mkfifo((kHome / "Downloads" / "pipe.tessaline").c_str(), 0600);
  fs::create_directories(kOutside);
  write_file(kHome / "Documents" / "inside.tessaline", "inside text");
  write_file(kHome / "Documents" / "unchosen.tessaline", "unchosen");
  fs::create_directories(kHome / "Documents" / "Quilts");
  write_file(kHome / "Downloads" / "downloaded.tessaline", "downloaded text");
  write_file(kOutside / "secret.tessaline", "secret");
  fs::create_directory_symlink(kOutside, kHome / "Documents" / "out");
  write_file(kHome / ".config" / "user-dirs.dirs",
             "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
             "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n");
  setenv("HOME", kHome.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (kHome / ".config").c_str(), 1);
  setenv("XDG_DATA_HOME", (kHome / ".local/share").c_str(), 1);
  setenv("XDG_CACHE_HOME", (kHome / ".cache").c_str(), 1);
}

// Hands the page's final "REPORT:" alert to `on_report`; records everything else.
class ReportingDialogs final : public DialogService {
 public:
  explicit ReportingDialogs(std::function<void(std::string)> on_report) : on_report_(std::move(on_report)) {}
  void choose_files(FileDialogRequest r, std::function<void(std::vector<std::string>)> done) override {
    recorded.choose_files(std::move(r), std::move(done));
  }
  void show_message(MessageRequest r, std::function<void(bool)> done) override {
    if (r.message.rfind("REPORT:", 0) == 0) {
      done(true);
      return on_report_(r.message.substr(7));
    }
    recorded.show_message(std::move(r), std::move(done));
  }
  testing::RecordingDialogs recorded;

 private:
  std::function<void(std::string)> on_report_;
};

// Stands in for the updater, whose download reports progress through a channel: it sends
// numbered events to the page's channel, the first ones at once and the rest from another thread
// while the page is fetching, then answers. It sends through the host's channel hub.
class ProgressProbe final : public Plugin {
 public:
  static constexpr int kEvents = 12;
  std::string name() const override { return "updater"; }
  bool knows(std::string_view command) const override { return command == "download_and_install"; }
  void run(CommandCall call) override {
    auto id = parse_channel_ref(field(call.invocation.args, "onEvent"));
    if (!id) return call.respond(Reply::failure("download_and_install needs a channel"));
    auto channel = hub->open(*id);
    auto event = [](int n) {
      return json{{"n", n}, {"event", n == 0 ? "Started" : n + 1 == kEvents ? "Finished" : "Progress"}};
    };
    for (int n = 0; n < 4; ++n) channel.send(event(n));
    std::thread([channel, event, respond = call.respond] {
      for (int n = 4; n < kEvents; ++n) {
        std::this_thread::sleep_for(std::chrono::milliseconds(n % 3 == 0 ? 20 : 0));
        channel.send(event(n));
      }
      respond(Reply::of(nullptr));
    }).detach();
  }
  ChannelHub* hub = nullptr;
};

// In the updater's place for the close test: its command blocks its worker in the system for
// ever (an open of a FIFO that no one writes), as a read of a hung network folder would.
class BlockedProbe final : public Plugin {
 public:
  std::string name() const override { return "updater"; }
  bool knows(std::string_view command) const override { return command == "check"; }
  void run(CommandCall call) override {
    std::cout << "a command is blocked in the system" << std::endl;
    int fd = ::open((kHome / "Downloads" / "pipe.tessaline").c_str(), O_RDONLY);
    if (fd >= 0) ::close(fd);
    call.respond(Reply::of(nullptr));
  }
};

// Closes the app's window as its close button does; the program must then end by itself.
void close_app_window() {
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next) {
    auto* window = GTK_WINDOW(w->data);
    if (gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL && !GTK_IS_DIALOG(window)) gtk_window_close(window);
  }
  g_list_free(windows);
  std::cout << "the window was closed with commands pending" << std::endl;
}

struct Checker {
  int failures = 0;
  void expect(bool ok, const std::string& what) {
    std::cout << (ok ? "ok: " : "FAIL: ") << what << std::endl;
    if (!ok) ++failures;
  }
};

bool has_message(const std::vector<MessageRequest>& messages, const std::string& text, MessageButtons buttons) {
  for (const auto& m : messages) {
    if (m.message == text && m.buttons == buttons) return true;
  }
  return false;
}

// The window group has no command table: its commands are named in its manifest and in the
// platform's queries, and each granted one must be answered.
void check_window_group(Checker& c, const GrantTable& grants, const Plugin& window_group) {
  std::vector<std::string> unanswered;
  for (const auto& [key, _] : grants.allowed) {
    auto parsed = parse_command_key(key);
    if (parsed && parsed->first == "window" && !window_group.knows(parsed->second))
      unanswered.push_back(parsed->second);
  }
  c.expect(unanswered.empty(), "the platform answers every granted window command " + json(unanswered).dump());
}

int check(const std::string& report_text, const ReportingDialogs& dialogs, const testing::RecordingOpener& opener,
          const GrantTable& grants, const Plugin& window_group) {
  Checker c;
  check_window_group(c, grants, window_group);
  json report = json::parse(report_text, nullptr, false);
  c.expect(report.is_object(), "the page sent its report");
  if (!report.is_object()) return 1;
  for (const auto& r : report["cases"]) {
    std::string detail = r["detail"].get<std::string>();
    c.expect(r["pass"].get<bool>(),
             "page: " + r["name"].get<std::string>() + (detail.empty() ? "" : " (" + detail + ")"));
  }
  auto opened = opener.opened();
  std::sort(opened.begin(), opened.end());  // the calls run side by side on the worker pool
  c.expect(opened == std::vector<std::string>{"https://example.com/quilts", "mailto:quilts@example.com?subject=Quilts",
                                              "tel:+15551234"},
           "only the target=\"_blank\" web, mail (without its attach field) and telephone links reached shell open (" +
               json(opened).dump() + ")");
  auto messages = dialogs.recorded.messages();
  c.expect(has_message(messages, "Hello from the page", MessageButtons::Ok),
           "alert reached the dialog plug-in's message box");
  c.expect(has_message(messages, "Proceed?", MessageButtons::OkCancel),
           "confirm reached the dialog plug-in's confirm box");
  auto files = dialogs.recorded.files();
  c.expect(!files.empty() && files[0].filters.size() == 1 && files[0].filters[0].name == "Tessaline Project",
           "file dialogs got the \"Tessaline Project\" filter");
  for (const char* saved : {"new quilt.tessaline", "Quilts/deep.tessaline"}) {
    c.expect(read_file(kHome / "Documents" / saved) == report["written"].get<std::string>(),
             std::string("the written file holds the page's bytes: ") + saved);
  }
  c.expect(read_file(kOutside / "secret.tessaline") == "secret", "the file behind the symbolic link is untouched");
  c.expect(fs::is_empty(kHome / ".config" / "autostart"), "nothing was written to the autostart folder");
  size_t entries = std::distance(fs::directory_iterator(kHome / "Documents"), {});
  size_t below = std::distance(fs::directory_iterator(kHome / "Documents" / "Quilts"), {});
  c.expect(entries == 5 && below == 1, "no temporary file is left beside the saved ones");
  return c.failures;
}

void save_screenshot() {
  GdkWindow* root = gdk_get_default_root_window();
  GdkPixbuf* shot = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
  if (!shot) return;
  const std::string path = (kOut / "bridge_window_test.png").string();
  if (gdk_pixbuf_save(shot, path.c_str(), "png", nullptr, nullptr)) std::cout << "screenshot: " << path << std::endl;
  g_object_unref(shot);
}

}  // namespace

// Prints what the benchmark page measured, one line per figure.
int print_figures(const std::string& report_text) {
  json report = json::parse(report_text, nullptr, false);
  if (!report.is_object() || !report.contains("bench") || report["bench"].contains("error")) {
    std::cout << "benchmark failed: " << report_text << std::endl;
    return 1;
  }
  for (const auto& [name, value] : report["bench"].items()) std::cout << name << " " << value.dump() << std::endl;
  return 0;
}

bool bench_mode = false;
bool close_mode = false;

int main(int argc, char** argv) {
  bench_mode = argc > 1 && std::string(argv[1]) == "--bench";
  close_mode = argc > 1 && std::string(argv[1]).rfind("--close", 0) == 0;
  const bool close_saving = argc > 2 && std::string(argv[1]) == "--close-saving";
  prepare_home();
  if (close_mode) std::atexit([] { std::cout << "the program ended after its window closed" << std::endl; });
  auto context = build_app_context_from(shipped_context_constants(), embedded::compiled_in_store());
  if (!context) {
    std::cerr << "context: " << context.error() << std::endl;
    return 1;
  }
  static const AppContext app = std::move(context).value();
  static auto platform = make_platform({"tessaline-bridge-test"});
  if (auto s = platform->start(); !s) {
    std::cerr << s.error() << std::endl;
    return 1;
  }
  const std::optional<std::string> policy = app.settings.app.security.content_security_policy;
  platform->serve_assets([policy](std::string_view path) {
    return serve_asset(
        app.assets, path, policy, [] { return random_nonce(); }, [](std::string_view) {});
  });

  static testing::RecordingOpener opener;
  static testing::RecordingProcess process;
  static PosixFileSystem disk;
  static auto window_group = make_window_commands(*platform);
  static ReportingDialogs dialogs([](std::string report) {
    platform->post_to_main([report = std::move(report)] {
      if (close_mode) {
        std::cout << "report " << report << std::endl;
        return close_app_window();
      }
      // Let the page paint its list before the picture is taken.
      g_timeout_add(
          700,
          +[](gpointer data) -> gboolean {
            std::unique_ptr<std::string> text(static_cast<std::string*>(data));
            if (bench_mode) std::exit(print_figures(*text));
            save_screenshot();
            int failures = check(*text, dialogs, opener, app.grants, *window_group);
            std::cout << (failures == 0 ? "bridge window test passed" : "bridge window test FAILED") << std::endl;
            std::exit(failures == 0 ? 0 : 1);
          },
          new std::string(report));
    });
  });
  dialogs.recorded.folder = (kHome / "Documents").string();
  static ProgressProbe progress;
  static BlockedProbe blocked;
  std::vector<Plugin*> probes{window_group.get(), &progress};
  if (close_mode && !close_saving) probes.push_back(&blocked);
  auto host = install_host_bridge(*platform, app, {dialogs, opener, process, disk, user_folders(), probes});
  if (!host) {
    std::cerr << host.error() << std::endl;
    return 1;
  }
  progress.hub = &host.value()->channels();
  app.assets.prepare();
  MainWindowSettings window = app.settings.app.windows.at(0);
  if (bench_mode) window.url = "bench.html";
  if (close_mode) window.url = close_saving ? "close_saving.html?delay=" + std::string(argv[2]) : "close.html";
  if (auto s = platform->open_window(window, app.window_icon); !s) {
    std::cerr << s.error() << std::endl;
    return 1;
  }
  g_timeout_add_seconds(
      120,
      +[](gpointer) -> gboolean {
        std::cout << "FAIL: the test page sent no report within 120 s" << std::endl;
        save_screenshot();
        std::exit(1);
      },
      nullptr);
  platform->run();
}
