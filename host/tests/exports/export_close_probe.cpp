// Test build of the host: the shipped program plus a page script that stores a small design,
// opens the Finish panel and prints where Export PDF is; once the user presses it, the page asks
// for the window to be closed EXPORT_CLOSE_DELAY_MS later (as the user would close it while the
// PDF is made or saved), and the probe closes it as its close button does.
#include <gtk/gtk.h>

#include <cstdlib>
#include <string>

#include "../variants/probe_seed.hpp"
#include "app/run_app.hpp"

namespace tessaline {

void install_program_extras(Platform& platform) {
  install_page_probe(platform, "const closeDelayMs = " + env_number("EXPORT_CLOSE_DELAY_MS") + ";\n" + R"js(
(() => {
  const wall = {
    ...probe.straightWall(6, 6),
    blocks: [{ id: 'b1', templateId: 'nine-patch', row: 0, col: 0, rotation: 0, fabricAssignments: [] }],
  };
  probe.storeDesign(wall);
  probe.reportFinishButtons('6 × 6', { pdf: 'Export PDF' }, 'pdf').then(() => {
    probe.button('Export PDF').addEventListener('click', (e) => {
      if (e.isTrusted) setTimeout(() => probe.post({ close: closeDelayMs }), closeDelayMs);
    });
  });
})();
)js",
                     "closeProbe", "probe", [](const PageMessage& message) {
                       if (message.body_json.find("\"close\"") == std::string::npos) return;
                       // The window goes as its close button makes it go.
                       GList* windows = gtk_window_list_toplevels();
                       for (GList* w = windows; w; w = w->next) {
                         auto* window = GTK_WINDOW(w->data);
                         if (gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL && !GTK_IS_DIALOG(window)) {
                           gtk_window_close(window);
                         }
                       }
                       g_list_free(windows);
                     });
}

}  // namespace tessaline
