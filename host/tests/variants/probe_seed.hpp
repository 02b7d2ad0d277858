#pragma once
// The seed every probe build grows from: a page script plus a handler that prints each message it
// posts, with the page-side helpers the probes share (`probe` in their scripts).
#include <glib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/run_app.hpp"
#include "platform/platform.hpp"

namespace tessaline {

// The script posts to window.webkit.messageHandlers[handler]; each message is printed on
// standard output as "<label> <message as JSON>", then handed to `also` when given.
inline void install_printing_probe(Platform& platform, std::string script, const std::string& handler,
                                   std::string label, std::function<void(const PageMessage&)> also = {}) {
  platform.add_page_script({std::move(script), false});
  platform.on_page_message(
      handler, false, [label = std::move(label), also = std::move(also)](const PageMessage& message, PageReply reply) {
        std::printf("%s %s\n", label.c_str(), message.body_json.c_str());
        std::fflush(stdout);
        reply(std::string("null"));
        if (also) also(message);
      });
}

// The helpers a probe's page script finds as `probe`, posting to `handler`:
//   post(body); skipCloudOffer(); straightWall(rows, cols); storeDesign(wall, fabrics);
//   centre(element); button(label);
//   reportWhenStill(step): posts what `step` returns once two ticks half a second apart agree (a
//     null step waits), and resolves then;
//   reportFinishButtons(size, labels, scrollTo, onShown): once the stored design of `size`
//     ("3 × 3") shows, opens the Finish panel and reports where the buttons of `labels`
//     ({ key: label }) are, once all are enabled and still, with `scrollTo` (a key) in sight.
inline std::string probe_page_helpers(const std::string& handler) {
  return "const probe = (() => {\n  const post = (body) => window.webkit.messageHandlers." + handler +
         ".postMessage(body);\n" + R"js(
  // A first start offers the cloud backup over the page; this device has already skipped it.
  const skipCloudOffer = () => {
    localStorage.setItem('tessaline-cloud-prompt-dismissed', 'skipped');
    localStorage.setItem('tessaline-cloud-prompt-version', '0.3.1');
  };
  // The frame of a straight-set wall of 12-inch blocks; a probe adds its blocks.
  const straightWall = (rows, cols) => ({
    rows, cols, blockSizeInches: 12, layout: 'straight', settingTriangles: [], settingFabricId: null,
  });
  // A design for the desktop scope, stored before the app reads it.
  const storeDesign = (wall, fabrics = []) => {
    localStorage.setItem('tessaline-wall-local', JSON.stringify(wall));
    localStorage.setItem('tessaline-fabrics-local', JSON.stringify(fabrics));
    skipCloudOffer();
  };
  const centre = (el) => {
    const r = el.getBoundingClientRect();
    return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)];
  };
  const button = (label) => [...document.querySelectorAll('button')].find((b) => b.textContent.includes(label));
  const reportWhenStill = (step) =>
    new Promise((done) => {
      let last = '';
      const wait = setInterval(() => {
        const places = step();
        if (!places) return;
        const where = JSON.stringify(places);
        if (where === last) {
          clearInterval(wait);
          post(places);
          done(places);
        }
        last = where;
      }, 500);
    });
  const reportFinishButtons = (size, labels, scrollTo, onShown) => {
    let loaded = false;
    return reportWhenStill(() => {
      const tab = [...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.includes('Finish'));
      // The stored design is shown (the size shows in the Design mode's toolbar only).
      loaded = loaded || document.querySelector('.size-display')?.textContent === size;
      if (!tab || !loaded) return null;
      onShown?.();
      if (tab.getAttribute('aria-selected') !== 'true') tab.click();
      const found = Object.fromEntries(Object.entries(labels).map(([key, label]) => [key, button(label)]));
      if (Object.values(found).some((b) => !b || b.disabled)) return null;
      found[scrollTo].scrollIntoView({ block: 'center' });
      return Object.fromEntries(Object.entries(found).map(([key, b]) => [key, centre(b)]));
    });
  };
  return { post, skipCloudOffer, straightWall, storeDesign, centre, button, reportWhenStill, reportFinishButtons };
})();
)js";
}

// A whole number the window test hands the probe in an environment variable, as the text put
// into its page script; "0" when unset.
inline std::string env_number(const char* name) {
  const char* value = std::getenv(name);
  return std::to_string(value ? std::atoi(value) : 0);
}

// For probes started more than once over one data folder: whether this is the first start (no
// mark "tessaline-<name>-probe" in the user's data folder yet; it is left now), printed as
// "<name>-start <pid> first" or "... again".
inline bool note_first_start(const std::string& name) {
  const std::filesystem::path mark = std::filesystem::path(g_get_user_data_dir()) / ("tessaline-" + name + "-probe");
  const bool first = !std::filesystem::exists(mark);
  if (first) {
    std::filesystem::create_directories(mark.parent_path());
    std::ofstream(mark) << getpid();
  }
  std::printf("%s-start %d %s\n", name.c_str(), static_cast<int>(getpid()), first ? "first" : "again");
  std::fflush(stdout);
  return first;
}

// The shipped program's constants with its update check asking the stand-in release service on
// the loopback interface at `port`, trusting the test CA and signing key.
inline ContextConstants loopback_update_constants(const std::string& port, const char* public_key,
                                                  const char* trusted_ca) {
  // The constants hold views: the address lives as long as the program (one probe, one port).
  static const std::string endpoint =
      "https://localhost:" + port + "/api/app-update/{{target}}/{{arch}}/{{current_version}}";
  auto constants = shipped_context_constants();
  constants.update_endpoint = endpoint;
  constants.update_public_key = public_key;
  constants.update_trusted_ca = trusted_ca;
  return constants;
}

// A probe whose page script uses the shared helpers: `script` runs in a block after them.
inline void install_page_probe(Platform& platform, const std::string& script, const std::string& handler,
                               std::string label, std::function<void(const PageMessage&)> also = {}) {
  install_printing_probe(platform, "{\n" + probe_page_helpers(handler) + script + "\n}\n", handler, std::move(label),
                         std::move(also));
}

}  // namespace tessaline
