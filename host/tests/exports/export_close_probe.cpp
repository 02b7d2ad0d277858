// Test build of the host: the shipped program plus a page script that stores a small design,
// opens the Finish panel and prints where Export PDF is; once the user presses it, the page asks
// for the window to be closed EXPORT_CLOSE_DELAY_MS later (as the user would close it while the
// PDF is made or saved), and the probe closes it as its close button does.
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../variants/probe_support.hpp"
#include "app/run_app.hpp"

namespace tessaline {

ContextConstants program_context_constants() { return shipped_context_constants(); }

void install_program_extras(Platform& platform) {
  const char* delay = std::getenv("EXPORT_CLOSE_DELAY_MS");
  const std::string delay_ms = std::to_string(delay ? std::atoi(delay) : 0);
  platform.add_page_script({"const closeDelayMs = " + delay_ms + ";\n" + R"js(
(() => {
  const wall = {
    rows: 6, cols: 6, blockSizeInches: 12, layout: 'straight', settingTriangles: [], settingFabricId: null,
    blocks: [{ id: 'b1', templateId: 'nine-patch', row: 0, col: 0, rotation: 0, fabricAssignments: [] }],
  };
  localStorage.setItem('tessaline-wall-local', JSON.stringify(wall));
  localStorage.setItem('tessaline-fabrics-local', '[]');
  localStorage.setItem('tessaline-cloud-prompt-dismissed', 'skipped');
  localStorage.setItem('tessaline-cloud-prompt-version', '0.3.1');
  const report = (body) => window.webkit.messageHandlers.closeProbe.postMessage(body);
  const find = (label) => [...document.querySelectorAll('button')].find((b) => b.textContent.includes(label));
  let last = '';
  let loaded = false;
  const wait = setInterval(() => {
    const tab = [...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.includes('Finish'));
    // The stored design is shown (the size shows in the Design mode's toolbar only).
    loaded = loaded || document.querySelector('.size-display')?.textContent === '6 × 6';
    if (!tab || !loaded) return;
    if (tab.getAttribute('aria-selected') !== 'true') tab.click();
    const pdf = find('Export PDF');
    if (!pdf || pdf.disabled) return;
    pdf.scrollIntoView({ block: 'center' });
    const r = pdf.getBoundingClientRect();
    const where = JSON.stringify({ pdf: [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)] });
    if (where !== last) {
      last = where;
      return;
    }
    clearInterval(wait);
    pdf.addEventListener('click', (e) => {
      if (e.isTrusted) setTimeout(() => report({ close: closeDelayMs }), closeDelayMs);
    });
    report(JSON.parse(where));
  }, 500);
})();
)js",
                            false});
  platform.on_page_message("closeProbe", false, [](const PageMessage& message, PageReply reply) {
    std::printf("probe %s\n", message.body_json.c_str());
    std::fflush(stdout);
    reply(std::string("null"));
    if (message.body_json.find("\"close\"") == std::string::npos) return;
    // The window goes as its close button makes it go.
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next) {
      auto* window = GTK_WINDOW(w->data);
      if (gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL && !GTK_IS_DIALOG(window)) gtk_window_close(window);
    }
    g_list_free(windows);
  });
}

}  // namespace tessaline
