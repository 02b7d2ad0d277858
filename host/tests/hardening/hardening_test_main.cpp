// Window test of what keeps the window to the app: the real window and web view (sandboxed), with
// recording stand-ins for the message boxes and the system's browser, over a probe page that
// tries to leave the window and to save files (page/probe.js). A small web server on the loopback
// counts what reaches it. Modes:
//   window            navigations, frames and downloads; then the web process is killed twice:
//                     one reload and one notice, then no second reload and the stop notice;
//   storage-file      the storage folder is a file;
//   storage-readonly  the storage folder is on a read-only mount (permission bits for non-root);
//   storage-unreadable the page's IndexedDB database holds bytes that are not a database;
// each storage mode wants one message box and a page that still runs with working storage.
// Every mode ends by closing the window; the output says whether it passed.
#include <arpa/inet.h>
#include <gtk/gtk.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include "core/assets/asset_serving.hpp"
#include "core/assets/embedded_tables.hpp"
#include "core/base/hashing.hpp"
#include "core/context/app_context.hpp"
#include "core/window/page_recovery.hpp"
#include "platform/gtk.app_window.hpp"
#include "platform/platform.hpp"
#include "recording_services.hpp"

namespace {

namespace fs = std::filesystem;
using namespace tessaline;
using nlohmann::json;

const fs::path kScratch = HARDENING_TEST_HOME;
const std::string kAppName = "tessaline-hardening-test";
std::string mode = "window";
int failures = 0;

void expect(bool ok, const std::string& what) {
  std::cout << (ok ? "ok: " : "FAIL: ") << what << std::endl;
  if (!ok) ++failures;
}

// Serves every request with a small page; /attachment as a file to save. Records each path.
class LoopbackServer {
 public:
  LoopbackServer() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || listen(fd_, 16) != 0) std::abort();
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    std::thread([this] { serve(); }).detach();
  }
  int port() const { return port_; }
  std::vector<std::string> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void serve() {
    for (;;) {
      const int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      char buffer[4096];
      const ssize_t n = recv(client, buffer, sizeof buffer - 1, 0);
      const std::string head(buffer, n > 0 ? static_cast<size_t>(n) : 0);
      const std::string line = head.substr(0, head.find('\r'));
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(line);
      }
      const bool attachment = line.find(" /attachment") != std::string::npos;
      const std::string body = attachment ? "[Desktop Entry]\nExec=true\n" : "<h1>remote page</h1>";
      const std::string reply = std::string("HTTP/1.1 200 OK\r\nConnection: close\r\n") +
                                (attachment ? "Content-Type: application/octet-stream\r\n"
                                              "Content-Disposition: attachment; filename=\"evil.desktop\"\r\n"
                                            : "Content-Type: text/html\r\n") +
                                "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(client);
    }
  }
  int fd_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
};

fs::path home() { return kScratch / mode; }
fs::path data_folder() { return home() / ".local/share" / kAppName; }

// A read-only mount over the storage folder, private to this process; without the right to mount,
// permission bits (which stop everyone but root).
bool make_read_only(const fs::path& folder) {
  fs::create_directories(folder);
  if (geteuid() != 0) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    return true;
  }
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// Must run before GLib first reads the environment.
void prepare_home() {
  if (fs::exists(home())) fs::permissions(data_folder(), fs::perms::owner_all, fs::perm_options::add);
  fs::remove_all(home());
  for (const char* d : {"Downloads", ".config", ".local/share"}) fs::create_directories(home() / d);
  std::ofstream(home() / ".config" / "user-dirs.dirs") << "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n";
  setenv("HOME", home().c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home() / ".config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home() / ".local/share").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home() / ".cache").c_str(), 1);
  if (mode == "storage-file") std::ofstream(data_folder()) << "a file where the folder belongs";
  if (mode == "storage-unreadable") {
    // Where WebKit keeps the probe page's database: its origin, then the SHA-256 of its name.
    std::string name_hash;
    for (const auto byte : sha256("hardening-probe")) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      name_hash += {kHex[byte >> 4], kHex[byte & 15]};
    }
    const fs::path db = data_folder() / "databases/indexeddb/v1/tessaline_localhost_0" / name_hash;
    fs::create_directories(db);
    std::ofstream(db / "IndexedDB.sqlite3") << std::string(8192, 'x');
  }
  if (mode == "storage-readonly" && !make_read_only(data_folder())) {
    std::cout << "FAIL: cannot make the storage folder read-only here: " << std::strerror(errno) << std::endl;
    std::exit(1);
  }
}

// The web view's content processes started for this program (inside the sandbox, they sit below
// bubblewrap).
std::vector<pid_t> web_processes() {
  std::map<pid_t, std::pair<pid_t, std::string>> table;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const auto open = text.find('('), close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    pid_t ppid = 0;
    char state = 0;
    std::istringstream(text.substr(close + 2)) >> state >> ppid;
    table[std::stoi(name)] = {ppid, text.substr(open + 1, close - open - 1)};
  }
  std::vector<pid_t> found;
  for (const auto& [pid, row] : table) {
    if (row.second != "WebKitWebProces") continue;
    for (pid_t p = row.first; p > 1 && table.count(p); p = table[p].first) {
      if (p == getpid()) found.push_back(pid);
    }
  }
  return found;
}

struct Probe {
  LoopbackServer server;
  testing::RecordingDialogs dialogs;
  testing::RecordingOpener opener;
  int loads = 0;
  std::vector<std::string> storage_results;
};
Probe* probe = nullptr;

void finish() {
  std::cout << (failures == 0 ? "hardening window test passed" : "hardening window test FAILED") << std::endl;
  // Closed the way a user closes it: the program must end by itself.
  gtk_window_close(gtk::app_window());
}

