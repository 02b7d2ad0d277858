// Test build of the host that updates itself from the stand-in release service on the loopback
// interface (its test CA and throw-away signing key are this build's update constants). The
// installer launcher is a stand-in that prints what it would start and returns. The page script
// reports every text the update banner shows; on the first start (no mark in the user's data
// folder yet) it presses "Update Now" once the offer has been on screen for 2 s.
#include <glib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/run_app.hpp"
#include "core/update/package.hpp"
#include "probe_seed.hpp"

namespace tessaline {

namespace {

class PrintingLauncher final : public InstallerLauncher {
 public:
  Status launch(const InstallerCommand& command) override {
    nlohmann::json started = {{"program", command.program}, {"args", command.args}};
    std::ifstream in(command.program, std::ios::binary);
    std::string head(2, '\0');
    in.read(head.data(), 2);
    started["starts"] = head;
    std::printf("installer-started %s\n", started.dump().c_str());
    std::fflush(stdout);
    return Done{};
  }
};

InstallerLauncher& printing_launcher() {
  static PrintingLauncher launcher;
  return launcher;
}

}  // namespace

ContextConstants program_context_constants() {
  auto constants = loopback_update_constants(UPDATE_PROBE_PORT, UPDATE_PROBE_PUBKEY, UPDATE_PROBE_CA);
  constants.installer_launcher = &printing_launcher;
  return constants;
}

void install_program_extras(Platform& platform) {
  const bool first = note_first_start("update");
  std::string script = R"js(
window.addEventListener('load', () => {
  const post = (m) => window.webkit.messageHandlers.updateProbe.postMessage(m);
  let last = null, pressed = false;
  setInterval(() => {
    const banner = document.querySelector('.update-banner');
    const text = banner ? banner.textContent : '';
    if (text !== last) { last = text; post({ banner: text }); }
    const button = banner && [...banner.querySelectorAll('button')].find((b) => b.textContent === 'Update Now');
    if (PRESS && button && !pressed) { pressed = true; setTimeout(() => button.click(), 2000); }
  }, 20);
});
)js";
  script.replace(script.find("PRESS"), 5, first ? "true" : "false");
  install_printing_probe(platform, script, "updateProbe", "update-page");
}

}  // namespace tessaline
