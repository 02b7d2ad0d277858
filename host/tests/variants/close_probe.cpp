// Test build of the host: the shipped program plus a page script that, on its first start, stores
// a small design, adds a row through the app and at once asks for the window to be closed as its
// close button closes it, well before the design's write would be due; on a later start it only
// reports the size of the design the app shows.
#include <gtk/gtk.h>

#include <string>

#include "app/run_app.hpp"
#include "platform/gtk.app_window.hpp"
#include "probe_seed.hpp"

namespace tessaline {

void install_program_extras(Platform& platform) {
  const bool first = note_first_start("close");
  install_page_probe(platform, std::string("const firstStart = ") + (first ? "true" : "false") + ";\n" + R"js(
(() => {
  const size = () => document.querySelector('.size-display')?.textContent ?? '';
  if (firstStart) {
    probe.storeDesign({
      ...probe.straightWall(3, 3),
      blocks: [{ id: 'b1', templateId: 'nine-patch', row: 0, col: 0, rotation: 0, fabricAssignments: [] }],
    });
  }
  const wait = setInterval(() => {
    if (size() !== '3 × 3' && size() !== '4 × 3') return;
    clearInterval(wait);
    if (!firstStart) {
      probe.post({ phase: 'restored', size: size() });
      return;
    }
    probe.button('Rows +').click();
    const shown = setInterval(() => {
      if (size() !== '4 × 3') return;
      clearInterval(shown);
      probe.post({ phase: 'close', size: size() });
    }, 20);
  }, 100);
})();
)js",
                     "closeProbe", "close", [](const PageMessage& message) {
                       if (message.body_json.find("\"phase\":\"close\"") == std::string::npos) return;
                       // The window goes as its close button makes it go.
                       if (GtkWindow* window = gtk::app_window()) gtk_window_close(window);
                     });
}

}  // namespace tessaline