void after(unsigned ms, std::function<void()> fn) {
  g_timeout_add(
      ms,
      +[](gpointer data) -> gboolean {
        std::unique_ptr<std::function<void()>> f(static_cast<std::function<void()>*>(data));
        (*f)();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(fn)));
}

std::vector<std::string> messages() {
  std::vector<std::string> texts;
  for (const auto& m : probe->dialogs.messages()) texts.push_back(m.message);
  return texts;
}

void kill_web_process() {
  const auto pids = web_processes();
  expect(!pids.empty(), "found the web process (" + std::to_string(pids.size()) + ")");
  for (pid_t pid : pids) kill(pid, SIGKILL);
}

void check_navigation(const json& report) {
  const std::string away = "http://127.0.0.1:" + std::to_string(probe->server.port());
  expect(report["href"].get<std::string>().rfind("tessaline://localhost/index.html", 0) == 0,
         "the page stayed on the app's page (" + report["href"].get<std::string>() + ")");
  expect(report["frameLoaded"] == "tessaline://localhost/frame.html", "a frame from the app's origin still loads");
  auto opened = probe->opener.opened();
  std::sort(opened.begin(), opened.end());
  // window.open without a click is a pop-up the web view blocks: it opens nothing anywhere.
  const std::vector<std::string> expected{away + "/attachment", away + "/form?q=1", away + "/link", away + "/location"};
  expect(opened == expected, "the web addresses went to the browser, and nothing else: " + json(opened).dump());
  expect(probe->server.requests().empty(),
         "the web view sent nothing to the web server: " + json(probe->server.requests()).dump());
  const auto saved = std::distance(fs::directory_iterator(home() / "Downloads"), {});
  expect(saved == 0, "no download reached the Downloads folder (" + std::to_string(saved) + " files)");
  expect(messages().empty(), "no message box yet");
}

// First crash: reloaded and told once. Second, right after: no reload, the stop notice.
void check_crashes() {
  kill_web_process();
  after(15000, [] {
    expect(probe->loads == 2,
           "the page came back after its web process was killed (loads: " + std::to_string(probe->loads) + ")");
    expect(messages() == std::vector<std::string>{kPageReloadedNotice},
           "one notice says so: " + json(messages()).dump());
    kill_web_process();
    after(5000, [] {
      expect(probe->loads == 2,
             "a second crash right after is not reloaded (loads: " + std::to_string(probe->loads) + ")");
      expect(messages() == std::vector<std::string>{kPageReloadedNotice, kPageStoppedNotice},
             "and the user is told it stopped: " + json(messages()).dump());
      finish();
    });
  });
}

void check_storage_mode() {
  const auto texts = messages();
  expect(texts.size() == 1, "one message box about the storage folder: " + json(texts).dump());
  if (mode == "storage-unreadable") {
    expect(texts.size() == 1 && texts[0].find("could not be read") != std::string::npos,
           "it says the stored designs could not be read");
    const fs::path aside = data_folder() / "unreadable";
    expect(fs::is_directory(aside) && std::distance(fs::directory_iterator(aside), {}) == 1,
           "the unreadable database was moved aside, not deleted");
  } else {
    const std::string why = mode == "storage-file" ? "is a file, not a folder" : "cannot be written to";
    expect(texts.size() == 1 && texts[0].find("cannot be kept on this device") != std::string::npos &&
               texts[0].find(why) != std::string::npos,
           "it says the designs cannot be kept, and why");
  }
  expect(probe->loads == 1 && probe->storage_results == std::vector<std::string>{"ok"},
         "the page runs, with storage for this run: " + json(probe->storage_results).dump());
  finish();
}

void on_probe_message(const PageMessage& message, const PageReply& reply) {
  const json body = json::parse(message.body_json, nullptr, false);
  const std::string event = body.value("event", "");
  if (event == "loaded") {
    reply(std::to_string(++probe->loads));
    probe->storage_results.push_back(body.value("storage", ""));
    if (mode != "window") after(1500, check_storage_mode);
    return;
  }
  reply(std::string("null"));
  if (event == "report") {
    check_navigation(body);
    check_crashes();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) mode = argv[1];
  prepare_home();
  static Probe the_probe;
  probe = &the_probe;
  auto context = build_app_context_from(shipped_context_constants(), embedded::compiled_in_store());
  if (!context) return std::cerr << "context: " << context.error() << std::endl, 1;
  static const AppContext app = std::move(context).value();
  static auto platform = make_platform({kAppName});
  if (auto s = platform->start(); !s) return std::cerr << s.error() << std::endl, 1;
  const std::optional<std::string> policy = app.settings.app.security.content_security_policy;
  platform->serve_assets([policy](std::string_view path) {
    return serve_asset(
        app.assets, path, policy, [] { return random_nonce(); }, [](std::string_view) {});
  });
  platform->attach_desktop(probe->opener, probe->dialogs);
  platform->on_page_message("hardeningProbe", false, on_probe_message);
  app.assets.prepare();
  MainWindowSettings window = app.settings.app.windows.at(0);
  window.url = "index.html?mode=" + mode + "&port=" + std::to_string(probe->server.port());
  if (auto s = platform->open_window(window, app.window_icon); !s) return std::cerr << s.error() << std::endl, 1;
  g_timeout_add_seconds(
      90,
      +[](gpointer) -> gboolean {
        std::cout << "FAIL: the probe did not finish within 90 s (loads: " << probe->loads << "; the web server saw "
                  << json(probe->server.requests()).dump()
                  << "; files in Downloads: " << std::distance(fs::directory_iterator(home() / "Downloads"), {}) << ")"
                  << std::endl;
        std::exit(1);
      },
      nullptr);
  platform->run();
}
