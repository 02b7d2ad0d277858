// Test build of the host: the shipped program, which prints a line when it starts and when its
// event loop has ended (with the number of other copies running by then). Its first start (no
// mark in the user's data folder yet) leaves the mark and has the page ask for five restarts at
// once; a later start only reports that its page loaded. The window test counts the starts.
#include <glib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/run_app.hpp"
#include "probe_seed.hpp"

namespace tessaline {

namespace {

// Other processes of this program file running now; the window test runs one probe at a time.
int other_copies() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  const std::string own = std::to_string(getpid());
  int copies = 0;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename();
    if (name == own || name.find_first_not_of("0123456789") != std::string::npos) continue;  // self, thread-self
    if (fs::read_symlink(entry.path() / "exe", error) == self && !error) ++copies;
  }
  return copies;
}

}  // namespace

void install_program_extras(Platform& platform) {
  const bool first = note_first_start("restart");
  platform.at_loop_end([] {
    std::printf("restart-loop-ended %d copies-running %d\n", static_cast<int>(getpid()), other_copies());
    std::fflush(stdout);
  });
  const char* script = first ? R"js(
window.addEventListener('load', () => {
  const restarts = [];
  for (let i = 0; i < 5; i++) restarts.push(window.__HOST_BRIDGE__.invoke('plugin:process|restart'));
  Promise.allSettled(restarts).then((answers) => window.webkit.messageHandlers.restartProbe.postMessage(
    { asked: answers.length }));
});
)js"
                             : R"js(
window.addEventListener('load', () => window.webkit.messageHandlers.restartProbe.postMessage({ loaded: true }));
)js";
  install_printing_probe(platform, script, "restartProbe", "restart-page");
}

}  // namespace tessaline
